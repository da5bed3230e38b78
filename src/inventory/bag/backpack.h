#pragma once

#include "inventory/common/goods_browser.h"

namespace velmora {

/// The bag: the equipment, items and gems that nobody wears, to look at, sell and strengthen.
class Backpack : public GoodsBrowser {
public:
    Backpack();

protected:
    std::vector<Belonging> listTab(int tab) override;
    Ref<Widget> makeDetails(const Belonging& goods) override;

private:
    Ref<Widget> makeSheet(std::string_view layoutFile, const Belonging& goods, int count);
    Ref<Widget> makeEquipDetails(const Belonging& piece);
    Ref<Widget> makeItemDetails(const Belonging& item);
};

}  // namespace velmora
