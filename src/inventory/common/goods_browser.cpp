/*
 * Keeps a tabbed grid and a details sheet in step with the player's goods. Both showTab and
 * refresh rebuild the cells from listTab and then go through `select`, which puts the highlight
 * and the details back. The constructor only binds the tabs, so a derived class has to call
 * showTab once its own layout is ready.
 */
#include "inventory/common/goods_browser.h"

#include "data/ui/goods_icon.h"
#include "inventory/common/dialogs.h"
#include "inventory/common/goods_sheet.h"
#include "inventory/common/sell_dialog.h"

namespace velmora {
namespace {

constexpr int kTabCount = 4;
constexpr int kFirstTabHighlight = 2;
constexpr std::string_view kGrid = "ListView_0";

constexpr std::size_t kColumns = 4;
constexpr std::size_t kLeastRows = 4;
constexpr float kRowHeight = 82;
constexpr float kCellScale = 1.2f;
constexpr Vec2 kCountCorner{58, 13};
constexpr Vec2 kDetailsEntry{-120, 0};

void addCount(Node& cell, std::string_view text) {
    Node& label = cell.add(make<BitmapText>(text, "u0202.fnt"));
    label.setAnchor({1, 0.5f});
    label.setPosition(kCountCorner);
    label.setScale(0.5f);
}

void slideIn(Node& details) {
    // Shifted 120 to the left first, the sheet ends exactly where the layout placed it.
    details.moveBy(kDetailsEntry);
    details.setOpacity(0);
    details.run(act::together({act::fadeIn(0.15f), act::moveBy(0.2f, -kDetailsEntry, Easing::Out)}));
}

}  // namespace

GoodsBrowser::GoodsBrowser(std::string_view layoutFile, WindowOptions options) : Window(layoutFile, options) {
    for (int tab = 0; tab < kTabCount; ++tab) bind(numbered("Button", tab), [this, tab] { showTab(tab); });
}

void GoodsBrowser::showTab(int tab) {
    tab_ = tab;
    for (int each = 0; each < kTabCount; ++each) {
        get<Widget>(numbered("Button", each)).setTouchable(each != tab);
        show(numbered("Image", kFirstTabHighlight + each), each == tab);
    }
    // Must come before refresh, which would otherwise look for the old selection's cell in the new
    // tab.
    selected_.reset();
    refresh();
    // Must come after refresh, as fillGrid restores the previous scroll position.
    get<ListView>(kGrid).jumpTo(0);
}

void GoodsBrowser::refresh() {
    fillGrid();
    // The grid has new cells by now, so even an unchanged selection must be made again. One with
    // nothing left to spare is dropped.
    select(selected_ && selected_->spare() > 0 ? selected_ : std::nullopt);
}

std::function<void()> GoodsBrowser::refresher() {
    return whileAlive(*this, [this] { refresh(); });
}

void GoodsBrowser::openSellDialog(UiTag tag, const Belonging& goods) {
    if (goods.spare() > 0) openDialog(*this, tag, make<SellDialog>(goods, refresher()));
}

void GoodsBrowser::fillGrid() {
    std::vector<Belonging> goods = listTab(tab_);
    std::erase_if(goods, [](const Belonging& each) { return each.spare() < 1; });
    setText("hint", goods.empty() ? "这一栏还空着\n去冒险中找找看吧" : "点一下右边的物品\n就能查看详情");

    ListView& grid = get<ListView>(kGrid);
    // Read before the rows are removed. The jump at the end limits it, in case the list has become
    // shorter.
    const float offset = grid.offset();
    const float pitch = grid.size().width / kColumns;
    grid.removeAllChildren();
    // Fills at least 16 places. With 18 goods there are five rows, the last holding two goods and
    // two empty wells.
    for (std::size_t first = 0; first < std::max(goods.size(), kLeastRows * kColumns); first += kColumns) {
        Panel& row = grid.add(make<Panel>(Size{grid.size().width, kRowHeight}));
        for (std::size_t column = 0; column < kColumns; ++column) {
            const std::size_t index = first + column;
            Widget& cell =
                row.add(index < goods.size() ? makeCell(goods[index]) : Ref<Widget>(make<ImageView>("bag_well.png")));
            // The middle of the column: at a pitch of 100, column 0 lies at 50 and column 1 at
            // 150.
            cell.setPosition({(static_cast<float>(column) + 0.5f) * pitch, kRowHeight / 2});
            cell.setScale(kCellScale);
        }
    }
    grid.jumpTo(std::min(offset, grid.maxOffset()));
}

Ref<Widget> GoodsBrowser::makeCell(const Belonging& goods) {
    const Ref<ImageView> cell = makeGoodsIcon(goods.type, goods.id);
    // `select` finds the cell by this name.
    cell->setName(goods.widgetName());
    if (!goods.piece()) addCount(*cell, std::to_string(goods.spare()));
    decorate(*cell, goods);
    // Captured by copy, since the list in fillGrid is gone by the time of a click.
    bind(*cell, [this, goods] { select(goods); }, {.animated = false});
    return cell;
}

void GoodsBrowser::select(std::optional<Belonging> goods) {
    // Must be read before the old sheet is removed. Only a sheet that appears where none was
    // slides in; a replacement is simply swapped, so refreshing causes no movement.
    const bool wasShowing = details_ && details_->parent();
    // The highlight may have gone with its cell when the grid was rebuilt, hence the test.
    if (highlight_) highlight_->removeFromParent();
    if (details_) details_->removeFromParent();
    selected_ = goods;
    if (!goods) return;

    Node& cell = get(goods->widgetName());
    highlight_ = &cell.add(make<ImageView>(highlightImage(*goods)));
    highlight_->setPosition(cell.size().center());
    details_ = &add(makeDetails(*goods));
    details_->setName("Details");
    if (!wasShowing) slideIn(*details_);
}

}  // namespace velmora
