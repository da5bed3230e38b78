/*
 * Turns a hero's record and build into the final figures. Sums adds up what equipment, effects,
 * gems and passive skills give, and computeHeroStats() runs the steps over it. The order matters:
 * attack and the secondary attributes are derived from the capped primaries, and the capacity
 * reads the primaries and damage percentages last. Nothing is kept between calls, so a changed
 * build needs a new computation.
 */
#include "data/attributes/hero_stats.h"

#include <algorithm>
#include <cmath>

#include "data/attributes/skill.h"
#include "data/goods/goods.h"

// The precision and the order of each sum are part of the rules: another rounding gives other numbers.

namespace velmora {
namespace {

constexpr int kMaxAttribute = 9999;
constexpr int kMaxDamagePercent = 999;
constexpr int kMaxAttack = 99999;
constexpr int kMaxHp = 99999;
constexpr int kMaxMp = 999;
constexpr int kMaxChance = 100;
constexpr int kMaxCritAdd = 150;

constexpr int kBaseDamagePercent = 100;
constexpr int kBaseCrit = 15;
constexpr int kBaseCritAdd = 50;
constexpr double kGainPerBadgeLevel = 20;

// Clamps before it converts, so a huge sum cannot overflow the int. The fraction is dropped, not
// rounded: 120.9 gives 120, and a negative sum gives 0.
int capped(double value, int cap) {
    return static_cast<int>(std::clamp<double>(value, 0, cap));
}

/// Adds up what the parts of a build give.
class Sums {
public:
    // Takes each piece's attributes once, as equipment() goes through them for one attribute after
    // another. No piece may be null, and the build must outlive this object, which keeps a
    // reference to it.
    explicit Sums(const HeroBuild& build) : build_(build) {
        for (const Equip* piece : build.equipment) worn_.push_back(piece->attributes());
    }

    int equipment(int Attributes::*attribute) const {
        int sum = 0;
        for (const Attributes& piece : worn_) sum += piece.*attribute;
        return sum;
    }

    int effects(EquipEffect effect) const {
        int sum = 0;
        // The same effect on two pieces adds up, and pieces with another effect count as 0.
        for (const Equip* piece : build_.equipment) sum += piece->getEffectID() == effect ? piece->getEffectValue() : 0;
        return sum;
    }

    int gems(int Attributes::*attribute) const {
        int sum = 0;
        for (const GemBase* gem : build_.gems) sum += gem->attributes.*attribute;
        return sum;
    }

    int passives(int PassiveBonus::*bonus) const {
        int sum = 0;
        // The first kButtonSkillCount skills are left out, so the order of build.skills matters.
        for (std::size_t i = kButtonSkillCount; i < build_.skills.size(); ++i) {
            const Skill& skill = *build_.skills[i];
            // A passive counts from the very level at which it becomes usable.
            if (build_.level >= skill.record().useLevel) sum += skill.passiveBonus().*bonus;
        }
        return sum;
    }

private:
    const HeroBuild& build_;
    std::vector<Attributes> worn_;
};

// Names the places where one primary attribute gets its parts, so that one loop can compute all
// four.
struct Primary {
    int Attributes::*attribute;
    int HeroBase::*initial;
    double HeroBase::*growth;
    EquipEffect effect;
    int PassiveBonus::*passive;
};

constexpr std::array<Primary, 4> kPrimaries{{
    {&Attributes::pow, &HeroBase::initPow, &HeroBase::powGrow, EquipEffect::Pow, &PassiveBonus::pow},
    {&Attributes::dex, &HeroBase::initDex, &HeroBase::dexGrow, EquipEffect::Dex, &PassiveBonus::dex},
    {&Attributes::wis, &HeroBase::initWis, &HeroBase::wisGrow, EquipEffect::Wis, &PassiveBonus::wis},
    {&Attributes::luk, &HeroBase::initLuk, &HeroBase::lukGrow, EquipEffect::Luk, &PassiveBonus::luk},
}};

void computePrimaries(const HeroBase& hero, const HeroBuild& build, const Sums& sums, HeroStats& stats) {
    for (const Primary& each : kPrimaries) {
        // An initial 10 with growth 1.5, level 20 and star level 2 gives 10 + 20 * 1.5 * 2 = 70.
        const double natural = hero.*each.initial + build.level * hero.*each.growth * build.starLevel;
        // The fraction of the natural value is kept until the whole sum is made, and dropped once.
        // Each badge level adds 20 to all four attributes.
        stats.*each.attribute =
            capped(natural + sums.equipment(each.attribute) + sums.effects(each.effect) + sums.passives(each.passive) +
                       sums.gems(each.attribute) + kGainPerBadgeLevel * build.badgeLevel,
                   kMaxAttribute);
    }
}

void computeOffence(const Sums& sums, HeroStats& stats) {
    const auto percent = [&](int Attributes::*attribute, EquipEffect effect, int PassiveBonus::*passive) {
        // The sources add to each other and do not multiply: 30 from equipment and 20 from gems
        // make 150 percent.
        const int extra =
            sums.equipment(attribute) + sums.effects(effect) + sums.gems(attribute) + sums.passives(passive);
        return saturate(kBaseDamagePercent + extra, kMaxDamagePercent);
    };
    stats.dmg = percent(&Attributes::dmg, EquipEffect::Dmg, &PassiveBonus::dmg);
    stats.mDmg = percent(&Attributes::mDmg, EquipEffect::MDmg, &PassiveBonus::mDmg);
    // Multiplies before dividing, to lose as little as possible: pow 100 and dex 50 at 150 percent
    // give 450 * 150 / 100 = 675. Even with both attributes at 9999 and 999 percent, the product
    // is under 50 million and fits an int.
    stats.atk = saturate((4 * stats.pow + stats.dex) * stats.dmg / 100, kMaxAttack);
    stats.mAtk = saturate((4 * stats.wis + stats.luk) * stats.mDmg / 100, kMaxAttack);

    stats.crit = saturate(kBaseCrit + sums.passives(&PassiveBonus::crit), kMaxChance);
    // Starts from 50 and has a cap of its own, 150, unlike the chances around it, which stop at
    // 100.
    stats.critAdd = saturate(
        kBaseCritAdd + sums.effects(EquipEffect::CritDamage) + sums.passives(&PassiveBonus::critAdd), kMaxCritAdd);
    stats.ignore = saturate(sums.passives(&PassiveBonus::ignore), kMaxChance);
    stats.armor = saturate(sums.passives(&PassiveBonus::armor), kMaxChance);
}

void computeSecondaries(const Sums& sums, HeroStats& stats) {
    // Unlike the primaries, these take nothing from effects or passives directly.
    const auto set = [&](int Attributes::*attribute, float natural) {
        stats.*attribute = capped(natural + sums.equipment(attribute) + sums.gems(attribute), kMaxAttribute);
    };
    // These already include equipment, gems and the rest, so a piece that gives pow raises def as
    // well. With pow 100, dex 50, wis 20 and luk 10, def starts at 120 + 25 + 8 + 5 = 158.
    const float pow = stats.pow, dex = stats.dex, wis = stats.wis, luk = stats.luk;
    set(&Attributes::def, 1.2f * pow + 0.5f * dex + 0.4f * wis + 0.5f * luk);
    set(&Attributes::mDef, 0.4f * pow + 0.5f * dex + 1.2f * wis + 0.5f * luk);
    set(&Attributes::hit, 1.2f * dex + luk);
    set(&Attributes::mHit, 1.2f * luk + wis);
    set(&Attributes::avd, 2.0f * luk + dex);
    set(&Attributes::mAvd, 2.0f * luk + wis);
}

void computePools(const HeroBase& hero, const HeroBuild& build, const Sums& sums, HeroStats& stats) {
    // The factor is 1 at star level 1 and grows by a fifth with each further star. With 500 at
    // first, growth 30, level 10 and star level 3, that is 500 + 300 * 1.4, or about 920.
    const float natural = hero.initHp + 1LL * build.level * hero.hpGrow * (0.2f * build.starLevel + 0.8f);
    stats.maxHp = capped(natural + sums.effects(EquipEffect::MaxHp) + sums.passives(&PassiveBonus::maxHp), kMaxHp);
    // Neither level nor stars enter here.
    stats.maxMp =
        saturate(hero.initMp + sums.effects(EquipEffect::MaxMp) + sums.passives(&PassiveBonus::maxMp), kMaxMp);
}

}  // namespace

HeroStats computeHeroStats(const HeroBase& hero, const HeroBuild& build) {
    const Sums sums(build);
    HeroStats stats;
    computePrimaries(hero, build, sums, stats);
    computeOffence(sums, stats);
    computeSecondaries(sums, stats);
    computePools(hero, build, sums, stats);
    // Comes last, as it reads the finished attributes. The record's id is cast directly, so it
    // must be a value of HeroId.
    stats.capacity = computeCapacity(static_cast<HeroId>(hero.id), build, stats);
    return stats;
}

int computeCapacity(HeroId hero, const HeroBuild& build, const Attributes& attributes) {
    int skillLevels = 0;
    // Every skill counts, even a passive whose useLevel is not yet reached.
    for (const Skill* skill : build.skills) skillLevels += skill->getLv();
    // Whole fives only, so the squared part rises in jumps: level 24 gives 2 * 4 * 4 = 32, level
    // 25 gives 2 * 5 * 5 = 50.
    const int tier = build.level / 5;
    const int training = 120 + 15 * build.level + 2 * tier * tier + 2 * skillLevels;

    const bool warrior = hero == HeroId::Warrior;
    // Roots flatten high attributes: dex going from 100 to 400 adds only 3 * (20 - 10) = 30, while
    // each damage percent adds 3. The heroes swap the weights of pow and wis, and each counts only
    // its own kind of damage.
    return capped(training + (warrior ? 2 : 1) * std::sqrt(attributes.pow) + 3 * std::sqrt(attributes.dex) +
                      (warrior ? 1 : 2) * std::sqrt(attributes.wis) + 4 * std::sqrt(attributes.luk) +
                      3 * (warrior ? attributes.dmg : attributes.mDmg) + 50 * build.starLevel,
                  kMaxAttribute);
}

}  // namespace velmora
