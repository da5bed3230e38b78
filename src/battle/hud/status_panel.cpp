/*
 * Looks up its widgets in the HUD layout once and then copies the game's state into them.
 * Construction settles what update() never touches: the portraits, the level and the two world
 * positions left in global(). It ends with a first update(), and each later one reads the figures
 * afresh, so no change has to be reported to the panel.
 */
#include "battle/hud/status_panel.h"

#include <cmath>

#include "actors/boss/boss.h"
#include "data/global.h"
#include "data/progress/tutorial.h"
#include "engine/ui/layout.h"

namespace velmora {
namespace {

float percentOf(int current, int maximum) {
    // Cut to whole percents, so 1 of 300 gives 0. A maximum of 0 gives 0 instead of a division by
    // zero.
    return maximum > 0 ? std::trunc(static_cast<float>(current) * 100 / static_cast<float>(maximum)) : 0;
}

template <class Fighter>
float hpPercent(const Fighter& fighter) {
    return percentOf(fighter.getCurrentHp(), fighter.getMaxHp());
}

void showPortraits(Node& layout) {
    const bool warriorLeads = global().playedHero == HeroId::Warrior;
    layout.get("image_0").setVisible(warriorLeads);
    layout.get("image_0_0").setVisible(!warriorLeads);
    // Mirrors the pair above: the partner is the hero who is not being played.
    layout.get("image_1").setVisible(hasPartner() && !warriorLeads);
    layout.get("image_1_0").setVisible(hasPartner() && warriorLeads);
    for (const char* part : {"progressBar_2", "Image_1", "Image_4"}) layout.get(part).setVisible(hasPartner());
}

}  // namespace

StatusPanel::StatusPanel(Node& layout)
    : hp_(layout.get<ProgressBar>("progressBar_0")),
      mp_(layout.get<ProgressBar>("progressBar_1")),
      partnerHp_(layout.get<ProgressBar>("progressBar_2")),
      bossFrame_(layout.get("Image_5")),
      bossHp_(layout.get<ProgressBar>("progressBar_3")),
      bossHpGloss_(layout.get<ProgressBar>("progressBar_4")),
      gold_(layout.get<Label>("atlasLabel_3")),
      boxes_(layout.get<Label>("atlasLabel_4")) {
    showPortraits(layout);
    layout.get<Label>("label_0").setNumber(global().playedProperty().getCurrentLevel());
    // Taken once, so the layout must already be in its final place when the panel is built.
    global().hudGoldPosition = layout.get("Image_6").worldPosition();
    global().hudBoxPosition = layout.get("Image_7").worldPosition();
    update();
}

void StatusPanel::update() {
    Global& game = global();
    const Property& played = game.playedProperty();
    hp_.setPercent(hpPercent(played));
    mp_.setPercent(percentOf(played.getCurrentMp(), played.getMaxMp()));
    partnerHp_.setPercent(hpPercent(game.property(game.partnerHero())));

    bossFrame_.setVisible(bool(game.boss));
    // Without a boss there is no property to read, and the two bars keep their last values.
    if (game.boss) {
        for (ProgressBar* bar : {&bossHp_, &bossHpGloss_}) bar->setPercent(hpPercent(game.boss->property()));
    }

    gold_.setNumber(game.run.goldShown);
    boxes_.setNumber(game.run.boxesShown);
}

}  // namespace velmora
