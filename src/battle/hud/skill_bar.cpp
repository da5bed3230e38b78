/*
 * Puts two pages of skill icons on three shared buttons. The constructor stacks one icon per page
 * on each button, and turning the page just switches which of them is visible. The current page
 * lives in global(), so a newly built bar opens on the page last shown.
 */
#include "battle/hud/skill_bar.h"

#include "data/game_data.h"
#include "data/global.h"
#include "engine/core/log.h"
#include "engine/scene/sprite.h"
#include "engine/ui/widget.h"

namespace velmora {
namespace {

constexpr int kFirstIconTag = 40;

const SkillBase& skillRecord(HeroId hero, int skill) {
    return gameData().skills(hero).at(skill).record();
}

bool hasUnlocked(HeroId hero, int skill) {
    return global().property(hero).getCurrentLevel() >= skillRecord(hero, skill).useLevel;
}

}  // namespace

SkillBar::SkillBar(Node& layout) : layout_(layout) {
    for (int skill = 0; skill < kButtonSkillCount; ++skill) {
        // Skills 0 and 3 share the first button, under tags 40 and 43, by which showPage() finds
        // them again.
        Widget& button = hudButton(layout, kButtons[skill % kPageSize]);
        const auto icon = make<Sprite>(skillRecord(global().playedHero, skill).iconId);
        button.add(icon, 0, kFirstIconTag + skill).setPosition(button.size().center());
    }
    hudButton(layout, HudButton::SkillPage).setVisible(hasUnlocked(HeroId::Warrior, kPageSize));
    showPage(global().skillPage);
}

int SkillBar::skillOn(HudButton button) {
    // On page 1 the second button gives 1 * 3 + 1 = 4.
    return global().skillPage * kPageSize + static_cast<int>(std::ranges::find(kButtons, button) - kButtons.begin());
}

bool SkillBar::isUnlocked(int skill) {
    return hasUnlocked(global().playedHero, skill);
}

void SkillBar::showPage(int page) {
    global().skillPage = page;
    for (int skill = 0; skill < kButtonSkillCount; ++skill) {
        Widget& button = hudButton(layout_, kButtons[skill % kPageSize]);
        const bool onPage = skill / kPageSize == page;
        button.child(kFirstIconTag + skill)->setVisible(onPage);
        // Both skills of a button come by in this loop. The one off the page must not touch the
        // button, or its lock could override that of the skill shown.
        if (onPage) button.setVisible(isUnlocked(skill));
    }
}

void SkillBar::turnPage() {
    logDebug("changeSkillsCallback");
    showPage(1 - global().skillPage);
}

}  // namespace velmora
