/*
 * Works out what strengthening and skill levels cost, and takes payment. Both prices pass through
 * saturate to fit an int. A payment is reported only after the balance has covered it.
 */
#include "inventory/rules/prices.h"

#include "data/game_data.h"
#include "data/goods/goods.h"
#include "data/services.h"

namespace velmora {
namespace {

/// Up to this product of use level and strengthening level, gold pays.
constexpr int kGoldStrengthenLimit = 180;

/// The levels above `above` cost `base`, and `step` times the multiplier for each level past `countedFrom`.
struct SkillTier {
    int above;
    Currency currency;
    int base;
    int step;
    int countedFrom;
};

// Must stay in ascending order of `above`, since skillPrice keeps the last tier that matches.
constexpr std::array kSkillTiers{
    SkillTier{0, Currency::Gold, 0, 500, 0},
    SkillTier{20, Currency::Gold, 10'000, 1000, 20},
    SkillTier{30, Currency::Gold, 20'000, 2000, 30},
    SkillTier{40, Currency::Diamond, 20, 5, 39},
};

}  // namespace

Price strengthenPrice(int useLevel, int level, int sell) {
    // Capping the product to an int first keeps its square within 64 bits.
    const long long excess = saturate(1LL * useLevel * level) - kGoldStrengthenLimit;
    // A product of 180 still costs gold; 200 gives an excess of 20, and so 400 / 400 + 6 = 7
    // diamonds.
    if (excess > 0) return {Currency::Diamond, saturate(excess * excess / 400 + 6)};
    // Level 3 with a sell value of 100 costs 100 * (16 / 2 + 1) = 900 gold.
    return {Currency::Gold, saturate(1LL * sell * ((level + 1) * (level + 1) / 2 + 1))};
}

Price strengthenPrice(const Equip& piece) {
    return strengthenPrice(piece.record().useLevel, piece.getLv(), piece.record().sell);
}

Price skillPrice(int level, int multiplier) {
    SkillTier tier = kSkillTiers.front();
    for (const SkillTier& higher : kSkillTiers) tier = level > higher.above ? higher : tier;
    // With multiplier 1, level 40 costs 20000 + 10 * 2000 = 40000 gold, and level 41 costs 20 + 2
    // * 5 = 30 diamonds.
    return {tier.currency, saturate(tier.base + 1LL * multiplier * (level - tier.countedFrom) * tier.step)};
}

Price skillPrice(const Skill& skill) {
    return skillPrice(skill.getLv(), skill.record().upGrade);
}

bool canAfford(const Price& price) {
    return gameData().balance(price.currency) >= price.amount;
}

void reportPayment(const Price& price, std::string_view item, int count) {
    // Gold is reported as a currency used up, without `item` or `count`; diamonds count as a
    // purchase of that item.
    if (price.currency == Currency::Gold) {
        analytics().use("jinbi", price.amount, 0);
    } else {
        analytics().buy(item, count, price.amount);
    }
}

bool pay(const Price& price, std::string_view item) {
    if (!gameData().spend(price.currency, price.amount)) return false;
    reportPayment(price, item);
    return true;
}

}  // namespace velmora
