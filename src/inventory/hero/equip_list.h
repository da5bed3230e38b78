#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/ui/window.h"
#include "inventory/rules/loadout.h"

namespace velmora {

/// Lists what fits one of the hero's slots, to wear it or to strengthen it.
class EquipList : public Window {
public:
    /// `onChanged` follows whatever changes the hero, also in the strengthen window that outlasts the list.
    EquipList(Slot slot, std::function<void()> onChanged);

    /// Null in a list of gems, and in an empty one.
    Widget* strengthenButton();

private:
    void fillEntry(Node& entry, const Belonging& goods);
    void select(const Belonging& goods);
    void use();
    void openStrengthen();

    Slot slot_;
    std::function<void()> onChanged_;
    std::optional<Belonging> selected_;
};

}  // namespace velmora
