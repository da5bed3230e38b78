/*
 * Derives a skill's passive bonus and its description from the catalogue record and a level. The
 * current level lives in the SkillEntry that the skill points to, so getLv() sees every change
 * made there. passiveBonus() uses that level, while getDisc() takes one as an argument and can
 * thus describe a level not yet reached.
 */
#include "data/attributes/skill.h"

#include <algorithm>

#include "data/catalogue/placeholder.h"
#include "data/save/data_base.h"

namespace velmora {
namespace {

/// The numbers for the "#" and the "$" of a description.
struct Figures {
    // `second` stays empty for a description with one number, and getDisc() then leaves any "$"
    // alone.
    int first = 0;
    std::optional<int> second;
};

// The skill's id decides which figures its text shows; ids not listed show their damage. With
// `dmgMod` 120 and `modGrow` 10, level 3 shows 150.
Figures describe(const SkillBase& skill, int level) {
    const Attributes& gives = skill.attributes;
    const int damage = skill.dmgMod + level * skill.modGrow;
    const int special = skill.value1 + level * skill.value2;
    switch (skill.id) {
        case 110005: return {damage, skill.value1};
        case 110006: return {special, skill.value3};
        case 110007: return {level * gives.hit, level * skill.crit};
        case 110008: return {level * gives.pow, level * gives.dex};
        case 110009: return {level * skill.armor};
        case 110010: return {level * skill.ignore};
        case 110011: return {level * skill.armor, level * skill.ignore};
        case 120007: return {level * gives.mDmg};
        case 120008: return {level * gives.wis};
        case 120009: return {level * skill.maxMp};
        case 120010: return {level * skill.crit, level * skill.ignore};
        case 120011: return {level * skill.critAdd};
        case 110012:
        case 120012: return {special};
        default: return {damage};
    }
}

}  // namespace

int Skill::getLv() const {
    return entry_->level;
}

void Skill::setLv(int level) {
    // A level above the maximum is cut to it, without an error.
    entry_->level = std::min(level, record_->maxLevel);
    dataBase().upDataDB();
}

PassiveBonus Skill::passiveBonus() const {
    const SkillBase& skill = *record_;
    const int level = getLv();
    // HP, physical damage and luck do not grow with the level.
    return {.maxHp = skill.maxHp,
            .maxMp = level * skill.maxMp,
            .dmg = skill.attributes.dmg,
            .mDmg = level * skill.attributes.mDmg,
            .pow = level * skill.attributes.pow,
            .dex = level * skill.attributes.dex,
            .wis = level * skill.attributes.wis,
            .luk = skill.attributes.luk,
            .crit = level * skill.crit,
            .critAdd = level * skill.critAdd,
            .ignore = level * skill.ignore,
            .armor = level * skill.armor};
}

std::string Skill::getDisc(int level) const {
    const auto [first, second] = describe(*record_, level);
    const std::string text = fillPlaceholder(record_->disc, '#', first);
    return second ? fillPlaceholder(text, '$', *second) : text;
}

}  // namespace velmora
