/*
 * Puts requests straight to ArenaService, without a network, and checks its answers on accounts,
 * action points, weekly ranking, rewards and names. The fixture passes its own clock with each
 * request, so a test moves through minutes or weeks by adding to a number. Most tests begin with
 * join, which takes an account through visitor, registration and login, the order that the service
 * insists on. A last test opens the database as a file, to check that two services can't share it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "hosts/arena/arena_service.h"
#include "support/folders.h"

namespace velmora {
namespace {

/// Monday, 00:00.
constexpr std::int64_t kMonday = 4 * 24 * 60 * 60 + 2900 * ArenaService::kSecondsPerSeason;

class StandIn : public testing::Test {
protected:
    // The account travels as a string, as in all requests here. The fields are a copy, so the
    // caller's object is not changed.
    Json ask(Call call, int account, Json fields = Json::object()) {
        fields.set("accountid", std::to_string(account));
        return service.answer(call, fields, now);
    }
    Ret ret(Call call, int account, Json fields = Json::object()) {
        return static_cast<Ret>(ask(call, account, fields)["ret"].asInt(-1));
    }
    // Each step needs the one before: an id not given out gets UnknownAccount on registering, and
    // an unregistered one gets NotRegistered on login.
    int join(std::string_view name) {
        const int account = ask(Call::NewVisitor, 0)["userid"].asInt();
        EXPECT_EQ(ret(Call::Register, account, Json::object({{"name", name}})), Ret::Ok);
        EXPECT_EQ(ret(Call::Login, account), Ret::Ok);
        return account;
    }
    Ret score(int account, int points) {
        return ret(Call::UploadScore, account, Json::object({{"score", points}, {"livetime", 9}}));
    }
    Json ranking(int account) { return ask(Call::Ranking, account, Json::object({{"begin", "1"}, {"end", "10"}})); }

    ArenaService service{":memory:"};
    // 1 January 1970 was a Thursday, so four days on is a Monday, and adding whole weeks keeps it
    // one. Tests start at the very first second of a season.
    std::int64_t now = kMonday;
};

TEST_F(StandIn, ServesOnlyIdsThatItGaveOutOnceTheyHaveLoggedIn) {
    EXPECT_EQ(ret(Call::Register, 5, Json::object({{"name", "x"}})), Ret::UnknownAccount);
    const int visitor = ask(Call::NewVisitor, 0)["userid"].asInt();
    EXPECT_EQ(ret(Call::Login, visitor), Ret::NotRegistered);
    for (const char* name : {"", "  ", "a\nb", "一二三四五六七八九十一二三"})
        EXPECT_EQ(ret(Call::Register, visitor, Json::object({{"name", name}})), Ret::BadName) << name;
    // The quote and dashes must come back unchanged in the ranking: a name is stored as data and
    // never read as SQL.
    EXPECT_EQ(ret(Call::Register, visitor, Json::object({{"name", "x'; --"}})), Ret::Ok);
    EXPECT_EQ(ret(Call::Register, visitor, Json::object({{"name", "y"}})), Ret::AlreadyRegistered);
    // The login tried before registering was refused and does not count, so a new one is needed.
    EXPECT_EQ(score(visitor, 1), Ret::NotLoggedIn);
    ask(Call::Login, visitor);
    EXPECT_EQ(ranking(visitor)["my"]["name"], Json("x'; --"));
    EXPECT_EQ(score(visitor, -1), Ret::BadRequest);
}

TEST_F(StandIn, ActionPointsComeBackUpToSixtyAndCanBeBoughtBeyond) {
    const int account = join("a");
    const auto change = [&](Call call, const char* points) {
        return ret(call, account, Json::object({{"ap", points}}));
    };
    // An account starts with 60 points, so 5 are left and a use of 10 is refused. A use of -10 is
    // refused too, as it would add points.
    EXPECT_EQ(change(Call::UseAp, "55"), Ret::Ok);
    EXPECT_EQ(change(Call::UseAp, "10"), Ret::NotEnoughAp);
    EXPECT_EQ(change(Call::UseAp, "-10"), Ret::BadRequest);
    // Two intervals give 5 + 2 = 7 points. The 20 s beyond them count towards the next, which is
    // why 280 of 300 s remain.
    now += 2 * ArenaService::kSecondsPerAp + 20;
    EXPECT_EQ(ask(Call::Query, account).dump(), R"({"ret":0,"ap":7,"aptime":280})");
    // A hundred intervals fill up to 60 and no further. Buying 60 gives 120, a second purchase is
    // refused, and the countdown stays at 0.
    now += 100 * ArenaService::kSecondsPerAp;
    EXPECT_EQ(change(Call::BuyAp, "60"), Ret::Ok);
    EXPECT_EQ(change(Call::BuyAp, "60"), Ret::TooMuchAp);
    EXPECT_EQ(ask(Call::Query, account).dump(), R"({"ret":0,"ap":120,"aptime":0})");
}

TEST_F(StandIn, RanksTheBestRunsOfAWeekAndPaysEachOnceOnMonday) {
    const int first = join("first");
    const int second = join("second");
    score(second, 50);
    score(first, 70);
    // A worse run later in the week leaves the best score of 70 in place.
    score(first, 10);
    // The last second of the season: the list still stands and no reward is due yet. One second
    // later the list is empty and the reward can be claimed, once.
    now += ArenaService::kSecondsPerSeason - 1;
    EXPECT_EQ(ranking(second)["list"].dump(),
              R"([{"name":"first","score":70,"livetime":9},{"name":"second","score":50,"livetime":9}])");
    EXPECT_EQ(ranking(second)["reward"], Json(0));

    ++now;
    EXPECT_EQ(ranking(second)["list"].size(), 0u);
    const Json reward = ask(Call::Reward, second);
    EXPECT_EQ(reward["diamonds"], Json(1500));
    EXPECT_EQ(reward["item"].dump(), "[[3,5041,1],[3,5052,99]]");
    EXPECT_EQ(ret(Call::Reward, second), Ret::NoReward);
}

TEST_F(StandIn, StoresOnlyNamesOfVisibleTextOnEitherWay) {
    const int renamed = join("a");
    const int visitor = ask(Call::NewVisitor, 0)["userid"].asInt();
    for (const char* name : {
             "\xFF\xFE\xFD", "ab\xE6\x98", "\xC0\xAF", "\xED\xA0\x80",  // Not UTF-8: stray, cut, overlong, a surrogate.
             "a\u0085b", "a\tb", "a\u2028b", "\u202Ecba",               // Controls, breaks and a turn of direction.
             "\u200B\u200D", "\uFEFF", "\u3000",                        // Nothing to be seen.
         }) {
        EXPECT_EQ(ret(Call::Register, visitor, Json::object({{"name", name}})), Ret::BadName) << name;
        EXPECT_EQ(ret(Call::Rename, renamed, Json::object({{"name", name}})), Ret::BadName) << name;
    }
    EXPECT_EQ(ranking(renamed)["my"]["name"], Json("a"));
    // Joiners within visible text belong to it.
    EXPECT_EQ(ret(Call::Rename, renamed, Json::object({{"name", "星\u200D砂 b"}})), Ret::Ok);
    // Twelve characters pass where thirteen failed above, so the limit counts characters, not the
    // 36 bytes. Ok also shows that none of the refused names registered the visitor.
    EXPECT_EQ(ret(Call::Register, visitor, Json::object({{"name", "一二三四五六七八九十一二"}})), Ret::Ok);
}

TEST(StandInFile, ServesOneStandInAtATime) {
    const std::string path = scratchFolder() + "arena.sqlite";
    // Has to stay alive while the second service tries to open the same file.
    const ArenaService first(path);
    EXPECT_THROW(ArenaService second(path), std::runtime_error);
}

}  // namespace

}  // namespace velmora
