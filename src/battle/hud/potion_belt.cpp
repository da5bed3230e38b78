/*
 * Shows how many potions are left and spends them, on a tap or by itself. A tap leads to `use`
 * when there is stock and to `offer` when there is none, while `drinkIfLow` goes straight to
 * `restore`. The paths that spend a potion meet in `takeOne`, which removes it, refreshes the
 * labels and shows the tip. Counts are read from the owned goods each time, so the belt holds no
 * copy that could go stale.
 */
#include "battle/hud/potion_belt.h"

#include "actors/hero/hero.h"
#include "battle/effects/ui_effect.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/services.h"
#include "data/ui/fade_tips.h"
#include "data/ui/purchase_dialog.h"
#include "engine/core/log.h"
#include "engine/scene/sprite.h"

namespace velmora {

// The fixed facts of one kind of potion. Callbacks keep references to these records, which works
// because they are constants that outlive any HUD.
struct Potion {
    int id;
    HudButton button;
    std::string_view countLabel;
    std::string_view name;
    std::string_view analyticsName;
    std::string_view usedTip;
    std::string_view noneLeftTip;
    int packSize;
    int packPrice;

    int count() const { return ownedGoods().itemCount(id); }
    std::string icon() const { return fmt::format("it{}.png", id); }
};

namespace {

// clang-format off
constexpr Potion kHpPotion{kHpPotionId, HudButton::HpPotion, "atlasLabel_0", "红色药水", "hongping",
                           "使用红色药水，增加了50%的血量", "没有红色药水", 50, 120};
constexpr Potion kMpPotion{kMpPotionId, HudButton::MpPotion, "atlasLabel_1", "蓝色药水", "lanping",
                           "使用蓝色药水，增加了50%的魔法", "没有蓝色药水", 50, 120};
constexpr Potion kTransformPotion{kTransformPotionId, HudButton::Transform, "atlasLabel_2", "变身药水", "bianshenyaoshui",
                                  "使用变身药水！", "变身药水用完了", 1, 50};
// clang-format on
constexpr std::array kPotions{&kHpPotion, &kMpPotion, &kTransformPotion};

constexpr float kIconScale = 1.25f;
constexpr float kGlowScale = 2;
constexpr int kFlashZ = 5;
constexpr float kFlashSeconds = 0.3f;

void addCentred(Node& parent, const Ref<Node>& child, float scale) {
    child->setScale(scale);
    parent.add(child).setPosition(parent.size().center());
}

}  // namespace

PotionBelt::PotionBelt(Node& hud, Node& layout) : hud_(hud), layout_(layout) {
    for (const Potion* potion : {&kHpPotion, &kMpPotion}) {
        addCentred(hudButton(layout, potion->button), make<Sprite>(potion->icon()), kIconScale);
    }
    addCentred(layout.get("image_4"), make<UIEffect>(UIEffectKind::SuperAttack), kGlowScale);
    updateItemNum();
}

void PotionBelt::updateItemNum() {
    for (const Potion* potion : kPotions) layout_.get<Label>(potion->countLabel).setNumber(potion->count());
}

void PotionBelt::tap(HudButton button) {
    const auto found = std::ranges::find(kPotions, button, &Potion::button);
    if (found == kPotions.end()) return;
    const Potion& potion = **found;
    // With nothing in stock the purchase dialog opens at once, without a pulse.
    if (potion.count() < 1) return offer(potion);
    pulse(hudButton(layout_, button), Pulse::Long, [this, &potion] { use(potion); });
}

// Called at each update of the HUD, so a hero still below half after one potion gets another at
// the next. With a maximum of 200, it acts at 99 but not at 100.
void PotionBelt::drinkIfLow() {
    if (global().hero->isDead()) return;
    Property& hero = global().playedProperty();
    if (hero.getCurrentHp() < hero.getMaxHp() / 2) {
        // The tutorial battle heals without taking a potion from the stock.
        if (global().battleType == BattleType::Tutorial) {
            hero.addHpByItem();
        } else if (kHpPotion.count() > 0) {
            restore(kHpPotion);
        }
    }
    if (hero.getCurrentMp() < hero.getMaxMp() / 2 && kMpPotion.count() > 0) restore(kMpPotion);
}

void PotionBelt::use(const Potion& potion) {
    potion.id == kTransformPotionId ? transform() : restore(potion);
}

void PotionBelt::restore(const Potion& potion) {
    Property& hero = global().playedProperty();
    const bool heals = potion.id == kHpPotionId;
    // Health must be above zero, so a red potion cannot bring back a hero who has none left;
    // either kind is refused when its value is full.
    const bool needed = heals ? hero.getCurrentHp() > 0 && hero.getCurrentHp() < hero.getMaxHp()
                              : hero.getCurrentMp() < hero.getMaxMp();
    // The need is tested first because `takeOne` already spends the potion and shows its tip.
    if (!needed || !takeOne(potion)) return;
    heals ? hero.addHpByItem() : hero.addMpByItem();
    analytics().use(potion.analyticsName, 1, 0);
}

void PotionBelt::transform() {
    Global& game = global();
    // Checked before `takeOne`, so a tap during a transformation costs nothing.
    if (game.hero->isTransformed()) return showTip(hud_, "已处于变身状态，效果不能叠加");
    if (!takeOne(kTransformPotion)) return;
    hud_.add(make<ColorLayer>(kWhite), kFlashZ).run(act::sequence({act::fadeOut(kFlashSeconds), act::removeSelf()}));
    game.gameScene->appendHeroBunshinLayer();
    game.hero->heroBunshin();
    if (game.partner) game.partner->heroBunshin();
}

// The stock is read before the removal, so using the last potion still returns true and shows the
// used tip. With none left it removes nothing, shows the other tip and returns false, and the
// caller must then apply no effect.
bool PotionBelt::takeOne(const Potion& potion) {
    logDebug("数量为：{}", potion.count());
    const bool hasOne = potion.count() > 0;
    if (hasOne) ownedGoods().removeGoods(GoodsType::Item, potion.id, 1);
    updateItemNum();
    playLayer().effects().addTips(hasOne ? potion.usedTip : potion.noneLeftTip);
    return hasOne;
}

void PotionBelt::offer(const Potion& potion) {
    const auto deliver = [this, &potion] {
        ownedGoods().addGoods(GoodsType::Item, potion.id, potion.packSize);
        // A transform potion is used as soon as it is bought: the pack of 1 goes into the stock
        // and `transform` takes it out again. If the hero is already transformed, it stays in
        // stock. The other kinds are left for a tap or for `drinkIfLow`.
        if (potion.id == kTransformPotionId) transform();
        analytics().buy(potion.analyticsName, potion.packSize, potion.packPrice);
        updateItemNum();
    };
    // The game stands still under the dialog until `onClosed` resumes it.
    playLayer().pauseGame();
    PurchaseDialog::open(
        hud_,
        {.icon = potion.icon(),
         .title = "购买药剂",
         .question = fmt::format("是否使用{}钻石购买{}{}", potion.packPrice, potion.packSize, potion.name),
         .price = potion.packPrice,
         .withBanner = true,
         .click = ClickSound::IfSoundOn,
         .deliver = deliver,
         .onClosed = [] { playLayer().resumeGame(); }},
        FadeTips::kZ);
}

}  // namespace velmora
