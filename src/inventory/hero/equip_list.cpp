/*
 * Builds one row for each choice that fits the slot and shows the selected one in a detail sheet.
 * Gem slots offer the socket button, the others the wear and strengthen buttons. Tapping a row
 * goes through select, which sets the goods that use and openStrengthen act on. Changes are
 * reported through the callback, which is also handed on to the strengthen window.
 */
#include "inventory/hero/equip_list.h"

#include "data/progress/tutorial.h"
#include "data/services.h"
#include "data/ui/fade_tips.h"
#include "data/ui/goods_icon.h"
#include "inventory/common/dialogs.h"
#include "inventory/common/goods_sheet.h"
#include "inventory/common/strengthen_window.h"
#include "inventory/hero/hero_view.h"

namespace velmora {
namespace {

constexpr std::string_view kList = "listView_0";
constexpr std::string_view kSocket = "button_0";
constexpr std::string_view kWear = "button_1";
constexpr std::string_view kStrengthen = "button_2";
// Indexed by slot: three equipment slots first, then three gem slots.
constexpr std::array<std::string_view, kSlots.size()> kTitles{"选择武器", "选择帽子", "选择饰品",
                                                              "选择宝石", "选择宝石", "选择宝石"};

/// A row has room for two attributes.
std::string summarize(const Gem& gem) {
    std::vector<std::string> lines = attributeLines(gem.attributes());
    // Resizing guarantees that both elements exist, even for a gem with one attribute or none.
    lines.resize(2);
    return lines[0] + " " + lines[1];
}

}  // namespace

EquipList::EquipList(Slot slot, std::function<void()> onChanged)
    : Window("u18_1.json", kDialog), slot_(slot), onChanged_(std::move(onChanged)) {
    setName("EquipList");
    setText("title", kTitles[indexOf(slot)]);
    bind("Button_0", [this] { close(); });
    // Closing at once would let the second touch of a double tap through to the buttons behind.
    bind(kSocket, [this] { use(); }, {.afterAnimation = true}).setVisible(holdsGem(slot));
    bind(kWear, [this] { use(); }, {.afterAnimation = true}).setVisible(!holdsGem(slot));
    bind(kStrengthen, [this] { openStrengthen(); }).setVisible(!holdsGem(slot));
    show("marks", !holdsGem(slot));

    ListView& list = get<ListView>(kList);
    // The first child of the layout's list serves as the pattern for rows. It has to be taken
    // before the list is emptied, so that only real choices remain.
    list.setItemModel(list.children().front());
    list.removeAllChildren();
    const std::vector<Belonging> choices = choicesFor(panelHero(), slot);
    for (const Belonging& goods : choices) fillEntry(list.addFromModel(), goods);
    show("Image_0", !choices.empty());
    show("nothing", choices.empty());
    if (!choices.empty()) select(choices.front());
}

Widget* EquipList::strengthenButton() {
    // The constructor selects the first choice, so an empty selected_ means an empty list.
    return selected_ && !holdsGem(slot_) ? &get<Widget>(kStrengthen) : nullptr;
}

void EquipList::fillEntry(Node& entry, const Belonging& goods) {
    // select finds the row to highlight by this name.
    entry.setName(goods.widgetName());
    showGoods(entry.get<ImageView>("subimage_13"), goods.type, goods.id);
    entry.get<Label>("sublabel_0").setText(goods.record().name);
    entry.get("worn").setVisible(goods == wornIn(panelHero(), slot_));
    // Reads the visibility set just above, so the order matters: a worn piece never gets the level
    // warning.
    entry.get("tooHigh").setVisible(goods.useLevel() > panelHero().getCurrentLevel() && !entry.get("worn").isVisible());
    entry.get("submarks").setVisible(goods.piece() != nullptr);
    if (goods.piece()) showLevelMarks(entry, goods.piece()->getLv(), "subimage");
    if (goods.gem()) entry.get<Label>("summary").setText(summarize(*goods.gem()));
    // The goods are captured by value, since the constructor's list of choices is gone by the time
    // of a tap.
    bind(entry.get<Widget>("subButton_0"), [this, goods] { select(goods); }, {.animated = false});
}

void EquipList::select(const Belonging& goods) {
    selected_ = goods;
    for (const Ref<Node>& entry : get(kList).children()) {
        entry->get("subimage_0").setVisible(entry->name() == goods.widgetName());
    }
    Node& sheet = get("Image_0");
    showDetails(sheet, goods, goods.piece() ? goods.piece()->getNum() : goods.spare());
    // Only the socket button is disabled below the level. The wear button still answers, and use
    // then shows the tip.
    setEnabled(get<Widget>(kSocket), showUseLevel(sheet, "需要主角等级 ", goods.useLevel()));
}

void EquipList::use() {
    if (panelHero().getCurrentLevel() < selected_->useLevel()) return showTip(gameUI(), "等级不足");
    // Choosing the gem that is in the socket already just closes the list.
    if (!wear(panelHero(), slot_, *selected_) && !holdsGem(slot_)) return;
    close();
    onChanged_();
}

void EquipList::openStrengthen() {
    hostBridge().showAD();
    if (tutorialAt(TutorialStep::Strengthen)) saveTutorialStep(TutorialStep::ClearFourthStage);
    // The window opens in the list's parent, not in the list, so that it stays when the list
    // closes.
    openDialog(*parent(), UiTag::Strengthen, make<StrengthenWindow>(*selected_, onChanged_));
    close();
}

}  // namespace velmora
