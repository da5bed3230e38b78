#include "data/ui/button.h"

#include "data/global.h"
#include "data/ui/common_use_action.h"
#include "engine/audio/audio.h"

namespace velmora {
namespace {

constexpr std::string_view kClickSound = "80.mp3";
constexpr std::string_view kActionTimer = "button action";

/// The touch handler of a bound button.
struct ButtonHandler {
    std::function<void()> action;
    ButtonOptions options;
    /// Shared, so that it outlasts the copies of the handler that are made to call it.
    std::shared_ptr<bool> sunken = std::make_shared<bool>(false);

    void operator()(Widget& button, TouchPhase phase) const {
        if (phase == TouchPhase::Moved) return;
        // A button that was locked while held down still has to come back up.
        if (std::exchange(*sunken, false)) buttonEndedAction(button, *options.baseScale);
        if (button.hasTimer(kActionTimer) || (options.when && !options.when())) return;

        if (phase == TouchPhase::Began && options.animated) {
            *sunken = true;
            buttonBeganAction(button, *options.baseScale);
        } else if (phase == TouchPhase::Ended) {
            playClick(options.click);
            if (action) options.afterAnimation ? button.after(kActionTimer, kButtonActionSeconds, action) : action();
        }
    }
};

}  // namespace

void bindButton(Widget& button, std::function<void()> action, ButtonOptions options) {
    options.baseScale = options.baseScale.value_or(button.scale().y);
    button.setTouchable(true);
    button.onTouch(ButtonHandler{std::move(action), std::move(options)});
}

void playClick(ClickSound click) {
    if (click == ClickSound::Always || (click == ClickSound::IfSoundOn && global().getSoundState())) {
        audio::playEffect(kClickSound);
    }
}

}  // namespace velmora
