/*
 * Reads and changes owned goods through the save entries they point to, so no count or level is
 * cached here. Attributes are worked out anew from the record and the level on each call.
 */
#include "data/goods/goods.h"

#include <cmath>

#include "data/goods/equip_effect.h"
#include "data/save/data_base.h"

namespace velmora {
namespace {

constexpr int kDamagePerLevel = 3;

/// The share that an attribute gains on leaving strengthening level `level`.
float getGrowthRate(int level) {
    return level <= 6 ? 0.1f : level <= 8 ? 0.2f : 0.3f;
}

}  // namespace

template <class Record>
int Stack<Record>::getNum() const {
    return entry_->count;
}

// The template's body is in this source, so each record type in use needs its instantiation here
// to link.
template class Stack<ItemBase>;
template class Stack<GemBase>;
template class Stack<ChipBase>;

int Gem::spare() const {
    return getNum() - saveData().socketed(getID());
}

int Equip::getMarkID() const {
    return entry_->markId;
}

int Equip::getNum() const {
    return entry_->count;
}

bool Equip::isInBag() const {
    return !saveData().isWorn(*entry_);
}

int Equip::getLv() const {
    return entry_->level;
}

void Equip::setLv(int level) {
    entry_->level = saturate(level, kMaxEquipLevel);
    dataBase().upDataDB();
}

Attributes Equip::attributesAt(int level) const {
    const Attributes& base = record().attributes;
    Attributes grown = base;
    for (const AttributeField& field : kAttributeFields) {
        int& value = grown.*field.member;
        // Each step compounds on the last and rounds up: 15 at level 2 goes 15, 17, 19. A value of
        // 0 stays 0.
        for (int step = 0; step < level; ++step) value += static_cast<int>(std::ceil(value * getGrowthRate(step)));
    }
    // Damage drops any compounded result and grows in a straight line from the record: 20 at level
    // 5 gives 35.
    grown.dmg = base.dmg + kDamagePerLevel * level;
    grown.mDmg = base.mDmg + kDamagePerLevel * level;
    return grown;
}

EquipEffect Equip::getEffectID() const {
    // A fixed effect is read from the record; only a rolled one depends on the entry.
    return record().effect == EquipEffect::Rolled ? static_cast<EquipEffect>(entry_->effectId) : record().effect;
}

int Equip::getEffectValue() const {
    return entry_->effectValue;
}

std::string Equip::getEffectDisc() const {
    return describeEffect({static_cast<EquipEffect>(entry_->effectId), entry_->effectValue});
}

}  // namespace velmora
