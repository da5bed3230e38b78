/*
 * Decides whether a red dot is due, working it out afresh from the save and the owned goods at
 * each call. Combined kinds ask the same function about their parts: HeroMenu asks HeroPanel,
 * which asks StarUp and SkillPoints. A new combination must not lead back to itself, or the calls
 * would never end.
 */
#include "town/common/red_dots.h"

#include <algorithm>

#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "inventory/lottery/lottery_rules.h"
#include "inventory/rules/blending.h"

namespace velmora {
namespace {

bool canAffordDraw(DrawKind kind) {
    return gameData().balance(termsOf(kind).currency) >= termsOf(kind).price;
}

bool canStarUp(HeroId hero) {
    const Property& property = global().property(hero);
    // Enough badges alone do not count, as a hero at the highest star level cannot use them.
    return ownedGoods().itemCount(kBadgeId) >= property.getCurrentUpgradeBadge() && !property.isMaxStarLevel();
}

bool hasSkillPoints(HeroId hero) {
    return global().property(hero).getCurrentSkillPoints() > 0;
}

bool canBlend(const Chip& chip) {
    return getIsBlend(chip.record());
}

bool hasFinishedMission() {
    for (int chain = 0; chain < kMissionChainCount; ++chain) {
        const Mission* mission = gameData().currentMission(static_cast<MissionType>(chain));
        // A chain may have no current mission, hence the null check.
        if (mission && mission->getMissionFinish()) return true;
    }
    return false;
}

}  // namespace

bool getIsDisPlayRedDot(RedDot kind) {
    const GameData& data = gameData();
    switch (kind) {
        case RedDot::StarUp: return std::ranges::any_of(kHeroIds, canStarUp);
        case RedDot::SkillPoints: return std::ranges::any_of(kHeroIds, hasSkillPoints);
        case RedDot::HeroPanel:
            return std::ranges::any_of(std::array{RedDot::StarUp, RedDot::SkillPoints}, getIsDisPlayRedDot);
        case RedDot::Blend: return std::ranges::any_of(ownedGoods().chips(), canBlend);
        case RedDot::Mission: return hasFinishedMission();
        case RedDot::Lottery:
            // Once the lottery has been seen, the dot stays away even if a draw of ten is
            // affordable.
            return !data.lotterySeen &&
                   (canAffordDraw(DrawKind::TenForDiamonds) || canAffordDraw(DrawKind::TenForGold));
        case RedDot::Notice: return !data.noticeSeen;
        case RedDot::HeroMenu:
            return std::ranges::any_of(std::array{RedDot::HeroPanel, RedDot::Blend, RedDot::Mission},
                                       getIsDisPlayRedDot);
    }
    return false;
}

}  // namespace velmora
