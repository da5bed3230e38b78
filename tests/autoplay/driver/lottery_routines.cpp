/*
 * Plays the lottery through its buttons, waiting after a press for the window state that the next
 * touch needs. openLottery and drawLottery both end with awaitLottery, so another draw or
 * closeLottery can follow at once. A draw of ten leaves its reveal to watchTenPrizes, which shares
 * takePrize with the single draw.
 */
#include "autoplay/driver/lottery_routines.h"

#include "autoplay/driver/player.h"
#include "autoplay/driver/town_routines.h"
#include "inventory/lottery/lottery_award.h"

namespace velmora {
namespace {

// Indexed by the number of the DrawKind, so the order must follow that enum and not the numbers in
// the names.
constexpr auto kButtonByKind =
    std::to_array<std::string_view>({"Lottery/button_1", "Lottery/button_0", "Lottery/button_2"});

void awaitLottery(Player& player) {
    player.until("the lottery to take touches", [] {
        const LotteryAward* lottery = gameUI().window<LotteryAward>(UiTag::Lottery);
        return lottery && lottery->getTouchEvent();
    });
}

void takePrize(Player& player) {
    player.await("LotteryOne");
    player.wait(0.5f);
    player.shot("lottery_one");
    pressButton(player, "LotteryOne/Button_1");
}

}  // namespace

void openLottery(Player& player) {
    pressButton(player, "SystemMenu/Button_5");
    awaitLottery(player);
    player.wait(0.5f);
    player.shot("lottery");
}

void drawLottery(Player& player, DrawKind kind) {
    for (int tap = 0; tap < 2; ++tap) player.tap(kButtonByKind[indexOf(kind)]);
    if (kind == DrawKind::Single) {
        takePrize(player);
    } else {
        watchTenPrizes(player);
        player.shot("lottery_ten");
        pressButton(player, "LotteryTen/Button_3");
    }
    awaitLottery(player);
}

int watchTenPrizes(Player& player) {
    const auto isRareShown = [] { return gameUI().isOpen(UiTag::SingleResult); };
    for (int rare = 0;; ++rare) {
        // A rare prize's panel or the closing button ends the wait. The panel is tested first
        // below, so the count is returned only with no panel open.
        player.until("the reveal", [&] { return isRareShown() || player.findShown("LotteryTen/Button_3"); });
        if (!isRareShown()) return rare;
        takePrize(player);
    }
}

void closeLottery(Player& player) {
    pressButton(player, "Lottery/Button_0");
    player.until("the lottery to close", [] { return !gameUI().isOpen(UiTag::Lottery); });
}

}  // namespace velmora
