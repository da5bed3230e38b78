/*
 * A hero is set at the foot of a ladder for three stays of different length, and the HUD is asked
 * after each whether it shows the ladder's target.
 */
#include "actors/props/exit.h"

#include "actors/empty_room.h"
#include "battle/hud/game_control_ui_layer.h"

namespace velmora {
namespace {

using Exits = EmptyRoom;

TEST_F(Exits, ALadderIsOfferedOnlyAfterHalfASecondOfUnbrokenContact) {
    constexpr int kFootOfFirstLadder = 550;
    const auto isOffered = [] {
        const Node* target = global().hud->child(kFootOfFirstLadder);
        return target && target->isShown();
    };
    enter(BattleType::BossRush, {}, "map0102");
    awaitFreeWalk();
    const Vec2 foot = playLayer().room().ladder(ExitType::LadderDown, 0)->position();
    // The first two stays add up to 0.8 s, yet neither may bring the offer: stepping 120 aside
    // must start the count again.
    for (const float seconds : {0.4f, 0.4f, 0.6f}) {
        hero().setPosition(foot);
        host.wait(seconds);
        EXPECT_EQ(isOffered(), seconds > 0.5f);
        hero().setPosition(foot + Vec2{120, 0});
        host.wait(0.3f);
        EXPECT_FALSE(isOffered());
    }
}

}  // namespace
}  // namespace velmora
