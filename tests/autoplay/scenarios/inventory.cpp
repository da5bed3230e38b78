/*
 * Drives the hero, bag, blending and lottery windows through the autoplayer and checks each step
 * against a count of everything owned. For each window size playChapters prepares a save, then
 * launches the game once per chapter. expectChange compares the stock before and after a step with
 * an expected Ledger, and expectDraw does a looser job for random prizes. describeState puts the
 * whole state into text, which the notes carry to the next launch to show that nothing changed in
 * between. The chapters have a fixed order, since later ones build on gear that earlier ones
 * leave.
 */
#include <fmt/format.h>

#include <map>

#include "autoplay/driver/inventory_routines.h"
#include "autoplay/driver/lottery_routines.h"
#include "autoplay/driver/shortcuts.h"
#include "autoplay/driver/town_routines.h"
#include "autoplay/scenario.h"
#include "data/catalogue/catalogue.h"
#include "data/game_data.h"
#include "data/goods/owned_goods.h"
#include "inventory/blend/recipe_tree.h"
#include "inventory/hero/skills_view.h"

namespace velmora {
namespace {

constexpr int kScimitar = 10011;
constexpr int kSpareSword = 10005;
constexpr int kCursedSword = 10025;
constexpr int kFreedSword = 10027;
constexpr int kCrown = 20020;
constexpr int kRuby = 9003;
constexpr int kBraveHeart = 9030;
constexpr int kStarSand = 5001;
constexpr int kCursedBlueprint = 5041;
constexpr int kFreedBlueprint = 5042;
constexpr int kFishFragment = 5043;
constexpr int kSwordfish = 10007;
constexpr int kSoul = 5052;

// The amounts are tuned to the steps below. The first blend takes 30 of the 125 souls and leaves
// 95, four short of the 99 for the second. The 25 badges cover a star-up of 10 but not the next of
// 20, and 11 fish fragments allow one blend of 10.
constexpr auto kStartingGoods = std::to_array<GoodsAmount>({
    {GoodsType::Equip, kScimitar, 1},
    {GoodsType::Equip, kSpareSword, 2},
    {GoodsType::Equip, 10014, 1},
    {GoodsType::Equip, 10022, 1},
    {GoodsType::Equip, 11012, 1},
    {GoodsType::Equip, 20004, 1},
    {GoodsType::Equip, 20007, 1},
    {GoodsType::Equip, kCrown, 1},
    {GoodsType::Equip, 30004, 1},
    {GoodsType::Gem, kRuby, 4},
    {GoodsType::Gem, 9008, 2},
    {GoodsType::Gem, 9013, 3},
    {GoodsType::Gem, 9028, 1},
    {GoodsType::Gem, kBraveHeart, 1},
    {GoodsType::Item, kBadgeId, 25},
    {GoodsType::Item, 1004, 3},
    {GoodsType::Chip, kStarSand, 5},
    {GoodsType::Chip, 5006, 1},
    {GoodsType::Chip, kFreedBlueprint, 1},
    {GoodsType::Chip, kCursedBlueprint, 1},
    {GoodsType::Chip, kSoul, 125},
    {GoodsType::Chip, kFishFragment, 11},
});

// The ledger counts both currencies and all goods, worn or not, by id.
constexpr int kGold = -1;
constexpr int kDiamonds = -2;
using Ledger = std::map<int, int>;

Ledger takeStock() {
    Ledger ledger{{kGold, gameData().getCurrentGold()}, {kDiamonds, gameData().getCurrentDiamond()}};
    const auto count = [&](const auto& owned) {
        for (const auto& goods : owned) ledger[goods.getID()] += goods.getNum();
    };
    count(ownedGoods().equipment());
    count(ownedGoods().items());
    count(ownedGoods().gems());
    count(ownedGoods().chips());
    return ledger;
}

// Ledgers are compared by this text. The map keeps the ids in order and a count of 0 writes
// nothing, so {9003: 0} equals an empty ledger. Each entry ends with a space, so messages add none
// after it.
std::string describe(const Ledger& ledger) {
    std::string text;
    for (const auto& [id, count] : ledger) text += count == 0 ? "" : fmt::format("{}:{} ", id, count);
    return text;
}

/// All that the inventory can change.
std::string describeState() {
    // Wearing or raising something can leave every count as it was, so the heroes' own values
    // stand beside the ledger.
    std::string text = describe(takeStock());
    for (HeroId id : kHeroIds) {
        const Property& hero = global().property(id);
        text += fmt::format("\npower {} stars {} points {}", hero.getCapacity(), hero.getCurrentStarLevel(),
                            hero.getCurrentSkillPoints());
        for (Slot slot : kSlots) {
            const std::optional<Belonging> worn = wornIn(hero, slot);
            if (worn) text += fmt::format(" {}+{}", worn->widgetName(), worn->piece() ? worn->piece()->getLv() : 0);
        }
        for (const Skill& skill : gameData().skills(id)) text += fmt::format(" {}", skill.getLv());
    }
    return text;
}

// An empty expected ledger demands that play changes no count at all.
void expectChange(Player& player, const Ledger& expected, const std::function<void()>& play) {
    const Ledger before = takeStock();
    play();
    Ledger change = takeStock();
    // Indexing adds an absent id with 0, so goods that are used up still show: one blueprint
    // before and none after gives 0 - 1 = -1.
    for (const auto& [id, count] : before) change[id] -= count;
    player.expect(describe(change) == describe(expected), "changed by {}and not by {}", describe(change),
                  describe(expected));
}

void doubleTap(Player& player, std::string_view path) {
    player.wait(0.5f);
    // The point is found once and hit twice, so the second tap lands there even if the first has
    // closed or changed the window. A sale must still happen just once.
    const Vec2 point = Player::middleOf(player.await(path));
    player.tap(point);
    player.tap(point);
    player.wait(0.6f);
}

void shoot(Player& player, std::string_view name) {
    player.wait(0.4f);
    player.shot(fmt::format("{}_{}x{}", name, windowSize().width, windowSize().height));
}

int sellOf(GoodsType type, int id) {
    return findGoods(type, id)->sell;
}

// The player must own such a piece, as the search result is used directly. Of several with this
// id, the first in the list is taken.
Belonging pieceOf(int id) {
    return Belonging::of(*std::ranges::find(ownedGoods().equipment(), id, &Equip::getID));
}

void equip(Player& player) {
    openHeroWindow(player, UiTag::HeroPanel);
    shoot(player, "hero_bare");
    const int power = panelHero().getCapacity();
    // takeStock counts worn goods too, so putting them on must leave the ledger unchanged.
    expectChange(player, {}, [&] {
        pressButton(player, "HeroPanel/Button_8");
        pickGoods(player, "listView_0", pieceOf(kScimitar));
        doubleTap(player, "EquipList/button_1");
        wearGoods(player, Slot::SecondGem, {GoodsType::Gem, kRuby});
        pressButton(player, "HeroPanel/Button_13");
        doubleTap(player, "EquipList/button_0");
    });
    player.expect(wornIn(panelHero(), Slot::Weapon) == pieceOf(kScimitar), "the scimitar is not worn");
    player.expect(panelHero().getCapacity() > power, "better gear brings no power");
    for (const auto& [button, name] : {std::pair{"Button_8", "weapons"}, {"Button_12", "gems"}}) {
        pressButton(player, fmt::format("HeroPanel/{}", button));
        shoot(player, name);
        pressButton(player, "EquipList/Button_0");
    }
}

void wearTheBest(Player& player) {
    openHeroWindow(player, UiTag::HeroPanel);
    expectChange(player, {}, [&] { doubleTap(player, "HeroPanel/Button_1"); });
    // The scimitar from the chapter before must give way. The ids expected here hold for level 40
    // and kStartingGoods, and may have to change with either.
    player.expect(wornIn(panelHero(), Slot::Weapon)->id == 10014, "the best weapon for the level is not worn");
    player.expect(wornIn(panelHero(), Slot::FirstGem)->id == kBraveHeart, "the best gem is not socketed");
    pressButton(player, "HeroPanel/Button_4");
    shoot(player, "attributes");
}

void strengthenToTheTop(Player& player) {
    openHeroWindow(player, UiTag::HeroPanel);
    Ledger cost;
    const EquipBase& sword = panelHero().getEquip(EquipSlot::Weapon)->record();
    // Adds up the price of each step from level 0 to the top, in the currency that the step asks
    // for. The worn weapon must therefore still be at level 0 when this chapter begins.
    for (int level = 0; level < kMaxEquipLevel; ++level) {
        const Price price = strengthenPrice(sword.useLevel, level, sword.sell);
        cost[price.currency == Currency::Gold ? kGold : kDiamonds] -= price.amount;
    }
    player.expect(cost.size() == 2, "this sword does not call for both currencies");
    expectChange(player, cost, [&] {
        // This buys all levels but the last. The double tap below buys that one, and its second
        // tap finds the sword at the top and must cost nothing.
        strengthenWorn(player, Slot::Weapon, kMaxEquipLevel - 1);
        pressButton(player, "HeroPanel/Button_8");
        doubleTap(player, "EquipList/button_2");
        shoot(player, "strengthen");
        doubleTap(player, "Strengthen/Button_2");
    });
    shoot(player, "strengthen_full");
}

void raiseStar(Player& player) {
    openHeroWindow(player, UiTag::HeroPanel);
    // The second tap finds too few badges for the next star, and is offered more.
    expectChange(player, {{kBadgeId, -10}}, [&] { doubleTap(player, "HeroPanel/Button_3"); });
    shoot(player, "badges");
    // Badges are bought in two ways, each giving 10 for 200 diamonds. With the 15 left from the
    // first star-up they make 35; the second star-up takes 20 and leaves 15.
    expectChange(player, {{kBadgeId, 10}, {kDiamonds, -200}}, [&] { doubleTap(player, "HeroPanel/Button_3"); });
    expectChange(player, {{kBadgeId, 10}, {kDiamonds, -200}}, [&] {
        pressButton(player, "HeroPanel/Button_2");
        doubleTap(player, "Purchase/Button_3");
    });
    expectChange(player, {{kBadgeId, -20}}, [&] { raiseStars(player); });
    player.expect(panelHero().getCurrentStarLevel() == 3, "two star-ups do not give three stars");
    showHero(player, HeroId::Mage);
    wearBestGear(player);
    shoot(player, "mage");
    showHero(player, HeroId::Warrior);
}

void raiseSkill(Player& player) {
    constexpr int kPassive = 7;
    openHeroWindow(player, UiTag::HeroPanel);
    turnToSkill(player, kPassive);
    const std::string button = "Skills/" + Player::shown<SkillsView>()->raiseButton(kPassive).name();
    expectChange(player, {{kDiamonds, -200}}, [&] {
        doubleTap(player, button);
        doubleTap(player, "HeroPanel/Button_3");
    });

    const int strength = panelHero().stats().pow;
    const int multiplier = gameData().skills(HeroId::Warrior)[kPassive].record().upGrade;
    // Here both taps count. The levels cost 1 and 2 times the multiplier times 500, so a
    // multiplier of 2 would give 3 * 2 * 500 = 3000 gold. Each level also takes a point, which
    // leaves 8 of 10.
    expectChange(player, {{kGold, -(1 + 2) * multiplier * 500}}, [&] { doubleTap(player, button); });
    player.expect(panelHero().getCurrentSkillPoints() == 8, "two levels do not take two of ten points");
    player.expect(panelHero().stats().pow > strength, "a passive skill adds nothing");
    shoot(player, "skills");
    player.expect(raiseSkills(player) == 8, "the other points cannot be spent");
    turnToSkill(player, 3);
    shoot(player, "skills_second_page");
}

void sellFromTheBag(Player& player) {
    const Belonging potions{GoodsType::Item, kHpPotionId};
    const Belonging rubies{GoodsType::Gem, kRuby};
    openHeroWindow(player, UiTag::Bag);
    shoot(player, "bag");
    expectChange(player, {{kHpPotionId, -3}, {kGold, 3 * potions.record().sell}},
                 [&] { sellGoods(player, potions, 3); });
    shoot(player, "bag_item");

    // A ruby in a socket is not spare. Selling exactly the spare ones must leave it there, which
    // is checked after the sale.
    const int spare = rubies.spare();
    offerForSale(player, rubies, spare);
    shoot(player, "sell");
    expectChange(player, {{kRuby, -spare}, {kGold, spare * rubies.record().sell}},
                 [&] { doubleTap(player, "Sell/Button_2"); });
    player.expect(wornIn(panelHero(), Slot::SecondGem) == rubies, "selling the spare gems has emptied a socket");
    pickGoods(player, "ListView_0", {GoodsType::Gem, 9008});
    shoot(player, "bag_gem");

    pressButton(player, "Bag/Button_1");
    const int price = sellOf(GoodsType::Equip, kSpareSword);
    offerForSale(player, pieceOf(kSpareSword), 1);
    expectChange(player, {{kSpareSword, -1}, {kGold, price}}, [&] { doubleTap(player, "Sell/Button_2"); });
    // One strengthening of the crown is expected to cost its selling price in gold. The crown
    // itself stays, so it has no entry.
    expectChange(player, {{kGold, -sellOf(GoodsType::Equip, kCrown)}}, [&] {
        pickGoods(player, "ListView_0", pieceOf(kCrown));
        pressButton(player, "Details/Button_1");
        pressButton(player, "Strengthen/Button_2");
        pressButton(player, "Strengthen/Button_0");
    });
    shoot(player, "bag_equipment");
}

void blendThreeLevels(Player& player) {
    const auto level = [] { return Player::shown<RecipeTree>()->path().level(); };
    // Negative, so that it goes into a ledger as it is. The gold for a blend equals the selling
    // price of the chip it starts from.
    const auto blendCost = [](int chip) { return -sellOf(GoodsType::Chip, chip); };
    openHeroWindow(player, UiTag::Fragments);
    shoot(player, "fragments");
    const Belonging sand{GoodsType::Chip, kStarSand};
    expectChange(player, {{kStarSand, -2}, {kGold, 2 * sand.record().sell}}, [&] { sellGoods(player, sand, 2); });
    shoot(player, "fragment_material");

    // The freed sword takes 99 souls and the cursed sword, which takes 30 more. Only the second blend finds too few.
    openRecipe(player, kFreedBlueprint);
    shoot(player, "recipe");
    pressButton(player, "RecipeTree/subButton_6");
    player.expect(
        level() == 1 && player.findShown("RecipeTree/subButton_7") && !player.findShown("RecipeTree/button_1"),
        "the cursed sword is shown by its sources, with nothing on offer");
    shoot(player, "sources");
    pressButton(player, "RecipeTree/Button_0");
    openRecipe(player, kCursedBlueprint);
    shoot(player, "recipe_below");
    expectChange(player,
                 {{kSoul, -30}, {kCursedBlueprint, -1}, {kCursedSword, 1}, {kGold, blendCost(kCursedBlueprint)}},
                 [&] { doubleTap(player, "RecipeTree/button_0"); });
    shoot(player, "blended");

    openRecipe(player, kFreedBlueprint);
    pressButton(player, "RecipeTree/button_0");
    shoot(player, "shortage");
    pressButton(player, "RecipeTree/button_1");
    shoot(player, "purchase");
    const int soulPrice = catalogue<ChipBase>().find(kFreedBlueprint)->buy;
    expectChange(player, {{kSoul, 4}, {kDiamonds, -4 * soulPrice}}, [&] { doubleTap(player, "RecipeTree/Button_3"); });
    // The four bought souls bring the count to exactly 99, so this blend uses them all, along with
    // the cursed sword made above.
    expectChange(player,
                 {{kSoul, -99},
                  {kFreedBlueprint, -1},
                  {kCursedSword, -1},
                  {kFreedSword, 1},
                  {kGold, blendCost(kFreedBlueprint)}},
                 [&] { doubleTap(player, "RecipeTree/button_0"); });
    // After one blend a single fragment is left, too few for another. The remaining star sand must
    // stay untouched as well.
    expectChange(player, {{kFishFragment, -10}, {kSwordfish, 1}, {kGold, blendCost(kFishFragment)}},
                 [&] { blendAll(player); });
}

/// The prizes are left to chance, so only their number is expected beside the price.
void expectDraw(Player& player, DrawKind kind, const std::function<void()>& play) {
    const DrawTerms terms = termsOf(kind);
    Ledger unpaid = takeStock();
    unpaid[terms.currency == Currency::Gold ? kGold : kDiamonds] -= terms.price;
    play();
    int kindsWon = 0;
    // A currency must match to the unit, so a draw may not win gold or diamonds. Goods not owned
    // before are compared with 0.
    for (const auto& [id, count] : takeStock()) {
        const bool isCurrency = id == kGold || id == kDiamonds;
        player.expect(isCurrency ? count == unpaid[id] : count >= unpaid[id], "a draw left {} of {}", count, id);
        kindsWon += count > unpaid[id];
    }
    // Repeated prizes fall together: ten draws that bring one thing three times and seven others
    // once win 8 kinds.
    player.expect(kindsWon >= 1 && kindsWon <= terms.draws, "{} draws won {} kinds of goods", terms.draws, kindsWon);
}

void drawPrizes(Player& player) {
    openLottery(player);
    for (const DrawKind kind : {DrawKind::Single, DrawKind::TenForDiamonds, DrawKind::TenForGold}) {
        expectDraw(player, kind, [&] { drawLottery(player, kind); });
    }
    // The launch ends before the chest has opened.
    expectDraw(player, DrawKind::TenForGold, [&] { player.tap("Lottery/button_2"); });
}

void growBothHeroes(Player& player) {
    const int power = global().property(HeroId::Mage).getCapacity();
    growHeroes(player, {.gold = 1000, .diamonds = 1000});
    player.expect(global().property(HeroId::Mage).getCapacity() > power, "the partner has not grown");
}

// The order matters: strengthenToTheTop raises the weapon that wearTheBest puts on, and
// sellFromTheBag expects a ruby already in the second socket.
constexpr std::array kChapters{equip,          wearTheBest,      strengthenToTheTop, raiseStar,     raiseSkill,
                               sellFromTheBag, blendThreeLevels, drawPrizes,         growBothHeroes};

/// Each chapter is a launch of its own, which must find all as the one before left it.
void playChapters(Playthrough& play, PixelSize size) {
    play.eraseSave();
    // This launch only prepares the save and notes its state. There is nothing to compare with
    // yet.
    play.session(size, [&](Player&) {
        prepareSave({.level = 40, .gold = 460'000, .diamonds = 7080, .worldCleared = true});
        for (const GoodsAmount& goods : kStartingGoods) ownedGoods().grant(goods);
        play.notes().set("state", describeState());
    });
    const auto relaunchAnd = [&](void (*chapter)(Player&)) {
        play.session(size, [&](Player& player) {
            passTitle(player);
            reachTown(player);
            const std::string left(play.notes()["state"].asString());
            // Checked before the chapter plays, so a difference arises between the launches or on
            // the way to the town, not in the chapter that follows.
            player.expect(describeState() == left, "a relaunch turned\n{}\ninto\n{}", left, describeState());
            chapter(player);
            play.notes().set("state", describeState());
        });
    };
    for (const auto chapter : kChapters) relaunchAnd(chapter);
    // The empty chapter gives the last real one its relaunch check too. With nine chapters and the
    // preparing launch this makes 11 sessions.
    relaunchAnd([](Player&) {});
}

const Scenario kInventory("inventory", [](Playthrough& play) {
    // Each size can be taken or skipped by itself, because playChapters begins by erasing the
    // save.
    for (const PixelSize size : {PixelSize{1200, 720}, PixelSize{1600, 720}, PixelSize{960, 720}}) {
        if (play.takesNextPiece()) playChapters(play, size);
    }
    return fmt::format("played {} chapters, each across a relaunch", kChapters.size());
});

}  // namespace
}  // namespace velmora
