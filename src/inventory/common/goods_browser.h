#pragma once

#include <optional>
#include <vector>

#include "data/ui/game_ui.h"
#include "data/ui/window.h"
#include "inventory/rules/belonging.h"

namespace velmora {

/// A window with four tabs over a grid of goods, and the details of the selected ones beside it.
class GoodsBrowser : public Window {
protected:
    GoodsBrowser(std::string_view layoutFile, WindowOptions options);

    /// What the tab lists, in order. Goods with none to spare are left out afterwards.
    virtual std::vector<Belonging> listTab(int tab) = 0;
    /// A filled-in layout with its buttons bound.
    virtual Ref<Widget> makeDetails(const Belonging& goods) = 0;
    virtual std::string_view highlightImage(const Belonging& /*goods*/) const { return "u0191.png"; }
    virtual void decorate(Node& /*cell*/, const Belonging& /*goods*/) {}

    /// Starts at the top, with nothing selected.
    void showTab(int tab);
    int currentTab() const { return tab_; }
    /// Catches up with the goods. The selection stays for as long as any of it is left.
    void refresh();
    /// `refresh`, for a dialog to call.
    std::function<void()> refresher();
    void openSellDialog(UiTag tag, const Belonging& goods);

private:
    void fillGrid();
    Ref<Widget> makeCell(const Belonging& goods);
    void select(std::optional<Belonging> goods);

    int tab_ = 0;
    std::optional<Belonging> selected_;
    Weak<Node> highlight_;
    Weak<Widget> details_;
};

}  // namespace velmora
