/*
 * Plays the arena through a whole season in several launches on one save, against a local server
 * whose clock the scenario sets. The first session makes the save, renames the player and earns a
 * score; the second uses up the action points and buys more; the next two move the clock on by a
 * season and check that the reward is paid once. The last one reads notices from a scripted
 * server. Each session relies on the balances that the one before left in the save, so their order
 * matters.
 */
#include <atomic>

#include "autoplay/driver/bot.h"
#include "autoplay/driver/player.h"
#include "autoplay/driver/scripted_server.h"
#include "autoplay/driver/shortcuts.h"
#include "autoplay/driver/town_routines.h"
#include "autoplay/scenario.h"
#include "battle/game_scene.h"
#include "battle/screens/game_fail.h"
#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "engine/core/files.h"
#include "engine/gfx/bitmap.h"
#include "engine/ui/text.h"
#include "hosts/arena/local_arena.h"
#include "town/home/home_city_scene.h"

namespace velmora {
namespace {

// 1,800,000,000 seconds after the start of 1970 is a Friday in UTC, and two days less is a
// Wednesday.
constexpr std::int64_t kAWednesday = 1'800'000'000 - 2 * 24 * 60 * 60;
// The ranking must show this name unchanged, although &, + and % have meanings of their own in URL
// encoding.
constexpr std::string_view kName = "星砂&勇者+1%";
constexpr int kDiamonds = 150;
constexpr int kFreedBlueprint = 5042;

void expectText(Player& player, std::string_view path, std::string_view expected) {
    // A widget that is no label makes the cast throw, which the session reports as a failure like
    // any other.
    const std::string& text = dynamic_cast<Label&>(player.await(path)).text();
    player.expect(text == expected, "{} reads \"{}\" and not \"{}\"", path, text, expected);
}

void openArena(Player& player) {
    passTitle(player);
    reachTown(player);
    pressButton(player, "SystemMenu/Button_1");
    player.wait(0.5f);
}

/// Fights until the score reaches `goal`, then stands still until the hero falls, and returns to the arena.
void playRun(Player& player, int goal) {
    pressButton(player, "Arena/button_1");
    player.awaitScene<GameScene>("the arena's battle");
    // Without potions or transformation the bot does nothing to put off the end of the run.
    Bot bot(player, {.potions = false, .transformation = false});
    // A goal of 0 is met from the start, so such a run is only the wait for the hero to fall.
    bot.playUntil("the score", [goal] { return global().survival.score >= goal; });
    player.until(
        "the hero's fall", [] { return Player::shown<GameFail>() != nullptr; }, 1800);
    bot.leaveBattle();
    player.await("Arena/MessageBox");
    player.wait(0.5f);
}

void visitFirst(Playthrough& play, Player& player) {
    // The server lives as long as this function, so it answers during the whole visit. Its clock
    // stands still.
    const LocalArena server([] { return kAWednesday; }, play.options().seed);
    // The only session that prepares a save; the later ones go on with what this one leaves.
    prepareSave({.level = 5, .potions = 0, .diamonds = kDiamonds});
    openArena(player);
    player.shot("first_visit");
    player.expect(gameData().accountId() != 0, "the account chain has given no id");
    expectText(player, "Arena/label_41", "60");

    pressButton(player, "Arena/button_2");
    player.type(std::string(kName));
    player.wait(0.2f);
    player.shot("rename");
    pressButton(player, "NameDialog/Button_0");
    pressButton(player, "Arena/button_0");

    // A goal of 1 makes sure that there is a score to find in the ranking. The run also spends the
    // first action points, on which the next session counts.
    playRun(player, 1);
    player.shot("result");
    pressButton(player, "MessageBox/button_0");
    player.shot("ranking");
    expectText(player, "rank_1/label_2", kName);
    const int score = std::stoi(dynamic_cast<Label&>(player.await("rank_1/label_3")).text());
    player.expect(score > 0, "the run's score does not stand in the ranking");
    // Notes outlast the session's process, which is how the score gets into the summary.
    play.tally("score", score);
}

void runOutOfActionPoints(Player& player) {
    // Declared before the server, which holds a reference to it and so must be destroyed first.
    std::atomic<std::int64_t> now = kAWednesday;
    const LocalArena server([&now] { return now.load(); });
    openArena(player);
    // Starts one run below the maximum, because the first visit has already played one, and goes
    // on until no points are left.
    for (int points = kMaxAp - kApPerRun; points > 0; points -= kApPerRun) {
        expectText(player, "Arena/label_41", std::to_string(points));
        playRun(player, 0);
        pressButton(player, "MessageBox/button_0");
    }
    // Two clocks have to move: the server's, which is set here, and the game's, which advances by
    // waiting. One interval brings the points from 0 to 1.
    now += ArenaService::kSecondsPerAp;
    player.wait(ArenaService::kSecondsPerAp + 1);
    expectText(player, "Arena/label_41", "1");

    // One point does not pay for a run, so this tap leads to the offer to buy more.
    pressButton(player, "Arena/button_1");
    player.shot("buy_action_points");
    pressButton(player, "Arena/Button_3");
    // The 60 bought points are added to the one regained, even though the total passes the 60 of a
    // new account.
    expectText(player, "Arena/label_41", "61");
    player.expect(gameData().getCurrentDiamond() == kDiamonds - 100, "the action points have not cost 100 diamonds");
}

// Called in two sessions on the same save. The first finds the reward waiting, the second must
// find no message and the same balance.
void collectSeasonReward(Player& player, bool waits) {
    const LocalArena server([] { return kAWednesday + ArenaService::kSecondsPerSeason; });
    openArena(player);
    if (waits) {
        player.shot("season_reward");
        pressButton(player, "MessageBox/button_0");
    }
    // 150 - 100 + 2000 leaves 2050 diamonds and one blueprint in both sessions. A second payment
    // would show as 4050 and two.
    player.expect(gameData().getCurrentDiamond() == kDiamonds - 100 + 2000 &&
                      ownedGoods().count(GoodsType::Chip, kFreedBlueprint) == 1,
                  "the champion has not been paid exactly once");
    pressButton(player, "Arena/BackBar/Button_0");

    pressButton(player, "SystemMenu/Button_6");
    player.shot("notices");
    for (const std::string event : {"ranking_event", "spending_event"}) {
        pressButton(player, event);
        player.await("Notices/words");
        player.shot(event);
        pressButton(player, "Notices/BackBar/Button_0");
    }
    pressButton(player, "Notices/close");
}

/// A strip of the town, as a server's banner would show it.
std::string townBanner(Player& player) {
    const Bitmap screen = player.capture();
    // At 1200x720 the strip is 1200x300 and covers rows 240 to 539 of the screen. The width may be
    // at most 8/3 of the height, or the rows would run past the bottom.
    Bitmap banner({screen.size.width, screen.size.width / 4});
    for (int y = 0; y < banner.size.height; ++y) {
        for (int x = 0; x < banner.size.width; ++x) banner.at(x, y) = screen.at(x, y + screen.size.height / 3);
    }
    const std::string file = writableFolder() + "banner.png";
    banner.savePng(file);
    return readFile(file).value();
}

void readServersNotices(Player& player) {
    ScriptedServer server;
    passTitle(player);
    reachTown(player);
    // The banner is captured only now, since the town must be on screen for it.
    const std::string picture = server.offer(townBanner(player));
    for (int model : {2, 3}) {
        // The braces and %s must appear as they are, which shows that the notice is never used as
        // a format string.
        const std::string text = "今晚有流星雨，竞技场照常开放。{} %s";
        // The answer is put in place before the tap that asks for it. Both models are sent the
        // picture, but only model 2 may show it.
        server.script(Call::Notice,
                      {Json::object({{"ret", 0}, {"model", model}, {"image", picture}, {"notice", text}}).dump()});
        pressButton(player, "SystemMenu/Button_6");
        expectText(player, "Notices/words", text);
        player.expect((player.findShown("Notices/picture") != nullptr) == (model == 2), "only model 2 has a picture");
        player.shot(fmt::format("notice_model_{}", model));
        pressButton(player, "Notices/close");
    }
}

const Scenario kArena("arena", [](Playthrough& play) {
    play.eraseSave();
    play.session([&](Player& player) { visitFirst(play, player); });
    play.session(runOutOfActionPoints);
    // The session that collects comes first, then the one that must find nothing more to collect.
    for (bool waits : {true, false}) play.session([waits](Player& player) { collectSeasonReward(player, waits); });
    play.session(readServersNotices);
    return fmt::format("ranked first with {} points, bought action points, won the season and read the notices",
                       play.notes()["score"].asInt());
});

}  // namespace

}  // namespace velmora
