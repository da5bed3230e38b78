#pragma once

#include <gtest/gtest.h>

#include "actors/hero/hero.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "data/global.h"
#include "data/progress/tutorial.h"
#include "data/startup.h"
#include "support/test_host.h"

namespace velmora {

/// A real, flat room whose hero stands idle and is healed on every step. Tests put their own actors into it.
class EmptyRoom : public testing::Test {
protected:
    static constexpr Vec2 kMiddle{800, 160};

    void enter(BattleType type, StageId stage, std::string_view map) {
        loadGame();
        endTeachingOne();
        ASSERT_TRUE(global().prepareRun(RunKind::Campaign, stage));
        global().run.roomMap = map;
        host.show(GameScene::createScene(type));
        host.beforeEachStep([this] {
            Property& property = global().playedProperty();
            wounds += property.getCurrentHp() < property.getMaxHp();
            property.addHp(property.getMaxHp());
        });
    }

    void awaitFreeWalk() {
        ASSERT_TRUE(host.waitUntil([] { return global().gameScene->processState() == ProcessState::WalkToExit; }, 20));
    }

    void SetUp() override {
        // A boss rush spawns no monsters of its own.
        enter(BattleType::BossRush, {}, "map0107");
        awaitFreeWalk();
        hero().setPosition(kMiddle);
    }

    static Hero& hero() { return *global().hero; }

    template <class Actor>
    static Ref<Actor> place(const Ref<Actor>& actor, Vec2 fromMiddle) {
        playLayer().map().add(actor, MapZ::kEnemy).setPosition(kMiddle + fromMiddle);
        return actor;
    }

    template <class T>
    static int countOnMap() {
        const auto isT = [](const Ref<Node>& node) { return dynamic_cast<T*>(node.get()) != nullptr; };
        return static_cast<int>(std::ranges::count_if(playLayer().map().children(), isT));
    }

    TestHost host;
    int wounds = 0;
};

}  // namespace velmora
