/*
 * Evaluates bindings and feeds the result to the actions. Resolve() turns the binding list into
 * per-binding states plus a sorted table from control to binding, LinkShadows() and
 * ApplyBindingMask() complete them, and OnControlsChanged() then recomputes only the bindings a
 * changed control touches before driving their actions. Composites are evaluated through their
 * header, with the parts hanging off it. The map registers with the input system when its first
 * action is enabled and leaves it when the last is disabled. The tables are indexed like bindings_
 * and actions_, so they hold only for the definition they were built from.
 */
#include "platform/input/InputActionMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Time.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputDevice.h"
#include "platform/input/InputSystem.h"

namespace platform {
namespace {

// Layout in the upper 16 bits, control index in the lower, so the index has to lie between 0 and
// 65535 to leave the layout alone. Layout value 1 with control 5 gives 65541.
std::uint32_t ControlKey(ControlRef ref) {
    return (static_cast<std::uint32_t>(ref.layout) << 16) | static_cast<std::uint32_t>(ref.control);
}

bool Intersect(const std::vector<ControlRef>& a, const std::vector<ControlRef>& b) {
    for (const auto& x : a) {
        if (std::find(b.begin(), b.end(), x) != b.end()) return true;
    }
    return false;
}

constexpr float kPressPoint = InputSettings::defaultButtonPressPoint;
constexpr float kReleasePoint =
    InputSettings::defaultButtonPressPoint * InputSettings::buttonReleaseThreshold;

// Two thresholds keep a wavering control from flickering: from rest it takes 0.5 to count as down,
// and then it stays down until it falls below 0.5 × 0.75 = 0.375. These are the default points,
// whatever press point the action itself has.
bool Held(bool wasDown, float actuation) {
    return wasDown ? actuation >= kReleasePoint : actuation >= kPressPoint;
}

}  // namespace

InputActionMap::InputActionMap(std::string name, InputActionAsset* asset, std::string id)
    : name_(std::move(name)), id_(id.empty() ? GenerateInputId() : std::move(id)), asset_(asset) {}

InputActionMap::~InputActionMap() {
    // No callbacks from a dying map: its listeners may be going too.
    if (system_ != nullptr) system_->Unregister(this);
}

// ---- Definition -------------------------------------------------------------------------------

InputAction& InputActionMap::AddAction(std::string name, ActionType type, std::string expectedControlType,
                                       std::string interactions, bool initialStateCheck) {
    if (enabled()) throw std::logic_error("cannot add an action to the enabled map '" + name_ + "'");
    actions_.push_back(std::make_unique<InputAction>(*this, std::move(name), type,
                                                     std::move(expectedControlType), std::move(interactions),
                                                     initialStateCheck, GenerateInputId()));
    // actionBindings_ and the marks are sized per action, so they must be built anew.
    resolved_ = false;
    return *actions_.back();
}

void InputActionMap::AddBinding(std::string path, std::string action, std::string groups) {
    if (enabled()) throw std::logic_error("cannot add a binding to the enabled map '" + name_ + "'");
    bindings_.push_back({GenerateInputId(),
                         {},
                         std::move(path),
                         std::move(groups),
                         std::move(action),
                         {},
                         {},
                         false,
                         false,
                         {}});
    resolved_ = false;
}

InputActionMap::CompositeSyntax InputActionMap::AddComposite(std::string type, std::string name,
                                                             std::string action) {
    if (enabled()) throw std::logic_error("cannot add a composite to the enabled map '" + name_ + "'");
    // The composite's type goes into the path field, where Resolve() reads it, and the groups stay
    // empty. The parts that With() appends must come after this entry with no plain binding in
    // between, which would cut them off.
    bindings_.push_back(
        {GenerateInputId(), std::move(name), std::move(type), {}, action, {}, {}, true, false, {}});
    resolved_ = false;
    return CompositeSyntax(*this, std::move(action));
}

InputActionMap::CompositeSyntax& InputActionMap::CompositeSyntax::With(std::string part, std::string path,
                                                                       std::string groups) {
    map_.bindings_.push_back({GenerateInputId(),
                              std::move(part),
                              std::move(path),
                              std::move(groups),
                              action_,
                              {},
                              {},
                              false,
                              true,
                              {}});
    return *this;
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) const {
    for (const auto& a : actions_) {
        if (EqualsIgnoreCase(a->name(), nameOrId) || a->id() == nameOrId) return a.get();
    }
    return nullptr;
}

int InputActionMap::ActionIndex(const InputAction& action) const {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].get() == &action) return static_cast<int>(i);
    }
    return -1;
}

// ---- Overrides ----------------------------------------------------------------------------------

bool InputActionMap::ApplyBindingOverride(int index, std::string path) {
    // On false the binding is left as it was. A composite is refused because its path holds a
    // type, not a control.
    if (index < 0 || index >= static_cast<int>(bindings_.size())) return false;
    InputBinding& b = bindings_[static_cast<std::size_t>(index)];
    if (b.isComposite || !ResolveControlPath(path).ok()) return false;
    if (b.overridePath == path) return true;
    b.overridePath = std::move(path);
    Rebuild();
    return true;
}

void InputActionMap::RemoveAllBindingOverrides() {
    bool any = false;
    for (InputBinding& b : bindings_) {
        any |= !b.overridePath.empty();
        b.overridePath.clear();
    }
    if (any) Rebuild();
}

void InputActionMap::Rebuild() {
    resolved_ = false;
    // Maps of one definition resolve together; while any of them is in use they are resolved
    // again at once, and every enabled action re-reads what now drives it (a held control that is
    // no longer bound ends its action).
    if (!(asset_ != nullptr ? asset_->enabled() : enabled())) return;
    EnsureResolved();
    if (asset_ != nullptr) {
        // ResolveAll() has wiped the state of every map in the definition, so the others have to
        // be driven again as well, not only the one that changed.
        for (auto& m : asset_->actionMaps())
            m->RedriveEnabled();
    } else {
        RedriveEnabled();
    }
}

void InputActionMap::RedriveEnabled() {
    if (system_ == nullptr) return;
    RefreshAll();
    const double now = Now();
    for (std::size_t a = 0; a < actions_.size(); ++a) {
        if (actions_[a]->enabled()) actions_[a]->Drive(BestSample(static_cast<int>(a)), now);
    }
}

// ---- Enabling -----------------------------------------------------------------------------------

void InputActionMap::Enable() {
    for (auto& a : actions_)
        a->Enable();
}

void InputActionMap::Disable() {
    for (auto& a : actions_)
        a->Disable();
}

double InputActionMap::Now() const {
    return Time::unscaledTime;
}

void InputActionMap::OnActionEnabled(InputAction& action) {
    // The order matters: BestSample() at the end reads tables built by the resolve and samples
    // taken by the refresh, and OnEnabled() uses that sample to tell whether a control is already
    // held.
    EnsureResolved();
    enabledCount_ = static_cast<int>(
        std::count_if(actions_.begin(), actions_.end(), [](const auto& a) { return a->enabled(); }));
    if (system_ == nullptr) {
        system_ = InputSystem::Current();
        if (system_ != nullptr) {
            system_->Register(this);
            // While unregistered the map heard no changes, so its stored samples may be out of
            // date.
            RefreshAll();
        }
    }
    action.OnEnabled(BestSample(ActionIndex(action)));
}

void InputActionMap::OnActionDisabled(InputAction& /*action*/) {
    enabledCount_ = static_cast<int>(
        std::count_if(actions_.begin(), actions_.end(), [](const auto& a) { return a->enabled(); }));
    // Clearing system_ makes the next enable register and sample again.
    if (enabledCount_ == 0 && system_ != nullptr) {
        system_->Unregister(this);
        system_ = nullptr;
    }
}

// ---- Resolution -----------------------------------------------------------------------------------

void InputActionMap::EnsureResolved() {
    if (resolved_) return;
    // One unresolved map is enough to resolve the whole definition, as its composites may shadow
    // bindings in the others.
    if (asset_ != nullptr) {
        asset_->ResolveAll();
        return;
    }
    Resolve();
    LinkShadows({this});
    ApplyBindingMask();
}

// Rebuilds the tables from scratch and throws std::invalid_argument at the first bad binding,
// numbered from 1 in the message. resolved_ is set at the very end, so a map that was unresolved
// stays so when this throws. header holds the index of the composite that is open, or -1; parts
// attach to it until a plain binding closes it.
void InputActionMap::Resolve() {
    const std::size_t n = bindings_.size();
    state_.assign(n, BindingState{});
    actionBindings_.assign(actions_.size(), {});
    lookup_.clear();
    int header = -1;
    for (std::size_t i = 0; i < n; ++i) {
        const InputBinding& b = bindings_[i];
        BindingState& s = state_[i];
        auto fail = [&](const std::string& what) {
            throw std::invalid_argument(
                fmt::format("map '{}', binding {} ('{}'): {}", name_, i + 1, b.effectivePath(), what));
        };
        const InputAction* action = FindAction(b.action);
        if (action == nullptr) fail(fmt::format("no action named '{}'", b.action));
        s.action = ActionIndex(*action);
        if (!b.interactions.empty() || !b.processors.empty())
            fail("interactions and processors belong to the action here, not to a binding");

        if (b.isComposite) {
            if (EqualsIgnoreCase(b.path, "2DVector") || EqualsIgnoreCase(b.path, "Dpad")) {
                s.composite = Composite::TwoDVector;
            } else if (EqualsIgnoreCase(b.path, "OneModifier")) {
                s.composite = Composite::OneModifier;
            } else {
                fail("unknown composite type");
            }
            header = static_cast<int>(i);
            // Only the header is listed under the action; its parts reach the action through it.
            actionBindings_[static_cast<std::size_t>(s.action)].push_back(header);
            continue;
        }
        if (b.isPartOfComposite) {
            if (header < 0 || state_[static_cast<std::size_t>(header)].action != s.action)
                fail("a composite part must follow its composite, for the same action");
            BindingState& h = state_[static_cast<std::size_t>(header)];
            const bool vector = h.composite == Composite::TwoDVector;
            if (vector && EqualsIgnoreCase(b.name, "up"))
                s.part = Part::Up;
            else if (vector && EqualsIgnoreCase(b.name, "down"))
                s.part = Part::Down;
            else if (vector && EqualsIgnoreCase(b.name, "left"))
                s.part = Part::Left;
            else if (vector && EqualsIgnoreCase(b.name, "right"))
                s.part = Part::Right;
            else if (!vector && EqualsIgnoreCase(b.name, "modifier"))
                s.part = Part::Modifier;
            else if (!vector && EqualsIgnoreCase(b.name, "binding"))
                s.part = Part::Binding;
            else
                fail(fmt::format("'{}' is not a part of this composite", b.name));
            s.header = header;
            h.parts.push_back(static_cast<int>(i));
        } else {
            header = -1;
            actionBindings_[static_cast<std::size_t>(s.action)].push_back(static_cast<int>(i));
        }
        auto resolved = ResolveControlPath(b.effectivePath());
        if (!resolved.ok()) fail(resolved.error);
        s.controls = std::move(resolved.controls);
        // A path that names several controls gets one entry for each, so a change of any of them
        // finds this binding.
        for (const auto& c : s.controls)
            lookup_.emplace_back(ControlKey(c), static_cast<int>(i));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const BindingState& h = state_[i];
        if (h.composite == Composite::None) continue;
        auto has = [&](Part p) {
            return std::any_of(h.parts.begin(), h.parts.end(),
                               [&](int q) { return state_[static_cast<std::size_t>(q)].part == p; });
        };
        // A 2D composite works with a single direction, while a modifier composite needs both
        // kinds of part or it could not arm.
        const bool complete = h.composite == Composite::TwoDVector
                                  ? !h.parts.empty()
                                  : has(Part::Modifier) && has(Part::Binding);
        if (!complete)
            throw std::invalid_argument(
                fmt::format("map '{}', composite '{}' lacks parts", name_, bindings_[i].name));
    }
    // Sorted by key, then binding, as the binary search in OnControlsChanged() requires.
    std::sort(lookup_.begin(), lookup_.end());
    bindingMarked_.assign(n, 0);
    markedBindings_.clear();
    markedBindings_.reserve(n);
    actionMarked_.assign(actions_.size(), 0);
    markedActions_.clear();
    markedActions_.reserve(actions_.size());
    resolved_ = true;
}

// For each plain binding, finds the modifier composites whose Binding part shares a control with
// it. Take a plain binding on <Gamepad>/buttonSouth and a composite with <Gamepad>/leftStick/up as
// modifier and <Gamepad>/buttonSouth as binding: the plain one gets the composite as a shadow and
// yields to it if the modifier is held at the press. Every map passed in must be resolved, and the
// stored pointers and indices hold only until the next resolve.
void InputActionMap::LinkShadows(const std::vector<InputActionMap*>& maps) {
    for (BindingState& s : state_) {
        s.shadows.clear();
        if (s.composite != Composite::None || s.part != Part::None) continue;
        for (InputActionMap* m : maps) {
            for (std::size_t h = 0; h < m->state_.size(); ++h) {
                const BindingState& header = m->state_[h];
                if (header.composite != Composite::OneModifier) continue;
                for (int p : header.parts) {
                    const BindingState& part = m->state_[static_cast<std::size_t>(p)];
                    if (part.part == Part::Binding && Intersect(s.controls, part.controls)) {
                        s.shadows.push_back({m, static_cast<int>(h)});
                        // One shared control is enough; going on could list the same composite
                        // twice.
                        break;
                    }
                }
            }
        }
    }
}

void InputActionMap::ApplyBindingMask() {
    const InputBinding* mask = asset_ != nullptr && asset_->bindingMask() ? &*asset_->bindingMask() : nullptr;
    for (std::size_t i = 0; i < state_.size(); ++i) {
        // Headers are left to the loop below: AddComposite() gives them no groups, so a mask on
        // groups is judged by their parts. One active part keeps the composite active.
        if (state_[i].composite == Composite::None)
            state_[i].active = mask == nullptr || mask->Matches(bindings_[i]);
    }
    for (BindingState& h : state_) {
        if (h.composite == Composite::None) continue;
        h.active = std::any_of(h.parts.begin(), h.parts.end(),
                               [&](int p) { return state_[static_cast<std::size_t>(p)].active; });
    }
    if (system_ != nullptr) RefreshAll();
}

void InputActionMap::RefreshAll() {
    // Forgets the past, so each control is judged from rest: one at 0.4 that counted as down is
    // now up. With modifier and binding both held, a modifier composite arms here whichever was
    // pressed first.
    for (BindingState& s : state_)
        s.down = s.claimed = s.armed = false;
    for (std::size_t i = 0; i < state_.size(); ++i) {
        if (state_[i].part == Part::None) Recompute(static_cast<int>(i));
    }
}

// ---- Evaluation -----------------------------------------------------------------------------------

InputAction::Sample InputActionMap::BestOver(const std::vector<ControlRef>& controls) const {
    InputAction::Sample best;
    if (controls.empty()) return best;
    best.kind =
        GetLayout(controls.front().layout).controls[static_cast<std::size_t>(controls.front().control)].kind;
    best.value = DefaultValue(best.kind);
    if (system_ == nullptr) return best;
    bool found = false;
    for (const ControlRef& ref : controls) {
        for (const InputDevice* d : system_->DevicesOf(ref.layout)) {
            if (asset_ != nullptr && !asset_->Hears(*d)) continue;
            const float actuation = d->Actuation(ref.control);
            // The first control read is taken even at rest, which gives the sample a device; after
            // that only a stronger one replaces it, so ties stay with the earlier.
            if (found && actuation <= best.actuation) continue;
            best.value = d->Value(ref.control);
            best.actuation = actuation;
            best.kind = d->controls().controls[static_cast<std::size_t>(ref.control)].kind;
            best.device = d;
            best.control = ref.control;
            found = true;
        }
    }
    return best;
}

InputAction::Sample InputActionMap::BestSample(int action) const {
    InputAction::Sample best;
    bool found = false;
    // Works on the samples stored by the last recompute, not on the devices. Of 0.3 and 0.8 the
    // second wins; when equal, the binding defined first does. Without an active binding the
    // result is a sample with actuation 0.
    for (int i : actionBindings_[static_cast<std::size_t>(action)]) {
        const BindingState& s = state_[static_cast<std::size_t>(i)];
        if (!s.active || (found && s.sample.actuation <= best.actuation)) continue;
        best = s.sample;
        found = true;
    }
    return best;
}

bool InputActionMap::ModifierHeld(int header) const {
    const BindingState& h = state_[static_cast<std::size_t>(header)];
    // A composite whose action is disabled must not take the press away from a plain binding,
    // since nothing would answer it.
    if (!actions_[static_cast<std::size_t>(h.action)]->enabled()) return false;
    for (int p : h.parts) {
        const BindingState& part = state_[static_cast<std::size_t>(p)];
        if (part.part == Part::Modifier && part.active && part.down) return true;
    }
    return false;
}

void InputActionMap::RecomputePlain(BindingState& b) {
    const InputAction::Sample raw = BestOver(b.controls);
    const bool down = Held(b.down, raw.actuation);
    // The claim is settled at the moment of the press and kept until release. Pressing the
    // modifier later does not silence a plain binding that is already down, and letting go of the
    // modifier early does not make it fire in the middle of a press.
    if (down && !b.down) {
        b.claimed = std::any_of(b.shadows.begin(), b.shadows.end(),
                                [](const Shadow& s) { return s.map->ModifierHeld(s.header); });
    }
    if (!down) b.claimed = false;
    b.down = down;
    b.sample = raw;
    if (b.claimed) {
        b.sample.value = DefaultValue(raw.kind);
        b.sample.actuation = 0.0f;
    }
}

void InputActionMap::RecomputePart(BindingState& p) {
    p.sample = BestOver(p.controls);
    p.down = Held(p.down, p.sample.actuation);
}

void InputActionMap::RecomputeComposite(BindingState& h) {
    bool up = false, down = false, left = false, right = false, modifier = false, binding = false;
    InputAction::Sample strongest;
    InputAction::Sample bindingSample;
    bool haveBinding = false;
    for (int i : h.parts) {
        BindingState& p = state_[static_cast<std::size_t>(i)];
        if (!p.active) continue;
        RecomputePart(p);
        if (p.sample.actuation > strongest.actuation || strongest.device == nullptr) strongest = p.sample;
        switch (p.part) {
            case Part::Up:
                up |= p.down;
                break;
            case Part::Down:
                down |= p.down;
                break;
            case Part::Left:
                left |= p.down;
                break;
            case Part::Right:
                right |= p.down;
                break;
            case Part::Modifier:
                modifier |= p.down;
                break;
            case Part::Binding:
                binding |= p.down;
                if (!haveBinding || p.sample.actuation > bindingSample.actuation) bindingSample = p.sample;
                haveBinding = true;
                break;
            case Part::None:
                break;
        }
    }
    if (h.composite == Composite::TwoDVector) {
        // Opposite directions cancel out, and a diagonal is brought back to length 1: right and up
        // give (1, 1), then about (0.71, 0.71). Parts count as on or off here, so a half-pushed
        // stick direction does not give a half value.
        Vec2 v{(right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f), (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f)};
        v = v.Normalized();
        h.sample = strongest;
        h.sample.kind = ControlKind::Vector2;
        h.sample.value = InputValue::Of(v);
        h.sample.actuation = v.Length();
        return;
    }
    // h.down still holds the previous state, so this line acts only on the press itself. Modifier
    // then binding arms; binding then modifier does not. Once either is released the composite
    // rests, and pressing the modifier again does nothing until the binding has been pressed anew.
    if (binding && !h.down) h.armed = modifier;
    if (!binding || !modifier) h.armed = false;
    h.down = binding;
    h.sample = bindingSample;
    if (!h.armed) {
        h.sample.value = DefaultValue(bindingSample.kind);
        h.sample.actuation = 0.0f;
    }
}

void InputActionMap::Recompute(int binding) {
    BindingState& s = state_[static_cast<std::size_t>(binding)];
    if (s.composite != Composite::None) {
        RecomputeComposite(s);
    } else {
        RecomputePlain(s);
    }
}

// Works in two steps, marking the top-level bindings touched by the changes and then recomputing
// them, so a composite with several changed parts is evaluated once.
void InputActionMap::OnControlsChanged(const InputDevice& device, const std::vector<int>& changed,
                                       double now) {
    if (!resolved_ || (asset_ != nullptr && !asset_->Hears(device))) return;
    for (int c : changed) {
        const std::uint32_t key = ControlKey({device.layout(), c});
        // -1 sorts before every binding index, so the search lands on the key's first entry.
        auto it = std::lower_bound(lookup_.begin(), lookup_.end(), std::make_pair(key, -1));
        for (; it != lookup_.end() && it->first == key; ++it) {
            const BindingState& s = state_[static_cast<std::size_t>(it->second)];
            const int top = s.header >= 0 ? s.header : it->second;
            if (bindingMarked_[static_cast<std::size_t>(top)]) continue;
            bindingMarked_[static_cast<std::size_t>(top)] = 1;
            markedBindings_.push_back(top);
        }
    }
    // Puts the work in definition order, whatever order the controls changed in.
    std::sort(markedBindings_.begin(), markedBindings_.end());
    for (int top : markedBindings_) {
        bindingMarked_[static_cast<std::size_t>(top)] = 0;
        // Done for disabled actions too: enabling a further action in a map that is already
        // registered does not sample again, so the stored state has to be current.
        Recompute(top);
        const BindingState& s = state_[static_cast<std::size_t>(top)];
        InputAction& action = *actions_[static_cast<std::size_t>(s.action)];
        if (!action.enabled() || !s.active) continue;
        // A pass-through action hears each touched binding by itself; the others wait until all
        // are recomputed and are then driven once, by the strongest.
        if (action.type() == ActionType::PassThrough) {
            action.Drive(s.sample, now);
        } else if (!actionMarked_[static_cast<std::size_t>(s.action)]) {
            actionMarked_[static_cast<std::size_t>(s.action)] = 1;
            markedActions_.push_back(s.action);
        }
    }
    markedBindings_.clear();
    for (int a : markedActions_) {
        actionMarked_[static_cast<std::size_t>(a)] = 0;
        // Drive() returns at once if an earlier callback has disabled the action.
        actions_[static_cast<std::size_t>(a)]->Drive(BestSample(a), now);
    }
    markedActions_.clear();
}

void InputActionMap::Update(double now) {
    if (!resolved_) return;
    for (std::size_t a = 0; a < actions_.size(); ++a) {
        InputAction& action = *actions_[a];
        // The check comes first, so a hold it starts is timed from now; with a duration of 0 it
        // performs in the same update.
        if (action.wantsInitialCheck()) action.RunInitialCheck(BestSample(static_cast<int>(a)), now);
        action.Update(now);
    }
}

}  // namespace platform
