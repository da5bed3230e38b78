#pragma once

#include <array>
#include <vector>

#include "data/types.h"

namespace velmora {

enum class DrawKind { Single, TenForDiamonds, TenForGold };

inline constexpr int kLotteryTiers = 5;
inline constexpr int kTenDraws = 10;

struct DrawTerms {
    Currency currency;
    int price;
    int draws;
    /// Rising percentages: a roll from 1 to 100 falls into the first tier that reaches it.
    std::array<int, kLotteryTiers> thresholds;
};

constexpr DrawTerms termsOf(DrawKind kind) {
    constexpr std::array<DrawTerms, 3> kTerms{{
        {Currency::Diamond, 200, 1, {0, 30, 90, 98, 100}},
        {Currency::Diamond, 1880, kTenDraws, {0, 20, 85, 95, 100}},
        {Currency::Gold, 80'000, kTenDraws, {50, 75, 100, 100, 100}},
    }};
    return kTerms[indexOf(kind)];
}

struct Prize {
    GoodsAmount goods;
    int grade = 0;  ///< Its tier, whatever the goods' record says.

    /// Worth a panel of its own among ten.
    bool isRare() const { return grade > 2; }
};

/// The rows of the reward table, tier by tier. Within a tier each row is as likely as any other.
const std::array<std::vector<GoodsAmount>, kLotteryTiers>& lotteryRewardTable();
int lotteryTier(DrawKind kind, int roll);

/// Pays, rolls and grants in one save, so that quitting before the reveal loses nothing. Empty when the purse is short.
std::vector<Prize> buyDraw(DrawKind kind);
/// The tutorial's free draw, which always gives the badges for the first star.
Prize takeTutorialDraw();

}  // namespace velmora
