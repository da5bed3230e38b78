#include <gmock/gmock.h>
#include <httplib.h>

#include "data/services.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "hosts/desktop/arena_process.h"
#include "support/folders.h"

namespace velmora {
namespace {

using testing::StartsWith;

constexpr auto kNewVisitor = "/AccountServer/Visitor/NewVisitor?gameid=0&channelid=test";

TEST(ArenaProcess, StandsInForTheServersThatAreNotGivenUntilTheGameEnds) {
    setWritableFolder(scratchFolder());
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

}  // namespace
}  // namespace velmora
