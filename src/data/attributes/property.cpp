/*
 * Turns one hero's saved progress into battle attributes, and changes that progress on request.
 * Progress is read and written straight in the save through saved(), while `stats_`, HP, MP and
 * the recovery rates are a cache that updateHeroProperty() fills from the record and build().
 * heroPropertyInit() has to run first, since a recompute dereferences `record_`. A change of
 * level, equipment or gems leaves the cache as it was until the next recompute; only
 * updateStarLevel() does that by itself.
 */
#include "data/attributes/property.h"

#include "data/catalogue/catalogue.h"
#include "data/game_data.h"
#include "data/goods/owned_goods.h"
#include "data/save/data_base.h"
#include "data/save/save_batch.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

// Indexed by star level minus one: a hero at star 3 pays the third entry, 50.
constexpr std::array<int, kMaxStarLevel> kBadgesByStar{10, 20, 50, 80, 50};
// Points per tick, not a share of the maximum like the constants below.
constexpr int kNaturalRecovery = 2;
constexpr double kPotionShare = 0.5;
constexpr double kOrbShare = 0.03;
constexpr double kBoostShare = 0.3;
constexpr double kBoostedHpRecovery = 0.03;
constexpr double kBoostedMpRecovery = 0.05;

// The cast drops the fraction, so a small maximum can yield nothing: 3 % of 30 is 0.9 and gives 0.
int shareOf(int whole, double share) {
    return static_cast<int>(whole * share);
}

// Works on the value as it stands, so repeated boosts compound: 200 becomes 260, then 338.
void raiseByBoost(int& value) {
    value = static_cast<int>(value + value * kBoostShare);
}

int imageOf(const Equip* piece) {
    return piece ? piece->record().imageId : -1;
}

}  // namespace

void Property::heroPropertyInit() {
    record_ = catalogue<HeroBase>().find(static_cast<int>(id_));
}

void Property::updateHeroProperty() {
    // Replacing the whole of `stats_` is what ends the attack and defence boosts. It comes before
    // the refill, which needs the new maxima.
    stats_ = computeHeroStats(*record_, build());
    hp_ = stats_.maxHp;
    mp_ = stats_.maxMp;
    hpRecover_ = mpRecover_ = kNaturalRecovery;
}

int Property::getCapacity() const {
    return computeCapacity(id_, build(), stats_);
}

// Compares the cached attributes with those of the same build one level lower, so equipment, gems
// and star level are equal on both sides. Fields other than the listed attributes and `maxHp` stay
// 0.
HeroStats Property::levelUpGains() const {
    HeroBuild earlier = build();
    --earlier.level;
    const HeroStats before = computeHeroStats(*record_, earlier);

    HeroStats gains;
    for (const AttributeField& field : kAttributeFields)
        gains.*field.member = stats_.*field.member - before.*field.member;
    gains.maxHp = stats_.maxHp - before.maxHp;
    return gains;
}

// The reference leads into the shared save, so even const methods can write through it; setters
// follow up with upDataDB().
HeroSave& Property::saved() const {
    return saveData().heroes[indexOf(id_)];
}

HeroBuild Property::build() const {
    HeroBuild build{.level = saved().level, .starLevel = saved().starLevel, .badgeLevel = saved().badgeLevel};
    for (EquipSlot slot : kEquipSlots) {
        // Empty slots are skipped, so a position in the list does not tell the slot.
        if (const Equip* piece = getEquip(slot)) build.equipment.push_back(piece);
    }
    for (int slot = 0; slot < kGemSlotCount; ++slot) {
        if (const Gem* gem = getGem(slot)) build.gems.push_back(&gem->record());
    }
    for (const Skill& skill : gameData().skills(id_)) build.skills.push_back(&skill);
    return build;
}

Equip* Property::getEquip(EquipSlot slot) const {
    return ownedGoods().findEquip(saved().equipIds.at(indexOf(slot)), saved().equipMarkIds.at(indexOf(slot)));
}

Gem* Property::getGem(int slot) const {
    return ownedGoods().findGem(saved().gemIds.at(slot));
}

bool Property::updateEquip(EquipSlot slot, Equip* piece) {
    // The piece already in this slot is let through, as it need not be in the bag.
    if (piece && piece != getEquip(slot) && !piece->isInBag()) return false;
    // Id and mark identify a piece together, and getEquip() looks it up by both, so they must
    // change as a pair.
    saved().equipIds.at(indexOf(slot)) = piece ? piece->getID() : kEmptySlot;
    saved().equipMarkIds.at(indexOf(slot)) = piece ? piece->getMarkID() : kEmptySlot;
    dataBase().upDataDB();
    return true;
}

bool Property::updateGem(int slot, const Gem* gem) {
    if (gem && gem != getGem(slot) && gem->spare() < 1) return false;
    saved().gemIds.at(slot) = gem ? gem->getID() : kEmptySlot;
    dataBase().upDataDB();
    return true;
}

int Property::getCurrentWeaponImageID() const {
    return imageOf(getEquip(EquipSlot::Weapon));
}

int Property::getCurrentHatImageID() const {
    return imageOf(getEquip(EquipSlot::Hat));
}

int Property::getCurrentLevel() const {
    return saved().level;
}

int Property::getCurrentExp() const {
    return saved().exp;
}

void Property::setCurrentExp(int exp) {
    saved().exp = saturate(exp);
    if (isLevelUp()) logDebug("升级");
    dataBase().upDataDB();
}

void Property::updateLevel() {
    if (saved().level >= kMaxLevel) return;
    ++saved().level;
    saved().exp = 0;
    updateCurrentSkillPoints(1);
}

// Carries the surplus from level to level. From level 1 with no experience, 300 more pays 109 and
// then 136, leaving 55 at level 3, which asks for 181.
void Property::updateExp(int exp) {
    const SaveBatch batch;
    long long total = 0LL + getCurrentExp() + saturate(exp);
    while (total >= getUpgradeExp() && getCurrentLevel() < kMaxLevel) {
        // Must precede updateLevel(), which changes the price that getUpgradeExp() returns.
        total -= getUpgradeExp();
        updateLevel();
        // Reaching the last level fills its bar for good.
        if (getCurrentLevel() == kMaxLevel) total = getUpgradeExp();
    }
    // updateLevel() has set the experience to 0, so the remainder is written only now.
    saved().exp = saturate(total, getUpgradeExp());
}

int Property::getCurrentSkillPoints() const {
    return saved().skillPoints;
}

void Property::updateCurrentSkillPoints(int delta) {
    // Multiplying by 1LL widens the sum, which therefore cannot overflow before it is bounded.
    saved().skillPoints = saturate(1LL * saved().skillPoints + delta, kMaxSkillPoints);
    dataBase().upDataDB();
}

int Property::getCurrentStarLevel() const {
    return saved().starLevel;
}

int Property::getCurrentBadgeLevel() const {
    return saved().badgeLevel;
}

int Property::getCurrentUpgradeBadge() const {
    return kBadgesByStar[saved().starLevel - 1];
}

bool Property::isMaxStarLevel() const {
    return saved().starLevel == kMaxStarLevel && saved().badgeLevel >= 1;
}

void Property::updateStarLevel() {
    // Picks the counter before raising it: below the top star the star level, at the top the badge
    // level.
    int& raised = saved().starLevel < kMaxStarLevel ? saved().starLevel : saved().badgeLevel;
    raised = saturate(raised + 1);
    updateHeroProperty();
    dataBase().upDataDB();
    logDebug("currentStarLevel === {}, currentBadgeLevel === {}", saved().starLevel, saved().badgeLevel);
}

void Property::initHp() {
    // Takes only the maximum from the fresh result, so boosts to other attributes survive.
    hp_ = stats_.maxHp = computeHeroStats(*record_, build()).maxHp;
}

void Property::initMp() {
    mp_ = stats_.maxMp = computeHeroStats(*record_, build()).maxMp;
}

void Property::addHp(int amount) {
    hp_ = saturate(1LL * hp_ + amount, stats_.maxHp);
}

void Property::addMp(int amount) {
    mp_ = saturate(1LL * mp_ + amount, stats_.maxMp);
}

void Property::subHp(int amount) {
    hp_ = saturate(1LL * hp_ - amount, stats_.maxHp);
}

void Property::subMp(int amount) {
    mp_ = saturate(1LL * mp_ - amount, stats_.maxMp);
}

void Property::addHpByItem() {
    addHp(shareOf(stats_.maxHp, kPotionShare));
}

void Property::addMpByItem() {
    addMp(shareOf(stats_.maxMp, kPotionShare));
}

void Property::addHpByPoint() {
    addHp(shareOf(stats_.maxHp, kOrbShare));
}

void Property::addMpByPoint() {
    addMp(shareOf(stats_.maxMp, kOrbShare));
}

void Property::boost(BattleItem item) {
    // The warrior's boosts go to the physical attributes, any other hero's to the magical ones.
    const bool warrior = id_ == HeroId::Warrior;
    switch (item) {
        case BattleItem::Attack: raiseByBoost(warrior ? stats_.atk : stats_.mAtk); break;
        case BattleItem::Defence: raiseByBoost(warrior ? stats_.def : stats_.mDef); break;
        // Sets the rate instead of raising it, so a second use adds nothing: a maximum of 1000
        // gives 30 per tick.
        case BattleItem::Life: hpRecover_ = shareOf(stats_.maxHp, kBoostedHpRecovery); break;
        case BattleItem::Mana: mpRecover_ = shareOf(stats_.maxMp, kBoostedMpRecovery); break;
        case BattleItem::Experience:
        case BattleItem::Gold: break;
    }
}

}  // namespace velmora
