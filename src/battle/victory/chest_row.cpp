/*
 * Runs the chests as a chain in which one opening leads to the next. start() fades in the first
 * three, and goOn() opens the free ones in turn: open() plays the animation, whose end shows the
 * prize and calls goOn() again. Once no free chest is left, waiting_ lets the price tags' buttons
 * work, and a purchase goes through the same open(), which clears waiting_ until its animation
 * ends. The callbacks hold a plain pointer to the row, so it must stay at one address for as long
 * as they can run.
 */
#include "battle/victory/chest_row.h"

#include <fmt/core.h>

#include "battle/victory/prize_strip.h"
#include "data/ui/button.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

struct ChestLook {
    std::string_view armature;
    float across;  ///< As a share of the layer's width.
    float scale;
};

// Looked up by indexOf(kind). The last look shares the middle place with the second, so it may
// appear only after the first three have faded out.
constexpr std::array<ChestLook, kChestKinds.size()> kLooks{{
    {"box3_w", 1.0f / 6, 1},
    {"box2_s", 0.5f, 0.7f},
    {"box1_g", 5.0f / 6, 0.7f},
    {"box0_d", 0.5f, 0.7f},
}};
constexpr std::array kFirstChests{ChestKind::Wood, ChestKind::Silver, ChestKind::Gold};

// From the layer's top edge, above which the chests stand.
constexpr float kChestLift = 45;
constexpr Vec2 kPriceTagOffset{20, -50};
constexpr float kPrizeRise = 96;

constexpr float kFadeSeconds = 0.3f;
constexpr float kFreeChestDelay = 0.1f;
constexpr float kBoughtChestDelay = 0.5f;
constexpr float kAdmiringSeconds = 0.7f;

void fadeIn(Node& node) {
    node.setVisible(true);
    node.setOpacity(0);
    node.run(act::fadeIn(kFadeSeconds));
}

}  // namespace

ChestRow::ChestRow(Node& boxLayer, int stars, std::function<void(const Drop&)> onPrize)
    : layer_(boxLayer), stars_(stars), onPrize_(std::move(onPrize)) {
    for (const ChestKind kind : kChestKinds) place(kind);
}

void ChestRow::place(ChestKind kind) {
    const ChestLook& look = kLooks[indexOf(kind)];
    const Vec2 spot{layer_.size().width * look.across, layer_.size().height};

    Armature& armature = layer_.add(make<Armature>(look.armature, "stand"));
    armature.setPosition(spot + Vec2{0, kChestLift});
    armature.setScale(look.scale);
    armature.setVisible(false);

    Widget& priceTag = layer_.add(loadLayout("u27_2.json"));
    priceTag.setName(std::string(look.armature));
    priceTag.setPosition(spot + kPriceTagOffset - Vec2{priceTag.size().width / 2, 0});
    priceTag.setVisible(false);
    priceTag.get<Label>("label_6").setNumber(chestPrice(kind, stars_));
    // Like the rest of the victory screen, the chests open without a click.
    bindButton(priceTag.get<Widget>("button_0"), [this, kind] { buy(kind); },
               {.when = [this] { return waiting_; }, .click = ClickSound::Never});

    chest(kind) = {&armature, &priceTag};
}

void ChestRow::start() {
    for (const ChestKind kind : kFirstChests) reveal(kind);
    // Waits out the fade of reveal(), so that no chest opens while it is still half visible.
    layer_.after("start", kFadeSeconds, [this] { goOn(); });
}

void ChestRow::reveal(ChestKind kind) {
    fadeIn(*chest(kind).armature);
    // With one star, only the chests priced 10 and 50 get a tag.
    if (chestPrice(kind, stars_) > 0) fadeIn(*chest(kind).priceTag);
}

void ChestRow::goOn() {
    for (const ChestKind kind : kFirstChests) {
        // Returns after a single chest, with waiting_ still false. The end of its animation calls
        // goOn() again for the next.
        if (!chest(kind).opened && chestPrice(kind, stars_) == 0) return openFree(kind);
    }
    waiting_ = true;
    // Holds only when the third chest has just finished. After the diamond chest the count is
    // four, so it is not brought in again.
    if (openedCount() == std::ssize(kFirstChests)) bringDiamondChest();
}

void ChestRow::openFree(ChestKind kind) {
    // An empty prize is passed on too: the chest still opens and counts as opened, or goOn() would
    // pick it forever.
    open(kind, openChest(kind, stars_, openedCount()), kFreeChestDelay);
}

void ChestRow::buy(ChestKind kind) {
    // The count is taken before open() marks this chest, so it covers the earlier ones only. A
    // refused purchase leaves waiting_ and the tag as they were.
    if (const auto prize = openChest(kind, stars_, openedCount())) open(kind, prize, kBoughtChestDelay);
}

// The prize is in the save by now: quitting during the show loses nothing that was paid for.
void ChestRow::open(ChestKind kind, const std::optional<Drop>& prize, float delay) {
    waiting_ = false;
    chest(kind).opened = true;
    chest(kind).priceTag->setVisible(false);
    Armature& armature = *chest(kind).armature;
    armature.after("open", delay, [&armature] { armature.play("box"); });
    // Keeps its own copy of the prize, as the argument may be gone when the animation ends.
    armature.onComplete([this, kind, prize](const std::string&) {
        if (prize) showPrize(kind, *prize);
        goOn();
    });
}

void ChestRow::showPrize(ChestKind kind, const Drop& prize) {
    Armature& armature = *chest(kind).armature;
    // The icon hangs on the armature and takes on its scale. For a chest at 0.7 this is about
    // 1.43, which brings the icon back to full size and its rise back to 96.
    const float unscale = 1 / kLooks[indexOf(kind)].scale;
    Node& icon = armature.add(makePrizeIcon(prize));
    icon.setY(kPrizeRise * unscale / 2);
    icon.setScale(0);
    icon.run(act::scaleTo(kFadeSeconds, unscale, Easing::Back));
    icon.run(act::moveTo(kFadeSeconds, {0, kPrizeRise * unscale}, Easing::Out));
    onPrize_(prize);
}

void ChestRow::bringDiamondChest() {
    for (const ChestKind kind : kFirstChests) {
        chest(kind).armature->run(act::sequence({act::delay(kAdmiringSeconds), act::fadeOut(kFadeSeconds)}));
    }
    // 0.7 + 0.3 = 1 second, the moment at which the fades above end.
    layer_.after("diamond chest", kAdmiringSeconds + kFadeSeconds, [this] { reveal(ChestKind::Diamond); });
}

int ChestRow::openedCount() const {
    return static_cast<int>(std::ranges::count_if(chests_, &Chest::opened));
}

}  // namespace velmora
