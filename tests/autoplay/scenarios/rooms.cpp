/*
 * Plays the tutorial room, then takes the heroes through every map that roomMapsOfThePack() names,
 * with shots and checks along the way. Buttons and pad are separate pieces of two sessions: in the
 * first a lone hero walks the rooms from wall to wall, in the second both heroes are only watched
 * as the fight begins. Each session writes its own save before it enters a battle, so the sessions
 * of a piece do not lean on each other. The tallies in the play's notes outlast the sessions and
 * feed the closing summary.
 */
#include "actors/hero/hero.h"
#include "actors/props/exit.h"
#include "autoplay/driver/bot.h"
#include "autoplay/driver/shortcuts.h"
#include "autoplay/driver/town_routines.h"
#include "autoplay/scenario.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "data/global.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

/// As near as a hero's body and the bot's aim come to a wall.
constexpr float kWallGap = 45;
/// Until the arrow over a ladder's end is up.
constexpr float kArrowSeconds = 0.6f;

/// Once they have walked in, the heroes are drawn whole in the window.
void expectFightersInView(Player& player) {
    for (const Hero* fighter : {global().hero.get(), global().partner.get()}) {
        // A hero who plays alone has no partner, so an empty pointer is passed over and not
        // counted as a failure.
        if (!fighter) continue;
        const Rect drawn = fighter->armature().worldBox();
        player.expect(drawn.x >= 0 && drawn.right() <= windowSize().width, "{} is drawn from x {} to {}",
                      fighter->heroId() == HeroId::Warrior ? "the warrior" : "the mage", drawn.x, drawn.right());
    }
}

/// Both heroes, as the room's fight begins.
void meetPartner(Player& player, const std::string& name) {
    enterBattle(player, battleIn(name));
    awaitFight(player);
    // The control mode is part of the name, so the shots of the two pieces do not overwrite each
    // other.
    player.shot(fmt::format("{}_{}_partner", name, global().getKeyState() ? "buttons" : "pad"));
    expectFightersInView(player);
}

void reachTutorialRoom(Player& player) {
    passTitle(player);
    player.awaitScene<GameScene>("the first battle");
    awaitFight(player);
    player.shot("tutorial");
    player.expect(global().battleType == BattleType::Tutorial && global().hero->x() > 0, "no hero has walked in");
}

void walkRoom(Playthrough& play, Player& player, const std::string& name) {
    GameLayer& layer = enterBattle(player, battleIn(name)).playLayer();
    awaitFight(player);
    const std::string mode = global().getKeyState() ? "buttons" : "pad";
    player.shot(fmt::format("{}_{}_start", name, mode));
    expectFightersInView(player);
    Bot bot(player);
    // Goes to a point and checks both that the hero stands there and that the camera came along.
    // The tolerance is a straight-line distance: 30 across and 30 up is about 42 and passes, 40
    // and 30 is 50 and fails.
    const auto visit = [&](Vec2 point) {
        bot.travelTo(point);
        const Vec2 onScreen = layer.camera().toScreen(global().hero->position());
        player.expect((global().hero->position() - point).length() < kWallGap, "the hero has not arrived");
        player.expect(onScreen.x > 0 && onScreen.x < windowSize().width, "the camera has lost the hero");
    };

    // Only the height of the floor row matters here; the x of each ground target is chosen
    // separately below.
    const float ground = layer.map().positionForTileCoord({0, GameMap::kFloorRow}).y;
    visit({kWallGap, ground});
    player.shot(fmt::format("{}_{}_left", name, mode));
    for (int ladder = 0; ladder < layer.room().ladderCount(); ++ladder) {
        visit(layer.room().ladder(ExitType::LadderUp, ladder)->position());
        // Further ladders are still visited, but not shot: the file name holds no ladder number,
        // so a second shot would bear the same name.
        if (ladder > 0) continue;
        player.wait(kArrowSeconds);
        player.shot(fmt::format("{}_{}_ladder", name, mode));
    }
    visit({layer.map().size().width / 2, ground});
    player.shot(fmt::format("{}_{}", name, mode));

    // The camera follows the warrior up, and keeps him in sight.
    const bool rose = bot.uppercut([&](bool apex) {
        // The height is checked here because visit() looks only at the x on screen.
        const float feet = layer.camera().toScreen(global().hero->position()).y;
        player.expect(feet > 0 && feet < windowSize().height, "the warrior has risen out of sight");
        if (apex) player.shot(fmt::format("{}_{}_uppercut", name, mode));
    });
    player.expect(rose, "the warrior has not risen");
    visit({layer.map().size().width - kWallGap, ground});
    player.shot(fmt::format("{}_{}_right", name, mode));

    player.expect(bot.clearRoom(), "the hero has fallen");
    // Rooms without an exit, and mining, have no next room to wait for. The bot was made in this
    // room, so a count of 2 means that it has entered the following one.
    if (layer.room().exit() && global().battleType != BattleType::Mining) {
        bot.playUntil("the next room", [&] { return bot.report().rooms == 2; });
    }
    play.tally("rooms");
    play.tally("ladders", bot.report().ladders);
}

const Scenario kRooms("rooms", [](Playthrough& play) {
    play.eraseSave();
    play.session(reachTutorialRoom);
    for (const bool buttons : {true, false}) {
        // A piece that is not taken skips both of its sessions and adds nothing to the tallies.
        if (!play.takesNextPiece()) continue;
        play.session([&](Player& player) {
            // Alone, so that no partner ends the room before it has been walked.
            prepareSave({.level = 30, .tutorial = TutorialStep::PickThirdStage, .buttons = buttons});
            for (const std::string& name : roomMapsOfThePack()) walkRoom(play, player, name);
        });
        play.session([&](Player& player) {
            // The played hero changes with the controls, the mage with buttons and the warrior
            // with the pad, so both take the lead once.
            prepareSave({.level = 30, .hero = buttons ? HeroId::Mage : HeroId::Warrior, .buttons = buttons});
            for (const std::string& name : roomMapsOfThePack()) meetPartner(player, name);
        });
    }
    return fmt::format("{} rooms walked end to end, {} ladders taken", play.notes()["rooms"].asInt(),
                       play.notes()["ladders"].asInt());
});

}  // namespace
}  // namespace velmora
