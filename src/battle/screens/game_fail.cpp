#include "battle/screens/game_fail.h"

#include <fmt/core.h>

#include "actors/hero/hero.h"
#include "battle/hud/game_control_ui_layer.h"
#include "data/game_data.h"
#include "data/global.h"
#include "data/services.h"
#include "engine/scene/director.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

constexpr int kDim = 200;
constexpr Size kDigitCell{88, 121};
constexpr int kDiscountPrice = 20;
constexpr int kFullPrice = 50;

/// In diamonds.
int revivePrice() {
    if (gameData().freeRevives() > 0) return 0;
    return global().reviveDiscount ? kDiscountPrice : kFullPrice;
}

/// Even an attempt that fails uses up the discount.
bool payForRevive() {
    if (gameData().useFreeRevive()) return true;
    const int price = revivePrice();
    global().reviveDiscount = false;
    if (!gameData().spend(Currency::Diamond, price)) return false;
    analytics().buy("fuhuo", 1, price);
    return true;
}

}  // namespace

GameFail::GameFail()
    : Window("bui02_1.json", {.dim = kDim, .modal = true}),
      button_(layout().add(make<Armature>("bu0135", "standby"))),
      number_(layout().add(make<DigitText>("", "bu0134.png", kDigitCell))) {
    analytics().failLevel(global().stage);
    setImage("Image_10", revivePrice() == 0 ? "bencimianfei.png" : fmt::format("{}.png", revivePrice()));

    // Unlike the battle's other windows, this one clicks with the sound switched off.
    button_.setPosition(
        bind("Button_0", [this] { onButton(); }, {.animated = false, .click = ClickSound::Always}).position());
    button_.onComplete([this](const std::string&) { onButtonPlayed(); });
    number_.setPosition(layout().size().center());
    updateNum();
}

void GameFail::updateNum() {
    if (--countdown_ <= 0) {
        const bool arena = global().battleType == BattleType::Survival;
        return sceneFlow().goToTown(arena ? TownMode::AfterArena : TownMode::AfterDefeat);
    }
    number_.setNumber(countdown_);
    number_.setOpacity(50);
    number_.setScale(2);
    number_.run(act::sequence({act::together({act::scaleTo(0.3f, 1), act::fadeIn(0.3f)}), act::scaleTo(0.1f, 1.1f),
                               act::scaleTo(0.1f, 0.9f), act::scaleTo(0.1f, 1), act::fadeOut(0.6f),
                               act::call([this] { updateNum(); })}));
}

void GameFail::onButton() {
    if (number_.isSuspended()) return;
    button_.play("click");
    // A tap at the last moment must not lose the race against the countdown.
    number_.setSuspended(gameData().getCurrentDiamond() >= revivePrice());
}

void GameFail::onButtonPlayed() {
    if (director().isLeaving()) return;
    if (payForRevive()) return revive();
    // Whatever the held countdown was waiting for is lost: it goes on, and the next tap is taken.
    number_.setSuspended(false);
    button_.play("standby");
}

void GameFail::revive() {
    Global& game = global();
    game.hud->addKey();
    for (const HeroId hero : kHeroIds) game.property(hero).addHp(kMaxAmount);
    if (game.partner) game.partner->revive();
    game.hero->revive();
    close();
}

}  // namespace velmora
