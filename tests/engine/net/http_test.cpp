/*
 * Runs the HTTP client against a server in the same process, on a free loopback port. The Http
 * fixture serves from its own thread, and fetch turns send, finishTransfers and poll into one
 * blocking call. Completions run inside poll, so the tests can tell exactly when a reply arrives.
 */
#include "engine/net/http.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <optional>
#include <thread>

namespace velmora {
namespace {

using namespace std::string_literals;

class Http : public testing::Test {
protected:
    Http() {
        using In = const httplib::Request&;
        using Out = httplib::Response&;
        server_.Post("/echo", [](In in, Out out) { out.body = in.body; });
        server_.Get("/query", [](In in, Out out) { out.body = in.get_param_value("name"); });
        server_.Get("/moved", [](In in, Out out) { out.set_redirect(in.get_param_value("to")); });
        server_.Get("/large", [](In, Out out) { out.body = std::string(1000, 'x'); });
        // Blocks until the fixture is destroyed, so the client's timeout is what ends such a
        // request.
        server_.Get("/stall", [this](In, Out) { testEnded_.get_future().wait(); });
        // Binding comes before listening so that port_ is known when the first url is built. The
        // loop below then holds the test back until the server runs.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~Http() override {
        // The stalled handler must be released first, or its server thread could not finish.
        // Stopping the server lets listen_after_bind return, and thread_, declared last and so
        // destroyed first, then joins while server_ still exists.
        testEnded_.set_value();
        http::shutDown();
        server_.stop();
    }

    std::string url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

    static http::Response fetch(http::Request request) {
        std::optional<http::Response> response;
        // The callback writes to a local of this function, which is sound because poll runs it
        // before the function returns.
        http::send(std::move(request), [&](const http::Response& reply) { response = reply; });
        http::finishTransfers();
        EXPECT_FALSE(response) << "only a poll may complete a request";
        http::poll();
        return response.value();
    }

private:
    std::promise<void> testEnded_;
    httplib::Server server_;
    int port_ = 0;
    std::jthread thread_;
};

TEST_F(Http, CarriesBinaryBodiesAndEscapedQueriesPastAnyProxy) {
    // A transfer that obeyed this proxy would fail. The two exemption variables are cleared so
    // that they cannot hide it by excluding loopback.
    setenv("http_proxy", "http://127.0.0.1:1", true);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    // The s suffix keeps all three bytes; a plain literal would end at the zero.
    const auto echo = fetch({.url = url("/echo"), .method = http::Method::Post, .body = "a\0\xff"s, .tag = "echo"});
    EXPECT_TRUE(echo.succeeded()) << echo.error;
    EXPECT_EQ(echo.body, "a\0\xff"s);
    EXPECT_EQ(echo.tag, "echo");
    const std::string query = "/query?name=" + http::escape("星 &=+%");
    EXPECT_EQ(fetch({.url = url(query)}).body, "星 &=+%");
    EXPECT_EQ(fetch({.url = url("/moved?to=/large")}).body.size(), 1000u);
}

TEST_F(Http, EveryFailureCompletesLaterWithAReasonAndNoBodyAndSaysWhetherItWasSent) {
    struct Case {
        http::Request request;
        bool sent;
    };
    // A request counts as sent once it has reached a server. The redirect to a file is therefore
    // sent, though its second hop is refused, while a file address given directly is not. The
    // limit of 999 is one byte short of the 1000 that /large returns.
    const Case cases[] = {
        {{.url = ""}, false},
        {{.url = "http://127.0.0.1:1/"}, false},
        {{.url = "file:///etc/passwd"}, false},
        {{.url = url("/moved?to=file:///etc/passwd")}, true},
        {{.url = url("/absent")}, true},
        {{.url = url("/large"), .maxResponseBytes = 999}, true},
        {{.url = url("/stall"), .timeoutMillis = 50}, true},
    };
    for (const auto& [request, sent] : cases) {
        const http::Response response = fetch(request);
        EXPECT_FALSE(response.succeeded()) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
        EXPECT_EQ(response.sent, sent) << request.url;
    }
}

TEST_F(Http, ARequestSentByACompletionWaitsForTheNextPoll) {
    std::string order;
    http::send({.url = url("/large")}, [&](const auto&) {
        order += 'a';
        http::send({.url = "nonsense://"}, [&](const auto&) { order += 'c'; });
    });
    http::send({.url = ""}, [&](const auto&) { order += 'b'; });
    // The first poll delivers a before b, in the order of sending, although the empty address
    // needs no transfer. The request made inside a also fails without a server, but its completion
    // is kept for the second poll.
    for (const char* expected : {"ab", "abc"}) {
        http::finishTransfers();
        http::poll();
        EXPECT_EQ(order, expected);
    }
    EXPECT_EQ(http::pendingCount(), 0);
}

}  // namespace
}  // namespace velmora
