/*
 * Builds the state of a new game and answers questions about ownership that span the equipment
 * list and both heroes. A worn piece is identified by its id and mark together, so marks must
 * differ among pieces of one id.
 */
#include "data/save/save_data.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace velmora {
namespace {

struct StartingKit {
    int weaponId;
    int firstSkillId;
};
constexpr std::array<StartingKit, kHeroIds.size()> kStartingKits{{{10001, 110001}, {11001, 120001}}};

}  // namespace

SaveData::SaveData() : dayOfYear(localTime().dayOfYear) {
    for (HeroId id : kHeroIds) {
        const StartingKit& kit = kStartingKits[indexOf(id)];
        HeroSave& hero = heroes[indexOf(id)];
        // The entry's mark defaults to 0, matching the mark put in the slot below; otherwise
        // `wears` would not find the weapon.
        equipment.emplace_back(EquipEntry{.id = kit.weaponId});
        hero.equipIds[indexOf(EquipSlot::Weapon)] = kit.weaponId;
        hero.equipMarkIds[indexOf(EquipSlot::Weapon)] = 0;
        for (int skill = 0; skill < kSkillCount; ++skill) hero.skills.push_back({.id = kit.firstSkillId + skill});
    }
    stage({})->open = true;
}

StageEntry* SaveData::stage(const StageId& id) {
    const bool onMap = id.area >= 1 && id.area <= kAreaCount && id.stage >= 1 && id.stage <= kStagesPerArea &&
                       indexOf(id.difficulty) < kDifficulties.size();
    // Areas and stages count from 1, the arrays from 0.
    return onMap ? &stages[id.area - 1][indexOf(id.difficulty)][id.stage - 1] : nullptr;
}

bool SaveData::isWorn(const EquipEntry& piece) const {
    return std::ranges::any_of(heroes, [&](const HeroSave& hero) {
        return std::ranges::any_of(kEquipSlots, [&](EquipSlot slot) { return hero.wears(piece, indexOf(slot)); });
    });
}

int SaveData::freshMark(int equipId) const {
    int mark = 1;
    for (const auto& piece : equipment) {
        // Marks 0 and 3 give 5, above both; with no such piece the result is 1.
        if (piece && piece->id == equipId) mark = std::max(mark, piece->markId + 2);
    }
    return mark;
}

int SaveData::socketed(int gemId) const {
    int count = 0;
    for (const HeroSave& hero : heroes) count += static_cast<int>(std::ranges::count(hero.gemIds, gemId));
    return count;
}

}  // namespace velmora
