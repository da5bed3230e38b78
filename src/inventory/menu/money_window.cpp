/*
 * Sells packages of gold for diamonds and offers an advertisement. RechargeGoldWindos opens the
 * window over the screen that ran short. Each package button then leads to exchange, which takes
 * the diamonds before it adds gold.
 */
#include "inventory/menu/money_window.h"

#include <fmt/format.h>

#include "data/game_data.h"
#include "data/global.h"
#include "data/save/save_batch.h"
#include "data/services.h"
#include "data/ui/common_use_action.h"
#include "data/ui/fade_tips.h"
#include "data/ui/game_ui.h"
#include "town/home/fail_layer.h"
#include "town/home/home_city_scene.h"

namespace velmora {
namespace {

struct Package {
    std::string_view button;
    int diamonds;
    int gold;
    double reportedPrice;
};

constexpr std::array kPackages{
    Package{"Button_1", 18, 2000, 0},
    Package{"Button_2", 38, 5000, 1},
    Package{"Button_3", 98, 20'000, 2},
    Package{"Button_4", 168, 60'000, 3},
};

// The batch joins payment and gold in one write; a refused payment returns before anything is
// reported or added.
void exchange(const Package& package, Node& window) {
    const SaveBatch batch;
    if (!gameData().spend(Currency::Diamond, package.diamonds)) return;
    analytics().buy("jinbi", package.gold, package.reportedPrice);
    gameData().addGold(package.gold);
    showTip(window, fmt::format("购买成功，获得{}金币！", package.gold));
}

}  // namespace

MoneyWindow::MoneyWindow()
    : Window("u07_1.json", {.dim = 150, .dimSeconds = 0.2f, .modal = true, .leave = WindowLeave::Shrink}) {
    setName("GoldExchange");
    // The handlers keep references into kPackages, whose static storage outlives the window.
    for (const Package& package : kPackages) bind(package.button, [this, &package] { exchange(package, *this); });
    // The advertisement is asked for at once; the window leaves once the button has sprung back.
    bind("Button_0", [this] {
        hostBridge().showAD();
        // Blocks further taps during the delay, which would show another advertisement and
        // schedule another close.
        get<Widget>("Button_0").setTouchable(false);
        after("leave", kButtonActionSeconds, [this] { popClose(); });
    });
    popOpen();
}

void RechargeGoldWindos() {
    constexpr int kTag = static_cast<int>(UiTag::GoldShortage);
    Node* host = global().townScene ? global().townScene->defeatWindow() : nullptr;
    if (!host) host = &gameUI();
    // A host that already shows the exchange gets neither a second window nor another tip.
    if (host->child(kTag)) return;
    host->add(make<MoneyWindow>(), kTag, kTag);
    showTip(*host, "金币不足，可用钻石兑换哦！");
}

}  // namespace velmora
