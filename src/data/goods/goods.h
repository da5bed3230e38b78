#pragma once

#include <string>

#include "data/catalogue/records.h"

namespace velmora {

struct EquipEntry;
struct StackEntry;

/// Something that the player owns: a catalogue record joined to its entry in the save.
template <class Record>
class Goods {
public:
    using RecordType = Record;

    const Record& record() const { return *record_; }
    int getID() const { return record_->id; }

protected:
    explicit Goods(const Record& record) : record_(&record) {}

private:
    const Record* record_;
};

/// All that the player has of one item, gem or fragment. OwnedGoods changes the count.
template <class Record>
class Stack : public Goods<Record> {
public:
    Stack(const Record& record, const StackEntry& entry) : Goods<Record>(record), entry_(&entry) {}

    int getNum() const;

private:
    const StackEntry* entry_;
};

using Item = Stack<ItemBase>;
using Chip = Stack<ChipBase>;

/// A stack of gems, whose count includes those in the heroes' sockets.
class Gem : public Stack<GemBase> {
public:
    using Stack::Stack;

    /// How many are not socketed.
    int spare() const;
    const Attributes& attributes() const { return record().attributes; }
    int getCapacity(HeroId hero) const { return attributes().getCapacity(hero); }
};

/// One piece of equipment, told from others of its kind by its mark.
class Equip : public Goods<EquipBase> {
public:
    Equip(const EquipBase& record, EquipEntry& entry) : Goods(record), entry_(&entry) {}

    int getMarkID() const;
    int getNum() const;
    /// False while a hero wears it.
    bool isInBag() const;

    /// The strengthening level.
    int getLv() const;
    /// Stops at kMaxEquipLevel, and saves. Does not recompute the wearer.
    void setLv(int level);
    Attributes attributes() const { return attributesAt(getLv()); }
    Attributes attributesAt(int level) const;
    int getCapacity(HeroId hero) const { return attributes().getCapacity(hero); }

    EquipEffect getEffectID() const;
    int getEffectValue() const;
    /// Empty for a piece without an effect.
    std::string getEffectDisc() const;

private:
    EquipEntry* entry_;
};

}  // namespace velmora
