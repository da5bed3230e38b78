/*
 * Plays the arena window against a scripted server and checks requests, tips, points and diamonds
 * when answers are good, bad, late or missing. The fixture gives the server a default ranking;
 * each test scripts answers for the calls it cares about, opens the arena and presses on. Holding
 * answers back with hang lets a test look at the time between request and reply, which is where
 * most of the rules on purchases lie. Diamonds are taken when a purchase is sent and come back
 * only if it surely did not go through; otherwise the server is asked which points it holds.
 */
#include <algorithm>
#include <set>
#include <thread>

#include "autoplay/driver/scripted_server.h"
#include "autoplay/driver/town_fixture.h"
#include "data/save/data_base.h"
#include "data/services.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "online/competitive_layer.h"
#include "town/missions/mission_rules.h"

namespace velmora {
namespace {

using enum Call;

// The answers used below start from these values: 5 points, 76 s to the next one, and a best run
// of 3725 s. The second entry of the list is empty on purpose.
constexpr auto kRanked =
    R"({"ret":0,"my":{"rank":2,"score":7,"livetime":3725,"name":"me"},"ap":5,"aptime":76,"list":[{"name":"a"},{}]})";
constexpr auto kNetworkTip = "网络异常，暂时无法竞技";
constexpr auto kUnderWay = "正在购买体力，请稍后……";
constexpr auto kGivenBack = "购买未成功，100钻石已退还";
constexpr auto kUnknown = "未收到购买结果，100钻石已扣除，正在向服务器查询体力";
// The points after a granted purchase: the 5 of the ranking plus 60.
constexpr auto kHeld = R"({"ret":0,"ap":65,"aptime":0})";

class Online : public TownTest {
protected:
    // No gold and 100 diamonds, the price of exactly one purchase of points.
    Online() {
        setBalances(0, 100);
        server.script(Ranking, {kRanked});
    }

    // Enters the town afresh each time, so a test may call it repeatedly, once per case.
    void openArena() {
        enterTown();
        press("SystemMenu/Button_1", 0.5f);
    }
    // Counts since the start of the test and is not reset between cases. Loops therefore compare
    // with an earlier count or with the number of cases.
    long timesCalled(Call call) { return std::ranges::count(server.calls(), call); }
    /// The test host would wait for the replies.
    static void stepOn(int steps) {
        for (; steps > 0; --steps) director().step();
    }
    // Presses, releases and runs 30 steps, half a second of play at 60 steps a second. The widget
    // must be on show already, since the result of the search is used unchecked.
    void tapWithoutWaiting(std::string_view path) {
        host.press(TestHost::middleOf(*host.findShown(path)));
        host.release();
        stepOn(30);
    }
    /// While an answer is held back, replies that are not come in their own time.
    void stepUntilShown(std::string_view path) {
        // Gives up after 1000 rounds, at least 2 s of real time. The pause lets the server's
        // replies arrive between steps.
        for (int tries = 0; tries < 1000 && !shows(path); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            stepOn(1);
        }
        ASSERT_TRUE(shows(path));
    }
    // The dialog appears only if UseAp answers with ret 8, so callers script that first.
    void openBuyDialog() {
        openArena();
        press("Arena/button_1");
    }

    ScriptedServer server;
};

TEST_F(Online, RequestsKeepTheirWireFormWhateverTheNameAndChannel) {
    settings().gameServer = "http://game";
    global().channel = "a&b";
    gameData().setAccountId(4711);
    // The ampersand in the channel becomes %26, or it would start a new parameter.
    EXPECT_EQ(buildRequest(UseAp).url,
              "http://game/Velmora/ActionPoint/Use?gameid=1&channel=a%26b&accountid=4711&id=0&ap=10");
    EXPECT_EQ(buildRequest(Rename).url, "http://game/Velmora/Update?");
    EXPECT_EQ(buildRequest(Rename, "勇+%\"").body,
              R"(data={"gameid":1,"channel":"a\u0026b","accountid":"4711","name":"勇\u002b\u0025\""})");
}

TEST_F(Online, TheAccountChainRunsToTheRankingAndKeepsTheIdOutOfTheLog) {
    // Answers are used up in turn: Ranking 6 leads to Login, its 5 to Register, and 7 there to
    // NewVisitor. With the new id, Register is asked again after 3, its 4 leads to Login, and the
    // 0 there leads back to Ranking.
    server.script(Ranking, {R"({"ret":6})", kRanked});
    // The echo puts the account id into a reply as well, so the log is checked for bodies and not
    // just for addresses.
    server.script(Login, {R"({"ret":5})", R"({"ret":0,"echo":987654321})"});
    server.script(Register, {R"({"ret":7})", R"({"ret":3})", R"({"ret":4})"});
    server.script(NewVisitor, {R"({"status":0,"userid":987654321})"});
    setLogLevel(LogLevel::Debug);
    testing::internal::CaptureStderr();
    openArena();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(server.calls(), (std::vector{Ranking, Login, Register, NewVisitor, Register, Register, Login, Ranking}));
    EXPECT_EQ(gameData().accountId(), 987654321);
    EXPECT_NE(log.find("accountid=***"), log.npos);
    EXPECT_EQ(log.find("987654321"), log.npos);
    // 3725 s are 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(textOf("mine/label_3"), "01:02:05");
}

TEST_F(Online, AServersBodyIsLoggedOnOneLineWithItsOddBytesEscaped) {
    // The length of 38 is given because the text holds a zero byte, at which a plain literal would
    // end. The line break inside it must be escaped, or the rest would look like a log entry of
    // its own.
    server.script(Ranking, {std::string("{\"ret\":6}\0\xff\r\n12:00:00.000 info: forged", 38)});
    setLogLevel(LogLevel::Debug);
    testing::internal::CaptureStderr();
    openArena();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(R"(load_str = {"ret":6}\x00\xff\x0d\n12:00:00.000 info: forged)"), log.npos) << log;
}

TEST_F(Online, AnEndlessChainEndsAfterTenRequests) {
    // The last scripted answer repeats, so Ranking and Login would send each other round for ever.
    // The chain stops after five rounds of the two.
    server.script(Ranking, {R"({"ret":6})"});
    server.script(Login, {R"({"ret":0})"});
    openArena();
    EXPECT_EQ(server.calls().size(), 10u);
    EXPECT_TRUE(showsText(kNetworkTip));
}

TEST_F(Online, ARefusedScoreIsSentOnceMoreAfterTheLogin) {
    server.script(UploadScore, {R"({"ret":6})"});
    server.script(Login, {R"({"ret":0})"});
    enterTown(TutorialStep::Finished, TownMode::AfterArena);
    // The second refusal does not lead to a third upload: the chain logs in again and moves on to
    // the ranking.
    EXPECT_EQ(server.calls(), (std::vector{UploadScore, Login, UploadScore, Login, Ranking}));
}

TEST_F(Online, TheCountdownAsksForNewsWhenItRunsOut) {
    server.script(Query, {R"({"ret":0,"ap":60,"aptime":300})"});
    openArena();
    host.wait(1);
    EXPECT_EQ(textOf("label_43"), "01:15秒后，恢复1点体力");
    {
        const auto newsHeldBack = server.hang(Query);
        // Runs the 76 s of the countdown at 60 steps a second. While the answer is held back, the
        // display stays at zero and does not go below.
        stepOn(76 * 60);
        EXPECT_EQ(textOf("label_43"), "00:00秒后，恢复1点体力");
    }
    // Longer than the 300 s in the answer, yet no second Query goes out: with 60 points there is
    // nothing to wait for.
    host.wait(400);
    EXPECT_EQ(textOf("label_41"), "60");
    EXPECT_EQ(timesCalled(Query), 1);
}

TEST_F(Online, ABadAnswerStartsNoRun) {
    // Some of these come close to success: 4294967296 is 2^32 and would turn into 0 if cut to 32
    // bits, and "0" and 0.0 are not whole numbers. The long row of brackets tests the depth of
    // nesting.
    const ScriptedServer::Answer answers[] = {{R"({"ret":0})", 500},
                                              "",
                                              "\xff<html>",
                                              "[0]",
                                              "{}",
                                              R"({"ret":"0"})",
                                              R"({"ret":0.0})",
                                              R"({"ret":4294967296})",
                                              R"({"ret":9})",
                                              std::string(100'000, '[')};
    for (const ScriptedServer::Answer& answer : answers) {
        server.script(Ranking, {answer, kRanked});
        server.script(UseAp, {answer});
        openArena();
        // The network tip belongs to a failed HTTP status; an odd body with status 200 does not
        // raise it.
        EXPECT_EQ(showsText(kNetworkTip), answer.status != 200);
        press("Arena/button_1", 0.5f);
        EXPECT_TRUE(host.waitUntil([] { return showsText("正在更新数据，请稍后！"); }, 2));

        // This time the ranking is good and the bad answer comes from UseAp instead. The window
        // must stay open, as a run would have left it.
        openArena();
        for (const char* button : {"Arena/button_1", "Arena/button_1"}) press(button);
        EXPECT_TRUE(shows("Arena")) << answer.body.substr(0, 40);
    }
}

TEST_F(Online, EachBoxClosesItselfAndTheNameDialogCanBeDismissed) {
    constexpr auto kReward = "恭喜您在上一次赛季中，获得了第3名的好成绩！\nd";
    constexpr auto kResult = "你在上一次竞技场中获得了12分数，存活时间为00:01:05";
    server.script(UploadScore, {R"({"ret":0})"});
    server.script(Ranking, {R"({"ret":0,"reward":1,"list":[]})"});
    server.script(Reward, {R"({"ret":0,"ranking":3,"desc":"d"})"});
    global().survival = {.liveTime = 65, .score = 12};
    enterTown(TutorialStep::Finished, TownMode::AfterArena);
    // Both boxes are open at once, the reward above the result; each press below closes just the
    // upper one. The 65 s of the run read as 00:01:05.
    EXPECT_TRUE(showsText(kReward) && showsText(kResult));
    press("MessageBox/button_0");
    EXPECT_TRUE(!showsText(kReward) && showsText(kResult));
    press("MessageBox/button_0");
    EXPECT_FALSE(shows("MessageBox"));

    press("Arena/button_2");
    press("NameDialog/close");
    EXPECT_FALSE(shows("NameDialog"));
    EXPECT_TRUE(shows("Arena"));
}

TEST_F(Online, WrongTypesAndNegativeAmountsAreIgnored) {
    // Of the two entries in the list, 3 is dropped and the object gets a row in spite of its wrong
    // name and score.
    server.script(Ranking, {R"({"ret":0,"my":[],"ap":"x","aptime":-4,"list":[3,{"name":7,"score":-1}],"reward":1})"});
    // Rank 101 counts as outside the first 100, and the braces and percent sign in the text must
    // appear as they are. Of the entries for 5052, just the first counts: the others have a
    // negative amount, no amount or a string as type.
    server.script(Reward, {R"({"ret":0,"ranking":101,"desc":"{}%n","gold":30,"diamonds":-50,
                              "item":[[3,5052,2],[3,5052,-1],[3,5052],[4,1,9],[3,99999,1],["3",5052,1],7,[0,10002,50]]})"});
    openArena();
    host.draw();
    EXPECT_TRUE(showsText("上一赛季中，您未能位列前100名，请再接再厉！\n{}%n"));
    EXPECT_TRUE(shows("rank_1") && !shows("rank_2"));
    EXPECT_EQ(gameData().getCurrentGold(), 30);
    EXPECT_EQ(gameData().getCurrentDiamond(), 100);
    EXPECT_EQ(ownedGoods().count(GoodsType::Chip, 5052), 2);
    EXPECT_EQ(ownedGoods().count(GoodsType::Equip, 10002), 1);
}

TEST_F(Online, WhileTheServerHangsTheGameRunsOnAndALateYesStartsNoRun) {
    server.script(UseAp, {R"({"ret":0})"});
    openArena();
    {
        // Holds back all answers until the end of the block. The second press must not send UseAp
        // again, and the way back has to work meanwhile.
        const auto hanging = server.hang();
        for (const char* button : {"Arena/button_1", "Arena/button_1", "Arena/BackBar/Button_0"})
            tapWithoutWaiting(button);
        EXPECT_FALSE(shows("Arena"));
    }
    host.wait(2);
    // The acceptance arrives after the window was left. It is dropped, and the menu stays on show.
    EXPECT_EQ(timesCalled(UseAp), 1);
    EXPECT_TRUE(shows("SystemMenu"));
}

TEST_F(Online, APurchaseIsPaidWhenItIsSentAndSettledByTheServerEvenAfterTheWindowHasGone) {
    struct Case {
        ScriptedServer::Answer answer;
        int diamondsLeft;
    };
    // A clear refusal returns the diamonds. With status 500 or an empty object nobody knows
    // whether the points were granted, so the 100 stay spent.
    const Case cases[] = {
        {R"({"ret":0,"ap":65})", 0},
        {R"({"ret":9})", 100},
        {R"({"ret":5})", 100},
        {{R"({"ret":0})", 500}, 0},
        {"{}", 0},
    };
    for (const auto& [answer, diamondsLeft] : cases) {
        SCOPED_TRACE(answer.body);
        server.script(UseAp, {R"({"ret":8})"});
        server.script(BuyAp, {answer});
        setBalances(0, 100);
        saveData().diamondsSpent = 0;
        openArena();
        press("Arena/button_1");
        {
            const auto hanging = server.hang();
            // Buys and leaves the window before the answer can come, so settling can't depend on
            // the window.
            for (const char* button : {"Arena/Button_3", "Arena/BackBar/Button_0"}) tapWithoutWaiting(button);
            EXPECT_EQ(gameData().getCurrentDiamond(), 0) << "taken when the request is sent";
        }
        host.wait(1);
        EXPECT_EQ(gameData().getCurrentDiamond(), diamondsLeft);
        EXPECT_EQ(saveData().diamondsSpent, 100 - diamondsLeft);
    }
    EXPECT_EQ(timesCalled(BuyAp), std::ssize(cases));
}

TEST_F(Online, APurchaseIsGivenBackOnlyWhenTheServerRefusedItOrNeverHeardOfIt) {
    struct Case {
        ScriptedServer::Answer answer;
        bool givenBack;
        bool reachable = true;
    };
    const Case cases[] = {
        {R"({"ret":0,"ap":65})", false},
        {R"({"ret":9})", true},
        {R"({"ret":1})", true},
        {"", true, false},
        // The server may have granted the points: they are what it then says it holds.
        {ScriptedServer::Answer::dropped(), false},
        {{R"({"ret":0})", 502}, false},
        {"\xff<html>", false},
        {"{}", false},
    };
    server.script(UseAp, {R"({"ret":8})"});
    server.script(Query, {kHeld});
    std::set<std::string_view> told;
    // Tips may vanish before a check gets to them, so each step notes the ones on show.
    host.afterEachStep([&] {
        for (const auto* tip : {kNetworkTip, kUnknown})
            if (showsText(tip)) told.insert(tip);
    });
    for (const auto& [answer, givenBack, reachable] : cases) {
        SCOPED_TRACE(answer.body);
        told.clear();
        server.script(BuyAp, {answer});
        setBalances(0, 100);
        saveData().diamondsSpent = 0;
        openBuyDialog();
        const long queries = timesCalled(Query);
        // Changed only after the dialog is open, as the ranking and UseAp still need the real
        // server. The address is put back below for the next case.
        if (!reachable) settings().gameServer = "http://127.0.0.1:1";
        {
            const auto hanging = server.hang();
            tapWithoutWaiting("Purchase/Button_3");
            // Without a server, the outcome may be known already.
            if (reachable) {
                EXPECT_TRUE(showsText(kUnderWay));
                EXPECT_EQ(gameData().getCurrentDiamond(), 0);
                EXPECT_EQ(gameData().diamondsSpent(), 0) << "counted once settled";
            }
        }
        settings().gameServer = server.url();
        // Where nothing is given back, this waits the full 3 s, time enough for a wrong tip to
        // turn up.
        EXPECT_TRUE(host.waitUntil([] { return showsText(kGivenBack); }, 3) == givenBack);
        EXPECT_FALSE(showsText(kUnderWay));
        EXPECT_EQ(gameData().getCurrentDiamond(), givenBack ? 100 : 0);
        EXPECT_EQ(gameData().diamondsSpent(), givenBack ? 0 : 100);
        // 5 are the points from before the purchase. The 65 come from the answer itself or, where
        // that was no use, from the one Query that follows.
        EXPECT_EQ(textOf("label_41"), givenBack ? "5" : "65");
        const bool unknown = !givenBack && answer.body != R"({"ret":0,"ap":65})";
        EXPECT_EQ(timesCalled(Query) - queries, unknown ? 1 : 0);
        EXPECT_EQ(told.contains(kUnknown), unknown);
        EXPECT_EQ(told.contains(kNetworkTip), !reachable) << "only where the server was not reached";
    }
    // One less than the cases, since the request to the unreachable address never arrived.
    EXPECT_EQ(timesCalled(BuyAp), std::ssize(cases) - 1) << "each reached the server once";
}

// The window opened while the answer is on its way is the one that tells how the purchase ended.
TEST_F(Online, AWindowOpenedAgainShowsThePurchaseUnderWayAndItsOutcome) {
    struct Case {
        ScriptedServer::Answer answer;
        std::string_view tip;
        int diamondsLeft;
        std::string_view points;
    };
    const Case cases[] = {
        {R"({"ret":0,"ap":65})", "体力购买成功", 0, "65"},
        {R"({"ret":9})", kGivenBack, 100, "5"},
    };
    server.script(UseAp, {R"({"ret":8})"});
    for (const auto& [answer, tip, diamondsLeft, points] : cases) {
        SCOPED_TRACE(answer.body);
        server.script(BuyAp, {answer});
        setBalances(0, 100);
        openBuyDialog();
        {
            // Holds back BuyAp alone, so the ranking of the second window can still be answered.
            const auto answerHeldBack = server.hang(BuyAp);
            tapWithoutWaiting("Purchase/Button_3");
            tapWithoutWaiting("Arena/BackBar/Button_0");
            tapWithoutWaiting("SystemMenu/Button_1");
            // The new window's ranking comes first, with the points held before the purchase.
            stepUntilShown("Arena/rank_1");
            EXPECT_TRUE(showsText(kUnderWay));
        }
        EXPECT_TRUE(host.waitUntil([&] { return showsText(tip); }, 3));
        EXPECT_FALSE(showsText(kUnderWay));
        EXPECT_EQ(gameData().getCurrentDiamond(), diamondsLeft);
        EXPECT_EQ(textOf("label_41"), points);
        press("Arena/BackBar/Button_0");
    }
}

TEST_F(Online, SpendingPointsIsSentOnceWhenItsConnectionDropsAndTheServerIsAskedWhatItHolds) {
    server.script(UseAp, {ScriptedServer::Answer::dropped()});
    server.script(Query, {R"({"ret":0,"ap":45,"aptime":200})"});
    openArena();
    press("Arena/button_1");
    EXPECT_TRUE(showsText(kNetworkTip));
    // Not sent a second time: the server may already have taken the points, and a repeat would
    // take them twice. Query settles what is left.
    EXPECT_EQ(timesCalled(UseAp), 1);
    EXPECT_EQ(textOf("label_41"), "45");
    EXPECT_TRUE(shows("Arena"));
}

// The answer comes after the engine has given up on it; meanwhile the player buys again and claims a mission.
TEST_F(Online, ALateAcceptanceKeepsTheDiamondsAndShowsTheServersPoints) {
    server.script(UseAp, {R"({"ret":8})"});
    server.script(BuyAp, {R"({"ret":0,"ap":65})"});
    server.script(Query, {kHeld});
    // Enough for two purchases, so the second one below is refused because the first is pending
    // and not for lack of diamonds.
    setBalances(0, 200);
    const Mission& tier = *gameData().currentMission(MissionType::DiamondsSpent);
    const int target = tier.record().consumeDiamond;
    // 50 short of the mission, so the 100 of this purchase would complete it. They must not count
    // while the outcome is open.
    saveData().diamondsSpent = target - 50;
    openBuyDialog();
    {
        const auto answerHeldBack = server.hang(BuyAp);
        tapWithoutWaiting("Purchase/Button_3");
        EXPECT_TRUE(showsText(kUnderWay));
        EXPECT_EQ(tier.getMissionNoFinishValue(), fmt::format("{}/{}", target - 50, target));
        EXPECT_EQ(claimMission(tier), Claim::Refused);

        tapWithoutWaiting("Arena/button_1");
        stepUntilShown("Purchase/Button_3");
        tapWithoutWaiting("Purchase/Button_3");
        EXPECT_TRUE(showsText("上一次购买还未完成，请稍后！"));
        // The refused second purchase closes its dialog and takes nothing: 100 of the 200 diamonds
        // remain.
        EXPECT_FALSE(shows("Purchase"));
        EXPECT_EQ(gameData().getCurrentDiamond(), 100);

        // Once the engine has given up, after the tip before.
        EXPECT_TRUE(host.waitUntil([] { return showsText(kUnknown); }, 3));
        EXPECT_FALSE(showsText(kNetworkTip));
    }
    host.wait(1);
    EXPECT_FALSE(showsText(kGivenBack));
    EXPECT_EQ(gameData().getCurrentDiamond(), 100);
    EXPECT_EQ(textOf("label_41"), "65");
    // Once the engine has given up, the diamonds count as spent, so the mission can be claimed.
    EXPECT_NE(claimMission(tier), Claim::Refused);
    // The server takes the request once it is let go.
    for (int tries = 0; tries < 1000 && timesCalled(BuyAp) == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(timesCalled(BuyAp), 1);
}

TEST_F(Online, TheBuyDialogClicksWithTheSoundOff) {
    server.script(UseAp, {R"({"ret":8})"});
    openArena();
    global().setSoundState(false);
    press("Arena/button_1");
    // Read after the dialog has opened, so the one click counted is that of Button_16.
    const int clicks = audio::timesPlayed("80.mp3");
    press("Purchase/Button_16");
    EXPECT_EQ(audio::timesPlayed("80.mp3"), clicks + 1);
}

TEST_F(Online, WithNoServerTheTutorialGoesOnAndTheBoardShowsTheGamesOwnNotices) {
    // Nothing is expected to answer at this address, so the arena fails at once, and the tutorial
    // step must still move on in the save.
    settings().gameServer = "http://127.0.0.1:1";
    enterTown(TutorialStep::OpenArena);
    press("SystemMenu/Button_1", 0.5f);
    EXPECT_TRUE(showsText(kNetworkTip));
    for (const char* button : {"Arena/button_1", "Arena/BackBar/Button_0", "SystemMenu/Button_6"}) press(button);
    EXPECT_EQ(saveData().tutorialStep, static_cast<int>(TutorialStep::ClearDesertSecondStage));
    EXPECT_TRUE(shows("Notices/ranking_event"));
}

TEST_F(Online, ANoticeKeepsItsTextWhenItsPictureIsRefused) {
    // This picture exists on disk, so it is turned down for being a local file and not for being
    // missing. The other two cases are a download that is no image and an empty address.
    const std::string localFile = "file://" + assetPath("pages/online.notices_0.png");
    for (const std::string& picture : {localFile, server.offer("no picture"), std::string()}) {
        server.script(
            Notice, {Json::object({{"ret", 0}, {"model", 2}, {"image", picture}, {"notice", std::string(50'000, '\n')}})
                         .dump()});
        enterTown();
        press("SystemMenu/Button_6");
        // Draws the notice with its 50,000 line breaks, which the text has to survive.
        host.draw();
        EXPECT_TRUE(shows("Notices/words") && !shows("Notices/picture"));
    }
}

}  // namespace

}  // namespace velmora
