/*
 * Binds the defeat window's buttons to potion purchases and to the windows for growing stronger.
 * The purchases all run through one function, driven by a table. While the window is on stage it
 * raises a global flag, which the town's bottom menu reads to hold back its tutorial cues.
 */
#include "town/home/fail_layer.h"

#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/save/save_batch.h"
#include "data/services.h"
#include "data/ui/fade_tips.h"
#include "inventory/menu/money_window.h"
#include "town/common/windows.h"

namespace velmora {
namespace {

struct Potion {
    std::array<std::string_view, 2> buttons;
    int id;
    Currency currency;
    int price;
    std::string_view thanks;
};

// The button callbacks keep references to these entries, which works because the array lives as
// long as the program.
constexpr std::array kPotions{
    Potion{{"buyhp", "buyhp2"}, kHpPotionId, Currency::Gold, 1000, "购买成功！获得1个红色药水。"},
    Potion{{"buymp", "buymp2"}, kMpPotionId, Currency::Gold, 1000, "购买成功！获得1个蓝色药水。"},
    Potion{{"buysuper", "buysuper2"}, kTransformPotionId, Currency::Diamond, 50, "购买成功！获得1个变身药水。"},
};

void buy(const Potion& potion, Node& window) {
    const bool forGold = potion.currency == Currency::Gold;
    // Lives until the function returns, so it spans both the payment and the potion.
    const SaveBatch batch;
    // A failed payment ends here, before the purchase is reported or any potion is given. Only a
    // lack of gold leads to the recharge window.
    if (!gameData().spend(potion.currency, potion.price)) {
        if (forGold) RechargeGoldWindos();
        return;
    }
    forGold ? analytics().use("jinbi", potion.price, 0) : analytics().buy("bianshenyaoshui", 1, potion.price);
    ownedGoods().addGoods(GoodsType::Item, potion.id, 1);
    showTip(window, potion.thanks);
}

}  // namespace

FailLayer::FailLayer() : Window("u36_1.json", {.dim = 180, .modal = true}) {
    setName("DefeatWindow");
    for (const Potion& potion : kPotions) {
        for (std::string_view button : potion.buttons)
            bind(button, [this, &potion] { buy(potion, *this); }, {.afterAnimation = true});
    }
    for (const auto& link : {std::pair{"statusup", UiTag::HeroPanel}, std::pair{"getitem", UiTag::Lottery}}) {
        const auto follow = [this, window = link.second] {
            close();
            openWindow(window);
        };
        bind(link.first, follow, {.afterAnimation = true});
    }
    bind("Button_6", [this] { close(); }, {.afterAnimation = true});
}

void FailLayer::onEnter() {
    global().defeatWindowOpen = true;
}

void FailLayer::onExit() {
    global().defeatWindowOpen = false;
}

}  // namespace velmora
