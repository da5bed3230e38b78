#pragma once

#include <array>

#include "battle/hud/hud_button.h"

namespace velmora {

/// The three skill buttons, which show the played hero's six skills in two pages.
class SkillBar {
public:
    static constexpr std::array kButtons{HudButton::FirstSkill, HudButton::SecondSkill, HudButton::ThirdSkill};
    static constexpr int kPageSize = kButtons.size();

    explicit SkillBar(Node& layout);

    /// The skill, from 0 to 5, that one of `kButtons` stands for on the current page.
    static int skillOn(HudButton button);
    static bool isUnlocked(int skill);

    void showPage(int page);
    void turnPage();

private:
    Node& layout_;
};

}  // namespace velmora
