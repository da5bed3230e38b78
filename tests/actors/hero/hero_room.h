#pragma once

#include <gtest/gtest.h>

#include "actors/hero/hero.h"
#include "actors/monster/enemy.h"
#include "actors/projectile/bullet.h"
#include "autoplay/driver/shortcuts.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "data/global.h"

namespace velmora {

/// A real room, cleared of its own monsters, in which the heroes stand ready.
class HeroRoom : public testing::Test {
protected:
    static constexpr float kGround = 160;
    static constexpr Vec2 kMiddle{800, kGround};
    static constexpr TutorialStep kAlone = TutorialStep::PickThirdStage;

    void enter(const Profile& profile, std::string map = "map0101") {
        prepareSave(profile);
        const GameScene& scene = enterBattle(player, {.stage = {}, .map = std::move(map)});
        const auto isOpen = [&] {
            for (const auto& enemy : playLayer().enemies()) enemy->hitSetState(HitType::Stay, kMaxAmount);
            return scene.processState() == ProcessState::WalkToExit;
        };
        player.until("the room to be cleared", isOpen, 60);
        // Their orbs must not heal anyone in the middle of a test.
        player.wait(10);
        hero().setPosition(kMiddle);
    }
    void enterAlone(HeroId id, bool buttons = false) {
        enter({.level = 5, .potions = 0, .tutorial = kAlone, .hero = id, .buttons = buttons});
    }

    static Hero& hero() { return *global().hero; }
    static Hero& partner() { return *global().partner; }

    /// A placid snail that outlasts any test.
    static Ref<Enemy> spawn(Vec2 at) { return playLayer().room().spawner().spawnAt(2, 8, at); }
    static bool isWounded(const Enemy& enemy) { return enemy.property().getCurrentHp() < enemy.property().getMaxHp(); }

    [[nodiscard]] bool reaches(const Hero& who, HeroState state, float seconds = 5) {
        return player.waitUntil([&] { return who.state() == state; }, seconds);
    }
    static void kill(Hero& who) { who.updateHitState(AttackType::Physical, kMaxAmount, Facing::Left); }
    static void leaveMana(int mana) { hero().property().subMp(hero().property().getCurrentMp() - mana); }
    /// With the release that ends the drag.
    static void swipe(Swipe swipe) {
        hero().strikeSliding(swipe);
        hero().strikeSlidingEnded();
    }

    template <class T>
    static int countIn(const Node& parent) {
        const auto isT = [](const Ref<Node>& node) { return dynamic_cast<T*>(node.get()) != nullptr; };
        return static_cast<int>(std::ranges::count_if(parent.children(), isT));
    }

    Player player;
};

/// The same, for the warrior and then the mage, alone and with the pad.
class EitherHero : public HeroRoom, public testing::WithParamInterface<HeroId> {
protected:
    void SetUp() override { enterAlone(GetParam()); }
};

}  // namespace velmora
