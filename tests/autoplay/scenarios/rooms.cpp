#include "actors/hero/hero.h"
#include "actors/props/exit.h"
#include "autoplay/driver/bot.h"
#include "autoplay/driver/shortcuts.h"
#include "autoplay/driver/town_routines.h"
#include "autoplay/scenario.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "data/global.h"

namespace velmora {
namespace {

/// As near as a hero's body and the bot's aim come to a wall.
constexpr float kWallGap = 45;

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
    Bot bot(player);
    const auto visit = [&](Vec2 point) {
        bot.travelTo(point);
        const Vec2 onScreen = layer.camera().toScreen(global().hero->position());
        player.expect((global().hero->position() - point).length() < kWallGap, "the hero has not arrived");
        player.expect(onScreen.x > 0 && onScreen.x < windowSize().width, "the camera has lost the hero");
    };

    const float ground = layer.map().positionForTileCoord({0, GameMap::kFloorRow}).y;
    visit({kWallGap, ground});
    for (int ladder = 0; ladder < layer.room().ladderCount(); ++ladder) {
        visit(layer.room().ladder(ExitType::LadderUp, ladder)->position());
    }
    visit({layer.map().size().width / 2, ground});
    player.shot(fmt::format("{}_{}", name, global().getKeyState() ? "buttons" : "pad"));
    visit({layer.map().size().width - kWallGap, ground});

    player.expect(bot.clearRoom(), "the hero has fallen");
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
        if (!play.takesNextPiece()) continue;
        play.session([&](Player& player) {
            // Alone, so that no partner ends the room before it has been walked.
            prepareSave({.level = 30, .tutorial = TutorialStep::PickThirdStage, .buttons = buttons});
            for (const std::string& name : roomMapsOfThePack()) walkRoom(play, player, name);
        });
    }
    return fmt::format("{} rooms walked end to end, {} ladders taken", play.notes()["rooms"].asInt(),
                       play.notes()["ladders"].asInt());
});

}  // namespace
}  // namespace velmora
