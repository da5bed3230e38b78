/*
 * Starts the arena inside the test's own process and sends it requests that are well-formed,
 * oversized, slow or badly encoded. SetUp() clears both addresses and reads the arena's back from
 * the settings; ask() sends a request there and parses the reply. Since the arena shares this
 * process, residentKiB() also measures what the arena holds.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <fmt/format.h>

#include <fstream>

#include "data/services.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "hosts/arena/database.h"
#include "hosts/arena/local_arena.h"
#include "support/folders.h"
#include "support/slow_client.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::Not;
using testing::StartsWith;

constexpr auto kNewVisitor = "/AccountServer/Visitor/NewVisitor?gameid=0&channelid=test";
constexpr auto kSlowRequest = "GET /Velmora/Query?gameid=1&channel=test&accountid=1 HTTP/1.1\r\nHost: arena\r\n\r\n";

/// What this process holds in memory.
std::size_t residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The line has the form "VmRSS: 12345 kB", so the word after the label is the figure.
        if (word == "VmRSS:" && status >> word) return std::stoul(word);
    }
    return 0;
}

class LocalArenaTest : public testing::Test {
protected:
    void SetUp() override {
        setWritableFolder(scratchFolder());
        settings().gameServer.clear();
        settings().accountServer.clear();
        // The arena writes its address into the empty gameServer. The last test calls SetUp()
        // again to start a second arena on the same folder, which also refreshes url.
        arena.emplace();
        url = settings().gameServer;
    }

    Json ask(const std::string& path) {
        const httplib::Result reply = httplib::Client(url).Get(path);
        // A failed request or any status but 200 gives an empty Json, from which callers read
        // their fallback, such as 0 for a userid.
        return reply && reply->status == 200 ? Json::parse(reply->body).value_or(Json()) : Json();
    }

    std::optional<LocalArena> arena;
    std::string url;
};

TEST_F(LocalArenaTest, RefusesAChunkedBodyOverTheLimitWithoutHoldingIt) {
    constexpr std::size_t kChunkBytes = 64 << 10;
    constexpr std::size_t kOfferedBytes = 64 << 20;
    const std::size_t before = residentKiB();
    SlowClient client(url);
    ASSERT_TRUE(client.send("POST /Velmora/Update? HTTP/1.1\r\nHost: arena\r\nTransfer-Encoding: chunked\r\n\r\n"));
    // A chunk's size precedes its data in hex: 65536 bytes are announced as "10000".
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", kChunkBytes, std::string(kChunkBytes, 'x'));
    // Counts payload alone. The offer is 1024 chunks, 64 MiB in all; a send that fails once the
    // arena hangs up ends the loop early.
    std::size_t sent = 0;
    while (sent < kOfferedBytes && client.send(chunk)) sent += kChunkBytes;
    std::string answer;
    client.isClosedWithin(1s, &answer);

    EXPECT_LT(sent, kOfferedBytes) << "the arena read the whole body";
    EXPECT_THAT(answer, Not(StartsWith("HTTP/1.1 200")));
    // The limit is 8 MiB, an eighth of what was offered.
    EXPECT_LT(residentKiB() - before, 8u << 10);
    EXPECT_GT(ask(kNewVisitor)["userid"].asInt(0), 0) << "the arena stopped answering";
}

TEST_F(LocalArenaTest, AnswersBesideSlowClientsAndCutsThemOff) {
    // Held until the end of the test, so the question below has to be answered beside all four
    // connections.
    const auto slow = drippingClients(url, 4, kSlowRequest, 100ms);
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_GT(ask(kNewVisitor)["userid"].asInt(0), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
    for (const auto& client : slow) EXPECT_TRUE(client->isClosedWithin(3s)) << "a client kept its connection";
}

TEST_F(LocalArenaTest, RefusesANameThatIsNotUtf8) {
    const std::string account = fmt::format("gameid=1&channel=test&accountid={}", ask(kNewVisitor)["userid"].asInt());
    const auto ret = [&](std::string_view path, std::string_view rest = "") {
        return static_cast<Ret>(ask(fmt::format("{}?{}{}", path, account, rest))["ret"].asInt(-1));
    };
    EXPECT_EQ(ret("/Velmora/Register", "&name=%FF%FE%FD"), Ret::BadName);
    // The refused name must leave the account free to register.
    EXPECT_EQ(ret("/Velmora/Register", "&name=ok"), Ret::Ok);
    EXPECT_EQ(ret("/Velmora/Login"), Ret::Ok);
    EXPECT_EQ(ret("/Velmora/Update", "&name=%FF%FE%FD"), Ret::BadName);
    EXPECT_EQ(ask(fmt::format("/Velmora/Rank/Both?{}&begin=1&end=10", account))["my"]["name"].asString(), "ok");
}

TEST_F(LocalArenaTest, SendsUtf8WhateverNamesItsDatabaseHolds) {
    const int id = ask(kNewVisitor)["userid"].asInt();
    const std::string account = fmt::format("gameid=1&channel=test&accountid={}", id);
    ask(fmt::format("/Velmora/Register?{}&name=ok", account));
    ask(fmt::format("/Velmora/Login?{}", account));
    ask(fmt::format("/Velmora/Rank/Update?{}&score=7&livetime=9", account));
    // As an older stand-in, which took any name, may have left it.
    arena.reset();
    // Two bytes that UTF-8 never uses, then "ok", then the first two bytes of a three-byte
    // character. Each stray byte becomes one U+FFFD and the cut character a single one, which
    // makes three.
    Database(writableFolder() + "arena.sqlite")
        .run("UPDATE accounts SET name = ? WHERE id = ?", {std::string("\xff\xfeok\xe6\x98"), id});
    SetUp();

    ask(fmt::format("/Velmora/Login?{}", account));
    const httplib::Result reply =
        httplib::Client(url).Get(fmt::format("/Velmora/Rank/Both?{}&begin=1&end=10", account));
    ASSERT_TRUE(reply);
    int dropped = 0;
    const Json ranking = Json::parseLeniently(reply->body, dropped).value_or(Json());
    EXPECT_EQ(dropped, 0) << "a string that is not UTF-8";
    EXPECT_EQ(ranking["my"]["name"].asString(), "\uFFFD\uFFFDok\uFFFD");
    EXPECT_EQ(ranking["list"][0]["name"].asString(), "\uFFFD\uFFFDok\uFFFD");
}

}  // namespace
}  // namespace velmora
