#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "data/services.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "hosts/arena/database.h"
#include "hosts/desktop/arena_process.h"
#include "support/folders.h"
#include "support/slow_client.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

constexpr auto kNewVisitor = "/AccountServer/Visitor/NewVisitor?gameid=0&channelid=test";

TEST(ArenaProcess, StandsInForTheServersThatAreNotGivenUntilTheGameEnds) {
    setWritableFolder(scratchFolder());
    // The .invalid domain is reserved and never resolves. A game server that is given must be left
    // alone, and only the empty account address filled in.
    settings().gameServer = "http://game.invalid";
    settings().accountServer = "";
    std::string url;
    {
        const ArenaProcess arena;
        url = settings().accountServer;
        ASSERT_THAT(url, StartsWith("http://127.0.0.1:"));
        EXPECT_EQ(settings().gameServer, "http://game.invalid");

        httplib::Client client(url);
        const httplib::Result reply = client.Get(kNewVisitor);
        ASSERT_TRUE(reply) << httplib::to_string(reply.error());
        EXPECT_EQ(reply->status, 200);
        EXPECT_GT(Json::parse(reply->body).value_or(Json())["userid"].asInt(0), 0) << reply->body;
    }
    EXPECT_TRUE(fileExists(scratchFolder() + "arena.sqlite"));
    httplib::Client client(url);
    EXPECT_FALSE(client.Get(kNewVisitor)) << "the arena outlived the game";
}

/// A game, in a process of its own, that has started its stand-in. Its first line is the stand-in's address.
pid_t startGame(int output) {
    const pid_t game = fork();
    if (game != 0) return game;
    // Takes the game down too, should the test die first.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const ArenaProcess arena;
    const std::string line = settings().gameServer + "\n";
    // Holds the game here, with arena still alive, until it is killed. Leaving by _exit skips
    // destructors and the test runner's own exit work.
    if (write(output, line.data(), line.size()) == static_cast<ssize_t>(line.size())) pause();
    _exit(EXIT_FAILURE);
}

TEST(ArenaProcess, EndsWithinASecondOfAKilledGameWhateverItsClientsDoAndLeavesItsDatabaseWhole) {
    // A stand-in whose game is killed becomes this test's child.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    setWritableFolder(scratchFolder());
    settings().gameServer = settings().accountServer = "";
    int lines[2];
    ASSERT_EQ(pipe(lines), 0);
    const pid_t game = startGame(lines[1]);
    // With this end left open, the read below could never see the end of the pipe if the game died
    // before its line.
    close(lines[1]);
    std::string url;
    for (char letter = 0; read(lines[0], &letter, 1) == 1 && letter != '\n';) url += letter;
    ASSERT_THAT(url, StartsWith("http://127.0.0.1:"));

    const httplib::Result visitor = httplib::Client(url).Get(kNewVisitor);
    ASSERT_TRUE(visitor && visitor->status == 200);
    const auto slow =
        drippingClients(url, 4, "POST /Velmora/Register? HTTP/1.1\r\nHost: arena\r\nContent-Length: 40\r\n\r\n", 100ms);
    std::this_thread::sleep_for(300ms);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    const auto killed = std::chrono::steady_clock::now();
    pid_t ended = 0;
    while (ended == 0 && std::chrono::steady_clock::now() - killed < 1s) {
        std::this_thread::sleep_for(10ms);
        ended = waitpid(-1, nullptr, WNOHANG);
    }
    EXPECT_GT(ended, 0) << "the arena outlived its game";
    if (ended <= 0) {
        std::ifstream children("/proc/self/task/" + std::to_string(getpid()) + "/children");
        for (pid_t child = 0; children >> child;) kill(child, SIGKILL);
    }
    Database database(scratchFolder() + "arena.sqlite");
    EXPECT_EQ(database.first("PRAGMA integrity_check")["integrity_check"].asString(), "ok");
    EXPECT_EQ(database.first("SELECT count(*) AS accounts FROM accounts")["accounts"].asInt(), 1);
}

}  // namespace
}  // namespace velmora
