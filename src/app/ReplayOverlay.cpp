/*
 * Builds the replay bar from UI objects and turns window events into three pieces of state:
 * paused, the speed index and the wish to leave. Keys, pad buttons and pointer hits end in
 * TogglePause, SetSpeed or leave_, and the first two refresh the labels through ShowState. The
 * replay itself is not touched here; the state is read from outside through paused(), speed() and
 * leaveAsked(). Progress goes the other way, handed in through ShowProgress.
 */
#include "app/ReplayOverlay.h"

#include "content/HudStyle.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "shell/text/Texts.h"

namespace app {
namespace {

using namespace content::hud;

// The bar's texts.
constexpr const char* kSpeedNames[3] = {"×0.5", "×1", "×2"};

// Makes one key of the bar and returns the rectangle that Click later tests. The label comes back
// through `text`, since ShowState rewrites the pause label and recolours the speed labels.
platform::RectTransform& Key(platform::Object& bar, const char* name, const char* label, float x, float width,
                             platform::Text*& text) {
    platform::Object& o = Box(bar, name, {0.0f, 0.5f}, {width, 64}, {x, 0});
    Paint(o, Color::Hex(0x4A4232, 0.95f));
    GoldEdge(o, 4.0f, 2.0f);
    text = &Write(Fill(o, "label"), label, kSmallText);
    return *o.GetComponent<platform::RectTransform>();
}

}  // namespace

ReplayOverlay& ReplayOverlay::Build(platform::World& world) {
    platform::Object& root = world.CreateObject("ReplayOverlay", world.persistentScene());
    auto& canvas = root.AddComponent<platform::Canvas>();
    canvas.sortingOrder = platform::kCanvasOrderLimit - 1;  // under the loader's fade, over the battle
    auto& overlay = root.AddComponent<ReplayOverlay>();
    // Under the boss bar, over the sky, clear of both fighters and the controls.
    platform::Object& bar = Panel(root, "bar", {0.5f, 0.0f}, {1120, 88}, {0, 196});
    Write(Box(bar, "title", {0.0f, 0.5f}, {120, 64}, {80, 0}), TextId::ReplayTitle, kBodyText, kGoldBright);
    // Each Key call overwrites this pointer, so a label has to be stored before the next key is
    // made. The back key's label never changes and is not kept.
    platform::Text* text = nullptr;
    overlay.pauseButton_ = &Key(bar, "pause", Tr(TextId::ReplayPause).c_str(), 220, 140, text);
    overlay.pauseLabel_ = text;
    for (int i = 0; i < 3; ++i) {
        // The speed keys are 100 wide and stand 110 apart, at 350, 460 and 570, which leaves a gap
        // of 10 between them.
        overlay.speedButtons_[static_cast<std::size_t>(i)] =
            &Key(bar, kSpeedNames[i], kSpeedNames[i], 350.0f + 110.0f * static_cast<float>(i), 100, text);
        overlay.speedLabels_[static_cast<std::size_t>(i)] = text;
    }
    platform::Object& track = Box(bar, "progress", {0.0f, 0.5f}, {300, 16}, {820, 0});
    Paint(track, kTrack);
    overlay.progress_ = &Bar(Fill(track, "played"), kGold);
    overlay.progress_->SetFillAmount(0.0f);
    overlay.backButton_ = &Key(bar, "back", Tr(TextId::ReplayBack).c_str(), 1050, 120, text);
    // Lights the speed key that matches speed_, ×1 at the start; until this call the three labels
    // look alike.
    overlay.ShowState();
    return overlay;
}

void ReplayOverlay::TogglePause() {
    paused_ = !paused_;
    platform::Log::Info("回放{}", paused_ ? "暂停" : "继续");
    ShowState();
}

void ReplayOverlay::SetSpeed(int index) {
    // An index out of range is ignored, which lets the pad's shoulder buttons pass speed_ - 1 or
    // speed_ + 1 unchecked: at ×2 the index 3 changes nothing. Choosing the current speed again
    // neither logs nor redraws.
    if (index < 0 || index >= static_cast<int>(kSpeeds.size()) || index == speed_) return;
    speed_ = index;
    platform::Log::Info("回放速度 {}", kSpeedNames[index]);
    ShowState();
}

void ReplayOverlay::ShowProgress(float played) {
    if (platform::Image* p = progress_.Get()) p->SetFillAmount(played);
}

void ReplayOverlay::ShowState() {
    // The label names what the next press will do, not the present state.
    if (platform::Text* t = pauseLabel_.Get())
        t->text = Tr(paused_ ? TextId::ReplayGoOn : TextId::ReplayPause);
    for (int i = 0; i < 3; ++i) {
        if (platform::Text* t = speedLabels_[static_cast<std::size_t>(i)].Get())
            t->color = i == speed_ ? kGoldBright : kCreamDim;
    }
}

bool ReplayOverlay::Click(platform::Vec2 point) {
    const auto inside = [point](const platform::Ref<platform::RectTransform>& r) {
        // A Ref whose object is gone counts as not hit.
        return r && platform::RectTransformUtility::RectangleContainsScreenPoint(*r.Get(), point);
    };
    if (inside(pauseButton_)) {
        TogglePause();
        return true;
    }
    for (int i = 0; i < 3; ++i) {
        if (inside(speedButtons_[static_cast<std::size_t>(i)])) {
            SetSpeed(i);
            return true;
        }
    }
    if (inside(backButton_)) {
        // The flag is only raised here and nothing in this class lowers it; the owner has to poll
        // leaveAsked().
        leave_ = true;
        return true;
    }
    return false;
}

bool ReplayOverlay::HandleEvent(const SDL_Event& event, platform::Vec2 frame) {
    switch (event.type) {
        case SDL_KEYDOWN:
            // A held key sends repeats, and without this test holding Space would flip the pause
            // over and over. A repeat is reported as used whichever key it comes from.
            if (event.key.repeat != 0) return true;
            switch (event.key.keysym.sym) {
                case SDLK_SPACE:
                case SDLK_k:
                    TogglePause();
                    return true;
                case SDLK_1:
                    SetSpeed(0);
                    return true;
                case SDLK_2:
                    SetSpeed(1);
                    return true;
                case SDLK_3:
                    SetSpeed(2);
                    return true;
                case SDLK_ESCAPE:
                case SDLK_BACKSPACE:
                    leave_ = true;
                    return true;
                default:
                    return false;
            }
        case SDL_MOUSEBUTTONDOWN:
            // SDL can send a mouse press made from a touch as well as the finger event. Taking
            // both would toggle the pause twice for one tap, so the made-up press is left out.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            return Click({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        case SDL_FINGERDOWN:
            // SDL gives finger positions as fractions of the window, so they are scaled to the
            // frame: 0.5 on a frame 1920 wide is 960.
            return Click({event.tfinger.x * frame.x, event.tfinger.y * frame.y});
        case SDL_CONTROLLERDEVICEADDED:
            // SDL sends controller button events only for opened pads, so each one is opened as it
            // is announced.
            SDL_GameControllerOpen(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            switch (event.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A:
                case SDL_CONTROLLER_BUTTON_START:
                    TogglePause();
                    return true;
                case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
                    SetSpeed(speed_ - 1);
                    return true;
                case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
                    SetSpeed(speed_ + 1);
                    return true;
                case SDL_CONTROLLER_BUTTON_B:
                case SDL_CONTROLLER_BUTTON_BACK:
                    leave_ = true;
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

}  // namespace app
