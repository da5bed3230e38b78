/*
 * Shows each hero's new figures on a page of its own, the warrior's first. The constructor
 * recomputes the properties and opens that page; a tap moves on to the mage if there is a partner,
 * and otherwise closes the window. Closing calls onClosed_, which lets the opener carry on.
 */
#include "battle/screens/level_up_panel.h"

#include <fmt/core.h>

#include "data/global.h"
#include "data/progress/tutorial.h"
#include "data/ui/fade_tips.h"

namespace velmora {
namespace {

constexpr int kDim = 180;

/// The levels that bring skills 4 to 12. The first three go on buttons, and have lessons in the HUD.
constexpr std::array kSkillLevels{2, 4, 5, 6, 8, 10, 15, 20, 30};
constexpr int kTaughtSkillCount = 3;

/// Under the panel.
constexpr float kTipHeight = 28;

/// A place in kSkillLevels. A button's skill counts as new until its lesson has been taken.
std::optional<int> newSkillAt(int level) {
    // Searches from the highest skill down, so the latest match wins. The first three match from
    // their level onwards until their lesson step is passed, the others on their exact level only.
    // At level 7 with step 5, skill 2 matches, since 5 <= 6; with step 7 nothing does.
    for (int skill = std::ssize(kSkillLevels) - 1; skill >= 0; --skill) {
        const bool lessonIsAhead = savedSkillTutorialStep() <= 2 * (skill + 1);
        const int from = kSkillLevels[skill];
        if (skill < kTaughtSkillCount ? level >= from && lessonIsAhead : level == from) return skill;
    }
    return std::nullopt;
}

}  // namespace

LevelUpPanel::LevelUpPanel(std::function<void()> onClosed)
    : TapWindow("u35_1.json", {.dim = kDim}), onClosed_(std::move(onClosed)) {
    // Must come before showPage, which reads the recomputed figures.
    global().updateHeroProperties();
    showPage(HeroId::Warrior);
    get("rays").run(act::forever(act::rotateBy(12, 360)));
    if (std::ranges::count(kSkillLevels, global().property(HeroId::Warrior).getCurrentLevel()) > 0) {
        add(FadeTips::rising("恭喜您！解锁新技能，快去查看吧！"), FadeTips::kZ).setY(kTipHeight - size().center().y);
    }
}

void LevelUpPanel::showPage(HeroId hero) {
    page_ = hero;
    show("Image_3", hero == HeroId::Warrior);
    show("Image_4", hero == HeroId::Mage);

    const Property& property = global().property(hero);
    const HeroStats& stats = property.stats();
    const HeroStats gains = property.levelUpGains();
    // The order here sets the field numbers, from TextField_0 for pow to TextField_5 for skill
    // points, so a moved entry changes its place on the page.
    const std::pair<int, int> figures[] = {
        {stats.pow, gains.pow}, {stats.dex, gains.dex}, {property.getCurrentHp(), gains.maxHp},
        {stats.wis, gains.wis}, {stats.luk, gains.luk}, {property.getCurrentSkillPoints(), 1},
    };
    for (int field = 0; const auto& [value, gain] : figures) {
        setText(fmt::format("TextField_{}", field++), fmt::format("{}(+{})", value, gain));
    }
    setNumber("level", property.getCurrentLevel());
    showNewSkill(hero);
    popOpen();
}

void LevelUpPanel::showNewSkill(HeroId hero) {
    const auto skill = newSkillAt(global().property(hero).getCurrentLevel());
    show("Label_11", skill.has_value());
    show("Image_19", skill && hero == HeroId::Warrior);
    show("Image_20", skill && hero == HeroId::Mage);
    // The index from newSkillAt completes the name: 2 gives skill_2 for the warrior and skill_1_2
    // for the mage.
    if (skill) show(fmt::format("{}{}", hero == HeroId::Warrior ? "skill_" : "skill_1_", *skill));
}

void LevelUpPanel::onTap(Vec2) {
    page_ == HeroId::Warrior&& hasPartner() ? showPage(HeroId::Mage) : close();
}

void LevelUpPanel::onClose() {
    // The callback is optional, and calling an empty std::function would throw.
    if (onClosed_) onClosed_();
}

}  // namespace velmora
