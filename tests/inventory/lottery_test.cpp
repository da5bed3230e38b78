/*
 * Checks the lottery's rules directly, through lotteryTier() and buyDraw(), and its screens
 * through a scripted player who taps buttons by name. Payment, prizes and save all happen when a
 * draw is bought, and the reveal afterwards only shows them. So the tests compare holdings()
 * around a reveal and use isAllSaved() to see that nothing was left unwritten.
 */
#include <gtest/gtest.h>

#include <map>

#include "autoplay/driver/lottery_routines.h"
#include "autoplay/driver/shortcuts.h"
#include "autoplay/driver/town_routines.h"
#include "data/catalogue/catalogue.h"
#include "data/game_data.h"
#include "data/goods/owned_goods.h"
#include "data/save/data_base.h"
#include "data/startup.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/core/files.h"
#include "inventory/lottery/lottery_ten.h"

namespace velmora {
namespace {

using enum DrawKind;

/// How much of each thing that the lottery draws the player has.
std::map<int, int> holdings() {
    std::map<int, int> counts;
    for (const auto& tier : lotteryRewardTable()) {
        // Keyed by id alone, so goods listed in more than one tier count once.
        for (const GoodsAmount& row : tier) counts[row.id] = ownedGoods().count(row.type, row.id);
    }
    return counts;
}

bool isAllSaved() {
    const std::string path = writableFolder() + "myDB.json";
    const auto saved = readFile(path);
    // Saves once more: the file stays the same only if it already held everything. After this call
    // everything is saved, so a second check right away would tell nothing.
    dataBase().upDataDB();
    return readFile(path) == saved;
}

TEST(LotteryRules, EachDrawHasItsOdds) {
    const std::pair<DrawKind, std::array<int, kLotteryTiers>> cases[]{
        {Single, {0, 30, 60, 8, 2}}, {TenForDiamonds, {0, 20, 65, 10, 5}}, {TenForGold, {50, 25, 25, 0, 0}}};
    for (const auto& [kind, percents] : cases) {
        std::array<int, kLotteryTiers> rolls{};
        // Each roll stands for one percent. For Single, 30 of them must give tier 1, 60 tier 2, 8
        // tier 3 and 2 tier 4.
        for (int roll = 1; roll <= 100; ++roll) ++rolls.at(lotteryTier(kind, roll));
        EXPECT_EQ(rolls, percents);
    }
}

TEST(LotteryRules, TheTiersHaveTheirSizesAndNameOnlyGoodsThatExist) {
    loadGame();
    std::vector<std::size_t> sizes;
    for (const auto& tier : lotteryRewardTable()) {
        sizes.push_back(tier.size());
        for (const GoodsAmount& row : tier) EXPECT_TRUE(findGoods(row.type, row.id)) << row.id;
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{5, 15, 74, 30, 20}));
}

TEST(LotteryRules, ADrawTakesItsExactPriceAndSavesItsPrizesWithThePayment) {
    for (const DrawKind kind : {Single, TenForDiamonds, TenForGold}) {
        const DrawTerms terms = termsOf(kind);
        prepareSave({.gold = terms.price - 1, .diamonds = terms.price - 1});
        auto expected = holdings();
        // The balance is one short. The refusal must take nothing, or the 1 added next would not
        // be enough.
        EXPECT_TRUE(buyDraw(kind).empty());
        EXPECT_EQ(gameData().balance(terms.currency), terms.price - 1);

        terms.currency == Currency::Gold ? gameData().addGold(1) : gameData().addDiamond(1);
        const std::vector<Prize> prizes = buyDraw(kind);
        EXPECT_EQ(prizes.size(), terms.draws);
        for (const Prize& prize : prizes) expected[prize.goods.id] += prize.goods.count;
        EXPECT_TRUE(isAllSaved());
        EXPECT_EQ(gameData().balance(terms.currency), 0);
        EXPECT_EQ(holdings(), expected);
    }
}

class Lottery : public testing::Test {
protected:
    void open(const Profile& profile) {
        prepareSave(profile);
        passTitle(player);
        reachTown(player);
        if (profile.tutorial == TutorialStep::OpenLottery) player.wait(2);
        openLottery(player);
    }

    static std::string pointedAt() {
        const TutorialPointer* pointer = Player::shown<TutorialPointer>();
        return pointer ? pointer->target()->name() : "";
    }

    Player player;
};

TEST_F(Lottery, RevealsGrantNothingMoreAndNoDrawStartsDuringOne) {
    // Ten draws cost 80,000 gold. The 200,000 fall to 120,000 and then to 40,000, which cannot pay
    // for a third round and so opens the exchange.
    open({.gold = 200'000, .diamonds = 0});
    player.tap("Lottery/button_2");
    // Taken right after the tap, before the reveal has been watched: the prizes are already
    // granted.
    const auto afterFirst = holdings();
    player.tap("Lottery/button_2");
    player.await("LotteryTen");
    player.wait(1);
    player.tap(*gameUI().window(UiTag::TenResults)->find("Button_2"));
    EXPECT_EQ(watchTenPrizes(player), 0);
    EXPECT_EQ(holdings(), afterFirst);
    EXPECT_EQ(gameData().getCurrentGold(), 120'000);

    // Both taps land on this one spot, and only the first may buy.
    const Vec2 again = Player::middleOf(player.await("LotteryTen/Button_2"));
    player.tap(again);
    player.tap(again);
    watchTenPrizes(player);
    EXPECT_NE(holdings(), afterFirst);
    EXPECT_EQ(gameData().getCurrentGold(), 40'000);

    pressButton(player, "LotteryTen/Button_2");
    EXPECT_TRUE(player.findShown("GoldExchange"));
    EXPECT_EQ(gameData().getCurrentGold(), 40'000);
}

TEST_F(Lottery, SkipHurriesOnlyAsFarAsTheNextRarePrize) {
    open({});
    std::vector<Prize> prizes(kTenDraws, {{GoodsType::Gem, 9001, 1}, 0});
    // Grades 3 and 4 count as rare, here the sixth and the tenth prize. The skip runs to the sixth
    // and waits there while LotteryOne is open. Then the normal pace returns, so fewer than 8 are
    // shown at first, and the tenth stops the reveal once more.
    prizes[5].grade = 3;
    prizes[9].grade = 4;
    const auto& panel = gameUI().open(UiTag::TenResults, make<LotteryTen>(TenForDiamonds, prizes, [] {}));
    player.until("two prizes", [&] { return panel.getShowEquipNum() == 2; });
    player.tap("LotteryTen/Button_0");
    player.await("LotteryOne", 0.5f);
    player.wait(1);
    EXPECT_EQ(panel.getShowEquipNum(), 6);

    pressButton(player, "LotteryOne/Button_0");
    EXPECT_LT(panel.getShowEquipNum(), 8);
    EXPECT_EQ(watchTenPrizes(player), 1);
    // Draws for diamonds are repeated with Button_1, those for gold with Button_2.
    EXPECT_FALSE(player.findShown("LotteryTen/Button_2"));
    EXPECT_TRUE(player.findShown("LotteryTen/Button_1"));
}

TEST_F(Lottery, TheTutorialLeadsThroughOneFreeDrawOfBadges) {
    open({.gold = 90'000, .diamonds = 2000, .tutorial = TutorialStep::OpenLottery});
    EXPECT_EQ(pointedAt(), "button_1");
    // The 90,000 gold would pay for ten draws, so button_2 is refused by the tutorial and not for
    // want of money.
    for (const auto refused : {"Lottery/button_0", "Lottery/button_2", "Lottery/Button_0"})
        pressButton(player, refused);

    drawLottery(player, Single);
    EXPECT_EQ(ownedGoods().itemCount(kBadgeId), 10);
    EXPECT_EQ(pointedAt(), "Button_0");
    pressButton(player, "Lottery/button_1");
    EXPECT_EQ(gameData().getCurrentDiamond(), 2000);
    EXPECT_EQ(gameData().getCurrentGold(), 90'000);

    closeLottery(player);
    player.until("the way on", [] { return !pointedAt().empty(); });
    EXPECT_EQ(tutorialStep(), TutorialStep::LeaveLottery);
}

TEST_F(Lottery, QuittingDuringTheTutorialsChestKeepsItsBadges) {
    open({.tutorial = TutorialStep::OpenLottery});
    player.tap("Lottery/button_1");
    // The reveal has not been watched yet. The badges and the next step are already saved
    // together, so quitting now neither loses the badges nor grants them again.
    EXPECT_TRUE(isAllSaved());
    EXPECT_EQ(saveData().tutorialStep, static_cast<int>(TutorialStep::LeaveLottery));
    EXPECT_EQ(ownedGoods().itemCount(kBadgeId), 10);
}

}  // namespace
}  // namespace velmora
