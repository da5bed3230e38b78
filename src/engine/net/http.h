#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace velmora::http {

enum class Method { Get, Post };

struct Request {
    std::string url;  // Only http and https are fetched or followed.
    Method method = Method::Get;
    std::string body;  // Posted as it stands, as a URL-encoded form.
    std::string tag;   // Comes back in the response.
    int timeoutMillis = 15'000;
    size_t maxResponseBytes = 8 << 20;
    /// Whether it changes what the server holds, so that it may reach it only once. It goes on a new connection, so
    /// that curl never sends it again, as it would after finding a kept-alive connection closed.
    bool once = false;
};

struct Response {
    std::string tag;
    int status = 0;  // 0 if no reply came.
    std::string body;
    std::string error;  // Why the request failed; empty after a whole reply with a 2xx status.
    /// False only when the request certainly never reached the server: no connection to it could be made.
    bool sent = true;

    bool succeeded() const { return error.empty(); }
};

using Completion = std::function<void(const Response&)>;

/// Starts the request. The completion runs exactly once, from a later `poll`, even if the request fails at once.
void send(Request request, Completion completion = {});

/// Moves the transfers on and runs the completions that are due. The director calls it at each step.
void poll();

/// The number of requests whose completions have not run yet.
int pendingCount();
/// Blocks until every transfer has ended, so that the next `poll` completes them all, in the order they were sent.
void finishTransfers();
/// Drops all requests without completing them, and closes the connections.
void shutDown();

/// Percent-encodes a value for a query or a form.
std::string escape(std::string_view text);

}  // namespace velmora::http
