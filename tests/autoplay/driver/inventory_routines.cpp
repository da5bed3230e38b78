/*
 * Spends what the heroes own on making them stronger, through the buttons of the inventory
 * windows. Decisions are made from the game's data, the work is done on the screen, and
 * expectations then compare the data or the windows with what a press should have brought about.
 * growHeroes() makes the whole round; the smaller routines rely on their window being open
 * already. A Reserve bounds what blending, strengthening and skills may spend.
 */
#include "autoplay/driver/inventory_routines.h"

#include <algorithm>

#include "autoplay/driver/player.h"
#include "autoplay/driver/town_routines.h"
#include "data/game_data.h"
#include "data/goods/owned_goods.h"
#include "data/progress/tutorial.h"
#include "inventory/hero/skills_view.h"
#include "inventory/rules/blending.h"
#include "inventory/rules/growth.h"

namespace velmora {
namespace {

constexpr int kMostDrags = 200;

bool isWithin(const Reserve& reserve, const Price& price) {
    const int kept = price.currency == Currency::Gold ? reserve.gold : reserve.diamonds;
    // Spending down to the reserve exactly is allowed: with 1000 gold and 300 to keep, a price of
    // 700 passes and 701 does not.
    return gameData().balance(price.currency) - price.amount >= kept;
}

/// Comes to a stop before letting go, so that the view does not coast.
void dragView(Player& player, const Node& view, Vec2 share) {
    const Rect box = view.worldBox();
    // A share of 0.7 on a view 400 high gives a reach of 140, so the finger goes from 140 below
    // the middle to 140 above it. A negative share goes the other way.
    const Vec2 reach{box.width * share.x / 2, box.height * share.y / 2};
    player.press(box.center() - reach);
    player.step();
    player.move(box.center() + reach);
    player.wait(0.3f);
    player.release();
    // Callers read the view's place or page right after this, so it gets time to settle.
    player.wait(0.6f);
}

void openSlot(Player& player, Slot slot) {
    pressButton(player, fmt::format("HeroPanel/Button_{}", 8 + indexOf(slot)));
}

void pickFromGrid(Player& player, const Belonging& goods) {
    pickGoods(player, "ListView_0", goods);
}

std::optional<int> nextSkillToRaise(const Reserve& reserve) {
    if (panelHero().getCurrentSkillPoints() < 1) return std::nullopt;
    const std::vector<Skill>& skills = gameData().skills(global().panelHero);
    std::optional<int> lowest;
    for (int index = 0; index < kSkillCount; ++index) {
        const Skill& skill = skills[index];
        if (!isUnlocked(skill, panelHero()) || skill.getIsLvMax() || !isWithin(reserve, skillPrice(skill))) continue;
        // The strict comparison leaves a tie with the lower index: at levels 3, 2, 2 the second
        // skill is chosen.
        if (!lowest || skill.getLv() < skills[*lowest].getLv()) lowest = index;
    }
    return lowest;
}

const Chip* nextToBlend(const Reserve& reserve) {
    const auto& chips = ownedGoods().chips();
    const auto found = std::ranges::find_if(chips, [&](const Chip& chip) {
        return getIsBlend(chip.record()) && isWithin(reserve, blendPrice(chip.record()));
    });
    return found == chips.end() ? nullptr : &*found;
}

/// Whether every hero who could wear it wears something that takes a higher level, or the same piece.
bool isOutgrown(const Equip& piece) {
    for (HeroId hero : kHeroIds) {
        for (EquipSlot slot : kEquipSlots) {
            if (equipTypeFor(hero, slot) != piece.record().type) continue;
            const Equip* worn = global().property(hero).getEquip(slot);
            // An empty slot or a lower level keeps the piece. Against a worn level of 20, a piece
            // for level 21 stays, while another for level 20 counts as outgrown.
            if (!worn || worn->record().useLevel < piece.record().useLevel) return false;
        }
    }
    // A worn piece can pass the checks above by being compared with itself, so only those in the
    // bag may go.
    return piece.isInBag();
}

void sellOutgrown(Player& player) {
    // The list is complete before the first sale, since selling changes the equipment that the
    // loop goes through.
    std::vector<Belonging> outgrown;
    for (const Equip& piece : ownedGoods().equipment()) {
        if (isOutgrown(piece)) outgrown.push_back(Belonging::of(piece));
    }
    if (outgrown.empty()) return;
    openHeroWindow(player, UiTag::Bag);
    for (const Belonging& piece : outgrown) sellGoods(player, piece, 1);
    pressButton(player, "Bag/Button_5");
}

/// Does `work` for each hero in turn, in one visit to the hero panel.
void forEachHero(Player& player, const std::function<void()>& work) {
    openHeroWindow(player, UiTag::HeroPanel);
    for (HeroId hero : {global().playedHero, global().partnerHero()}) {
        if (hero != global().playedHero && !hasPartner()) continue;
        showHero(player, hero);
        work();
    }
    showHero(player, global().playedHero);
    pressButton(player, "HeroPanel/Button_0");
}

}  // namespace

void growHeroes(Player& player, Reserve reserve) {
    // blendAll() works inside the Fragments window, which is opened only when there is something
    // to blend.
    if (nextToBlend(reserve)) {
        openHeroWindow(player, UiTag::Fragments);
        blendAll(player, reserve);
        pressButton(player, "Fragments/Button_4");
    }
    forEachHero(player, [&] {
        wearBestGear(player);
        raiseStars(player);
    });
    // Selling waits until the best gear is on, because isOutgrown() goes by what is worn: a piece
    // just replaced is found only now.
    sellOutgrown(player);
    // Gear is soon replaced and skills are kept, so the dear levels of strengthening come last.
    constexpr int kCheapLevel = 4;
    forEachHero(player, [&] {
        for (Slot slot : {Slot::Weapon, Slot::Hat, Slot::Accessory}) strengthenWorn(player, slot, kCheapLevel, reserve);
        raiseSkills(player, reserve);
    });
    forEachHero(player, [&] { strengthenWorn(player, Slot::Weapon, kMaxEquipLevel, reserve); });
}

void pickGoods(Player& player, std::string_view listPath, const Belonging& goods) {
    const std::string path = fmt::format("{}/{}", listPath, goods.widgetName());
    const Node& list = player.await(listPath);
    for (int drags = 0; drags < kMostDrags; ++drags) {
        // The place is read afresh after each drag. Goods whose middle is below the list are
        // brought up by 0.7 of its height, and otherwise the content is dragged down.
        const Vec2 middle = player.await(path).worldBox().center();
        if (list.worldBox().contains(middle)) return pressButton(player, path);
        dragView(player, list, {0, middle.y < list.worldBox().y ? 0.7f : -0.7f});
    }
    player.fail(fmt::format("{} does not scroll into view", path));
}

void showHero(Player& player, HeroId hero) {
    if (global().panelHero != hero) pressButton(player, "HeroPanel/Button_7");
    player.expect(global().panelHero == hero, "the hero panel does not switch heroes");
}

void wearBestGear(Player& player) {
    pressButton(player, "HeroPanel/Button_1");
}

void wearGoods(Player& player, Slot slot, const Belonging& goods) {
    openSlot(player, slot);
    pickGoods(player, "listView_0", goods);
    pressButton(player, holdsGem(slot) ? "EquipList/button_0" : "EquipList/button_1");
    player.expect(wornIn(panelHero(), slot) == goods, "{} is not worn", goods.record().name);
}

// Gives the number of levels gained. An empty slot, goods without a piece, a level already reached
// or a price beyond the reserve gives 0 before any window is opened.
int strengthenWorn(Player& player, Slot slot, int level, Reserve reserve) {
    const std::optional<Belonging> worn = wornIn(panelHero(), slot);
    const Equip* piece = worn ? worn->piece() : nullptr;
    // Asked again before each press, since the last one has changed the piece's level and the
    // balance.
    const auto isWanted = [&] { return piece->getLv() < level && isWithin(reserve, strengthenPrice(*piece)); };
    if (!piece || !isWanted()) return 0;

    const int from = piece->getLv();
    openSlot(player, slot);
    pressButton(player, "EquipList/button_2");
    for (int expected = from + 1; isWanted(); ++expected) {
        pressButton(player, "Strengthen/Button_2");
        player.expect(piece->getLv() == expected, "a press does not strengthen {} by one", piece->record().name);
    }
    pressButton(player, "Strengthen/Button_0");
    return piece->getLv() - from;
}

int raiseStars(Player& player) {
    int steps = 0;
    const auto badges = [] { return ownedGoods().itemCount(kBadgeId); };
    for (; badges() >= panelHero().getCurrentUpgradeBadge(); ++steps) {
        const int before = badges();
        pressButton(player, "HeroPanel/Button_3");
        // Each round has to use up badges, or the loop might never run out of them.
        player.expect(badges() < before, "star-up takes no badges");
    }
    return steps;
}

void turnToSkill(Player& player, int skill) {
    if (!Player::shown<SkillsView>()) {
        pressButton(player, "HeroPanel/Button_6");
        player.wait(0.3f);
    }
    const auto& pages = dynamic_cast<PageView&>(player.await("PagetView_0"));
    for (const int page = skill / SkillsView::kSkillsPerPage; pages.currentPage() != page;) {
        const int from = pages.currentPage();
        // A higher page comes in by dragging to the left. A drag that leaves the page as it was
        // fails the run instead of being repeated for ever.
        dragView(player, pages, {from < page ? -0.8f : 0.8f, 0});
        player.expect(pages.currentPage() != from, "the skills do not turn from page {}", from);
    }
}

int raiseSkills(Player& player, Reserve reserve) {
    int steps = 0;
    // The skill is chosen anew for each step, which evens them out: while points and money last,
    // levels 1, 1, 3 become 2, 1, 3 and then 2, 2, 3.
    for (; const std::optional<int> index = nextSkillToRaise(reserve); ++steps) {
        const Skill& skill = gameData().skills(global().panelHero)[*index];
        const int before = skill.getLv();
        turnToSkill(player, *index);
        pressButton(player, "Skills/" + Player::shown<SkillsView>()->raiseButton(*index).name());
        player.expect(skill.getLv() == before + 1, "a press does not raise {} by one", skill.record().name);
    }
    return steps;
}

void offerForSale(Player& player, const Belonging& goods, int count) {
    pickFromGrid(player, goods);
    pressButton(player, "Details/Button_0");
    // The whole stock takes a single press. Otherwise the count is taken to start at 1, so
    // offering 3 needs two presses.
    if (count == goods.spare()) return pressButton(player, "Sell/Button_5");
    for (int chosen = 1; chosen < count; ++chosen) pressButton(player, "Sell/Button_4");
}

void sellGoods(Player& player, const Belonging& goods, int count) {
    // Reckoned before the sale, because spare() is read again afterwards to check it.
    const int left = goods.spare() - count;
    offerForSale(player, goods, count);
    pressButton(player, "Sell/Button_2");
    player.expect(goods.spare() == left, "{} of {} are not sold", count, goods.record().name);
    // While some are left the sale window has to be closed here; after the last one no press is
    // made.
    if (left > 0) pressButton(player, "Sell/Button_0");
}

void openRecipe(Player& player, int chipId) {
    pickFromGrid(player, {GoodsType::Chip, chipId});
    pressButton(player, "Details/Button_1");
}

int blendAll(Player& player, Reserve reserve) {
    int blends = 0;
    for (; const Chip* chip = nextToBlend(reserve); ++blends) {
        openRecipe(player, chip->getID());
        pressButton(player, "RecipeTree/button_0");
        // A recipe still on the screen after the press is the sign that the blend did not happen.
        player.expect(!player.findShown("RecipeTree"), "{} does not blend", chip->record().name);
    }
    return blends;
}

}  // namespace velmora
