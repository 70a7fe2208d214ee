#include "content/TouchLayout.h"

#include <string>

#include "content/HudStyle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventData.h"
#include "player/Character.h"
#include "queue/MobileUIController.h"
#include "queue/Spawner.h"
#include "queue/TouchAreaController.h"
#include "queue/TouchStatus.h"
#include "ui/AccessibleLayout.h"

namespace content {
namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;
using namespace hud;

constexpr Vec2 kBottomLeft{0.0f, 1.0f};
constexpr Vec2 kBottomRight{1.0f, 1.0f};

// A touch area with its mouse stand-in on `o`.
TouchAreaController& MakeArea(Object& o) {
    TouchAreaController& area = o.AddComponent<TouchAreaController>();
    o.AddComponent<MousePress>().area = &area;
    return area;
}

// A round action button: a gold rim, a dark disc and the Chinese label, centred `offset` from the
// bottom-right corner.
TouchAreaController& RoundButton(Object& group, const std::string& name, TextId label, float diameter,
                                 Vec2 offset, Object** disc = nullptr) {
    Object& o = Box(group, name, kBottomRight, {diameter, diameter}, offset);
    Paint(o, Color{kGold.r, kGold.g, kGold.b, 0.9f}, platform::ImageShape::Circle, true);
    Object& inner = Box(o, "disc", {0.5f, 0.5f}, {diameter - 8.0f, diameter - 8.0f});
    Paint(inner, kPanelSolid, platform::ImageShape::Circle);
    Write(Box(o, "label", {0.5f, 0.5f}, {diameter - 24.0f, diameter * 0.5f}), label, diameter * 0.42f,
          kCream);
    if (disc != nullptr) *disc = &inner;
    return MakeArea(o);
}

// An arrow pointing left (dir -1) or right (+1), `count` chevrons side by side.
void Arrows(Object& pad, int dir, int count) {
    constexpr float kW = 46.0f, kH = 70.0f;
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - (count - 1) * 0.5f) * 40.0f * static_cast<float>(dir);
        Object& a = Box(pad, "arrow" + std::to_string(i), {0.5f, 0.5f}, {kW, kH}, {x, -6.0f});
        platform::Image& image = Paint(a, kCream, platform::ImageShape::Polygon);
        const Vec2 right[] = {{0, 0}, {1, 0.5f}, {0, 1}};
        const Vec2 left[] = {{1, 0}, {1, 1}, {0, 0.5f}};
        image.SetPolygon(dir > 0 ? right : left);
    }
}

TouchAreaController& Pad(Object& group, const std::string& name, float centreX, float width, int dir,
                         bool run) {
    Object& o = Box(group, name, kBottomLeft, {width, kTouchPadHeight},
                    {centreX, -(kTouchPadsTop - kTouchPadHeight * 0.5f)});
    platform::Image& plate = Paint(o, kPanel, platform::ImageShape::RoundedRectangle, true);
    plate.cornerRadius = 22.0f;
    Arrows(o, dir, run ? 2 : 1);
    Write(Box(o, "label", {0.5f, 1.0f}, {width, 40}, {0, -28}), run ? TextId::TouchRun : TextId::TouchWalk,
          kSmallText, kCreamDim);
    return MakeArea(o);
}

}  // namespace

void MousePress::OnPointerDown(platform::PointerEventData& eventData) {
    if (eventData.pointerId != platform::kMousePointerId || eventData.button != platform::PointerButton::Left)
        return;
    if (area == nullptr || held_) return;
    const TouchStatus* status = TouchStatus::Instance();
    if (status == nullptr || !status->battleCanTouch || !platform::CanvasGroup::AllowsInteraction(object()))
        return;
    held_ = true;
    area->touchEvent.Invoke();
}

void MousePress::OnPointerUp(platform::PointerEventData& eventData) {
    if (eventData.pointerId != platform::kMousePointerId || !held_) return;
    held_ = false;
    if (area != nullptr) area->canceltouchEvent.Invoke();
}

void MousePress::OnFrame() {
    if (held_ && area != nullptr) area->performEvent.Invoke();
}

void MousePress::OnDisable() {
    if (!held_) return;
    held_ = false;
    if (area != nullptr) area->canceltouchEvent.Invoke();
}

TouchLayout BuildTouchLayout(Object& canvas, SpawnerMobile& touchQueue) {
    TouchLayout t;
    Object& root = Fill(canvas, "TouchLayout");
    t.root = &root;

    // Movement at the left thumb: run, walk | walk, run.
    Object& joystick = Fill(root, "joystick");
    t.joystick = &joystick;
    t.runLeft = &Pad(joystick, "runLeft", 110.0f, 160.0f, -1, true);
    t.walkLeft = &Pad(joystick, "walkLeft", 300.0f, 200.0f, -1, false);
    t.walkRight = &Pad(joystick, "walkRight", 510.0f, 200.0f, 1, false);
    t.runRight = &Pad(joystick, "runRight", 700.0f, 160.0f, 1, true);

    // Actions at the right thumb: the attack in the corner, the others in an arc around it.
    Object& operate = Fill(root, "operateButtons");
    t.operateButtons = &operate;
    t.attack = &RoundButton(operate, "attack", TextId::TouchAttack, 220.0f, {-210.0f, -200.0f});
    t.jump = &RoundButton(operate, "jump", TextId::TouchJump, 160.0f, {-440.0f, -120.0f});
    t.appel = &RoundButton(operate, "appel", TextId::TouchAppel, 150.0f, {-400.0f, -340.0f});
    t.evade = &RoundButton(operate, "evade", TextId::TouchEvade, 160.0f, {-160.0f, -440.0f});
    t.drink = &RoundButton(operate, "drink", TextId::TouchDrink, 130.0f, {-640.0f, -100.0f});
    // "垫步" is two characters: a smaller face so it fits the disc.
    if (auto* label = t.appel->object().FindChild("label"))
        label->GetComponent<platform::Text>()->fontSize = 44.0f;

    // The spells above the arc, each with its cool-down sweep over the disc.
    Object& spells = Fill(root, "spellButtons");
    t.spellButtons = &spells;
    const auto spell = [&](const char* name, TextId glyph, Vec2 offset, platform::Image** mask) {
        TouchAreaController& area = RoundButton(spells, name, glyph, 140.0f, offset);
        Object& sweep = Box(area.object(), "coolDownMask", {0.5f, 0.5f}, {132.0f, 132.0f});
        platform::Image& m = Paint(sweep, kCoolMask, platform::ImageShape::Circle);
        m.type = platform::Image::Type::Filled;
        m.fillMethod = platform::FillMethod::Radial360;
        m.fillOrigin = platform::fill_origin::kRadialTop;
        m.fillClockwise = false;
        m.SetFillAmount(0.0f);
        *mask = &m;
        return &area;
    };
    t.spell1 = spell("spell1", TextId::SpellImmobilizeIcon, {-400.0f, -560.0f}, &t.spell1Mask);
    t.spell2 = spell("spell2", TextId::SpellRockSolidIcon, {-180.0f, -640.0f}, &t.spell2Mask);

    // The slot buttons sit in the touch queue's row under its balls: slot 1 at the spawn point,
    // the others a spacing apart in the direction the row grows.
    Object& row = touchQueue.object();
    Object& slotGroup = row.CreateChild("slotButtons");
    t.slotButtons = &slotGroup;
    Vec2 first{};
    if (touchQueue.spawnPoint != nullptr) {
        if (auto* rt = touchQueue.spawnPoint->GetComponent<platform::RectTransform>())
            first = rt->anchoredPosition;
    }
    for (int i = 0; i < 8; ++i) {
        const Vec2 centre{first.x + touchQueue.pixelSpacing * static_cast<float>(i), first.y + 18.0f};
        Object& o = Box(slotGroup, "slot" + std::to_string(i + 1), {0.5f, 0.5f}, {132.0f, 168.0f}, centre);
        platform::Image& plate =
            Paint(o, Color::Hex(0x121110, 0.42f), platform::ImageShape::RoundedRectangle, true);
        plate.cornerRadius = 18.0f;
        Write(Box(o, "number", {0.5f, 1.0f}, {60, 34}, {0, -20}), std::to_string(i + 1), 28.0f, kCreamDim);
        t.slots[static_cast<std::size_t>(i)] = &MakeArea(o);
    }

    // The settings button, top left: two gold bars on a disc.
    Object& settings = Fill(root, "settings");
    t.settings = &settings;
    Object& button = Box(settings, "settingsButton", {0.0f, 0.0f}, {110.0f, 110.0f}, {90.0f, 90.0f});
    platform::Image& disc = Paint(button, kPanelSolid, platform::ImageShape::Circle, true);
    for (int i = 0; i < 2; ++i)
        Paint(Box(button, "bar" + std::to_string(i), {0.5f, 0.5f}, {14.0f, 46.0f},
                  {i == 0 ? -13.0f : 13.0f, 0.0f}),
              kGold);
    t.settingsButton = &button.AddComponent<platform::Button>();
    t.settingsButton->targetGraphic = &disc;
    // A tap pauses; the button never takes the keyboard and gamepad focus, so that Space and the
    // south button, which also confirm in panels, stay the fighter's during the fight.
    t.settingsButton->navigation.mode = platform::Navigation::Mode::None;

    // The player's touch settings: the thumb groups grow or shrink about their corners, and every
    // control (the slot buttons too) shows at the chosen opacity.
    for (auto [group, corner] :
         {std::pair{&joystick, kBottomLeft}, {&operate, kBottomRight}, {&spells, kBottomRight}}) {
        ScaleAbout(*group, corner);
        group->AddComponent<FollowsUiScale>().source = FollowsUiScale::Source::TouchSize;
    }
    // The layout's root keeps a single canvas group: the one the panels' guard hides it with.
    for (Object* faded : {&joystick, &operate, &spells, &settings, &slotGroup})
        faded->AddComponent<FollowsTouchOpacity>().group = &faded->AddComponent<platform::CanvasGroup>();

    MobileUIController& controller = root.AddComponent<MobileUIController>();
    controller.operate_Btn = &operate;
    controller.mobileSkill_Btn = &slotGroup;
    controller.mobilejoyStick = &joystick;
    controller.mobile_setting = &settings;
    controller.mobile_fashu_Btn = &spells;
    t.controller = &controller;
    return t;
}

void WireTouchLayout(const TouchLayout& t, Character& player) {
    Character* c = &player;
    const auto hold = [c](TouchAreaController* area, void (Character::*move)()) {
        area->touchEvent.AddListener(c, move);
        area->performEvent.AddListener(c, move);
        area->canceltouchEvent.AddListener(c, &Character::CancelMove);
    };
    hold(t.walkLeft, &Character::Walk_Left);
    hold(t.walkRight, &Character::Walk_Right);
    hold(t.runLeft, &Character::Run_Left);
    hold(t.runRight, &Character::Run_Right);
    t.attack->touchEvent.AddListener(c, static_cast<void (Character::*)()>(&Character::NormalAttack));
    t.jump->touchEvent.AddListener(c, static_cast<void (Character::*)()>(&Character::Jump));
    t.evade->touchEvent.AddListener(c, static_cast<void (Character::*)()>(&Character::Evade));
    t.appel->touchEvent.AddListener(c, static_cast<void (Character::*)()>(&Character::Appel));
    t.drink->touchEvent.AddListener(c, static_cast<void (Character::*)()>(&Character::Drink));
    t.spell1->touchEvent.AddListener(c, static_cast<void (Character::*)()>(&Character::Fashu1));
    t.spell2->touchEvent.AddListener(c, static_cast<void (Character::*)()>(&Character::Fashu2));
    void (Character::*const slots[8])() = {
        &Character::One_Mobile,  &Character::Two_Mobile, &Character::Three_Mobile, &Character::Four_Mobile,
        &Character::Five_Mobile, &Character::Six_Mobile, &Character::Seven_Mobile, &Character::Eight_Mobile};
    for (std::size_t i = 0; i < t.slots.size(); ++i)
        t.slots[i]->touchEvent.AddListener(c, slots[i]);
}

}  // namespace content
