#pragma once

#include <gtest/gtest.h>

#include "actors/hero/hero.h"
#include "autoplay/driver/shortcuts.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "battle/hud/game_control_ui_layer.h"
#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/save/data_base.h"
#include "engine/ui/text.h"

namespace velmora {

/// A room of the real game, with heroes whom the first stage's monsters cannot trouble.
class BattleTest : public testing::Test {
protected:
    static constexpr Profile kVeteran{.level = 30};

    /// Returns once the controls are on.
    void fight(const Battle& battle = {}) {
        enterBattle(player, battle);
        awaitFight(player);
        player.step();
    }

    /// Taps, and waits for the button's animation.
    void press(std::string_view path) {
        player.tap(path);
        player.wait(0.3f);
    }

    bool shows(std::string_view path) const { return player.findShown(path) != nullptr; }
    std::string textOf(std::string_view path) { return dynamic_cast<Label&>(player.await(path)).text(); }

    static GameScene& scene() { return *global().gameScene; }
    static Hero& hero() { return *global().hero; }
    static int diamonds() { return gameData().getCurrentDiamond(); }

    Player player;
};

}  // namespace velmora
