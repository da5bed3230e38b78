/*
 * Decides what a draw costs and gives. The compact rows of `kRows` are expanded once into a list
 * for each tier; a roll from 1 to 100 picks the tier and a second, even roll picks a row within
 * it. `buyDraw` joins payment, rolls and grants under one `SaveBatch`, while the tutorial's draw
 * skips payment and chance.
 */
#include "inventory/lottery/lottery_rules.h"

#include <algorithm>

#include "data/game_data.h"
#include "data/goods/owned_goods.h"
#include "data/progress/tutorial.h"
#include "data/save/save_batch.h"
#include "data/services.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace velmora {
namespace {

/// One row for each id from `first` to `last` in steps of `step`, each written `times` times.
struct Rows {
    int tier;
    GoodsType type;
    int first;
    int last;
    int count = 1;
    // Acts as a weight: rows are picked evenly, so one written 10 times is ten times as likely as
    // one written once in the same tier.
    int times = 1;
    int step = 1;
};

/// One cut in each of the five families of gems.
constexpr Rows gemsOfCut(int tier, int first) {
    constexpr int kCuts = 5;
    constexpr int kFamilies = 5;
    // The families lie five ids apart: a first id of 9001 gives 9001, 9006, 9011, 9016 and 9021,
    // the last being 9001 + 4 * 5.
    return {tier, GoodsType::Gem, first, first + (kFamilies - 1) * kCuts, 1, 1, kCuts};
}

constexpr Rows item(int tier, int id, int count) {
    return {tier, GoodsType::Item, id, id, count};
}

constexpr Rows hat(int tier, int id, int times) {
    return {tier, GoodsType::Equip, id, id, 1, times};
}

constexpr auto kRows = std::to_array<Rows>({
    gemsOfCut(0, 9001),

    gemsOfCut(1, 9002),
    gemsOfCut(1, 9003),
    {1, GoodsType::Chip, 5001, 5005},

    {2, GoodsType::Equip, 10006, 10010},
    {2, GoodsType::Equip, 11006, 11010},
    hat(2, 20017, 10),
    gemsOfCut(2, 9004),
    {2, GoodsType::Item, 1004, 1009, 3},
    {2, GoodsType::Chip, 5006, 5040},
    {2, GoodsType::Chip, 5043, 5043, 8},
    {2, GoodsType::Chip, 5044, 5046, 10},
    {2, GoodsType::Chip, 5054, 5054, 8},
    {2, GoodsType::Chip, 5055, 5057, 10},

    hat(3, 20018, 11),
    gemsOfCut(3, 9005),
    {3, GoodsType::Gem, 9026, 9029},
    item(3, kTransformPotionId, 2),
    item(3, kTransformPotionId, 4),
    item(3, kTransformPotionId, 6),
    {3, GoodsType::Chip, 5047, 5051, 5},
    {3, GoodsType::Chip, 5058, 5059, 5},

    hat(4, 20019, 5),
    hat(4, 20020, 5),
    {.tier = 4, .type = GoodsType::Gem, .first = 9030, .last = 9031, .times = 3},
    {4, GoodsType::Gem, 9032, 9032},
    item(4, kBadgeId, 5),
    item(4, kBadgeId, 10),
    item(4, kBadgeId, 20),
});

// Equals one of the rows of tier 4, but is given without a roll.
constexpr Prize kTutorialPrize{{GoodsType::Item, kBadgeId, 10}, 4};

Prize rollPrize(DrawKind kind) {
    const int roll = getRandom(1, 100);
    logDebug("(random) = {}", roll);
    const int tier = lotteryTier(kind, roll);
    // A tier that can be rolled must have at least one row, or the range for the second roll would
    // end at -1.
    const std::vector<GoodsAmount>& rows = lotteryRewardTable()[tier];
    return {rows[getRandom(0, static_cast<int>(rows.size()) - 1)], tier};
}

}  // namespace

const std::array<std::vector<GoodsAmount>, kLotteryTiers>& lotteryRewardTable() {
    static const auto table = [] {
        std::array<std::vector<GoodsAmount>, kLotteryTiers> tiers;
        for (const Rows& rows : kRows) {
            std::vector<GoodsAmount>& tier = tiers[rows.tier];
            // `count` is the amount in one row and `times` the number of equal rows: chip 5043
            // gets one row of 8 chips, while hat 20017 gets ten rows of one hat.
            for (int id = rows.first; id <= rows.last; id += rows.step) {
                tier.insert(tier.end(), rows.times, {rows.type, id, rows.count});
            }
        }
        return tiers;
    }();
    return table;
}

int lotteryTier(DrawKind kind, int roll) {
    const auto thresholds = termsOf(kind).thresholds;
    // Finds the first threshold that is not below the roll. With {0, 30, 90, 98, 100}, a 30 gives
    // tier 1, a 31 tier 2 and a 99 tier 4; tier 0 cannot come up, since rolls start at 1. With
    // {50, 75, 100, 100, 100}, a 100 stops at tier 2, so the two tiers above it are out of reach.
    // A roll over 100 would give an index past the last tier.
    return static_cast<int>(std::ranges::lower_bound(thresholds, roll) - thresholds.begin());
}

std::vector<Prize> buyDraw(DrawKind kind) {
    const DrawTerms terms = termsOf(kind);
    // Must be created before the payment and live until the last grant, so that both belong to the
    // same save.
    const SaveBatch batch;
    if (!gameData().spend(terms.currency, terms.price)) return {};
    if (terms.currency == Currency::Gold) {
        analytics().use("jinbi", terms.price, 0);
    } else {
        analytics().buy("choujiang", terms.draws, terms.price);
    }

    std::vector<Prize> prizes;
    // The goods are granted from the very prize that was stored, so the list returned matches what
    // the player received.
    for (int draw = 0; draw < terms.draws; ++draw) ownedGoods().grant(prizes.emplace_back(rollPrize(kind)).goods);
    return prizes;
}

Prize takeTutorialDraw() {
    // Puts the new tutorial step and the badges into the same save.
    const SaveBatch batch;
    saveTutorialStep(TutorialStep::TakeLotteryPrize, TutorialStep::LeaveLottery);
    ownedGoods().grant(kTutorialPrize.goods);
    return kTutorialPrize;
}

}  // namespace velmora
