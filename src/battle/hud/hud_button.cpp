/*
 * Finds the HUD's button widgets by name and plays the two-step scaling that answers a touch, with
 * an optional callback at its end.
 */
#include "battle/hud/hud_button.h"

#include <array>

#include "engine/ui/widget.h"

namespace velmora {
namespace {

struct PulseScales {
    float swollen;
    float settled;
};
// Indexed by the value of `Pulse`, so the rows must keep the order Long, Short, Cancel, and a new
// kind needs a row of its own.
constexpr std::array<PulseScales, 3> kScalesByPulse{{{0.62f, 0.6f}, {0.38f, 0.44f}, {0.62f, 0.5f}}};
constexpr float kSwellSeconds = 0.15f;
constexpr float kSettleSeconds = 0.1f;

// The skill names run backwards: the first skill is Button_6 and the third is Button_4.
constexpr std::string_view nameOf(HudButton button) {
    switch (button) {
        case HudButton::Pause: return "Button_0";
        case HudButton::HpPotion: return "Button_1";
        case HudButton::MpPotion: return "Button_2";
        case HudButton::Transform: return "Button_3";
        case HudButton::ThirdSkill: return "Button_4";
        case HudButton::SecondSkill: return "Button_5";
        case HudButton::FirstSkill: return "Button_6";
        case HudButton::SkillPage: return "Button_7";
        case HudButton::MoveLeft: return "Button_8";
        case HudButton::MoveRight: return "Button_9";
        case HudButton::Attack: return "Button_10";
    }
    return {};
}

}  // namespace

Widget& hudButton(Node& layout, HudButton button) {
    return layout.get<Widget>(nameOf(button));
}

void pulse(Widget& button, Pulse kind, std::function<void()> then) {
    const PulseScales scales = kScalesByPulse[static_cast<std::size_t>(kind)];
    std::vector<Action> steps{act::scaleTo(kSwellSeconds, scales.swollen),
                              act::scaleTo(kSettleSeconds, scales.settled)};
    // As the last step of the sequence, the callback runs after 0.15 + 0.1 seconds; an empty
    // function adds no step.
    if (then) steps.push_back(act::call(std::move(then)));
    button.run(act::sequence(std::move(steps)));
}

}  // namespace velmora
