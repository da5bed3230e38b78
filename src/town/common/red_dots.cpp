#include "town/common/red_dots.h"

#include <algorithm>

#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "inventory/rules/blending.h"

namespace velmora {
namespace {

// What ten draws cost.
constexpr int kLotteryDiamonds = 1880;
constexpr int kLotteryGold = 80'000;

bool canStarUp(HeroId hero) {
    const Property& property = global().property(hero);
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
            return !data.lotterySeen &&
                   (data.getCurrentDiamond() >= kLotteryDiamonds || data.getCurrentGold() >= kLotteryGold);
        case RedDot::Notice: return !data.noticeSeen;
        case RedDot::HeroMenu:
            return std::ranges::any_of(std::array{RedDot::HeroPanel, RedDot::Blend, RedDot::Mission},
                                       getIsDisPlayRedDot);
    }
    return false;
}

}  // namespace velmora
