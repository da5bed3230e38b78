#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "hosts/arena/loopback_server.h"
#include "online/protocol.h"

namespace velmora {

/// A game and account server that says what it is told to, and remembers what it was asked.
class ScriptedServer {
public:
    struct Answer {
        Answer(const char* text, int code = 200) : body(text), status(code) {}
        Answer(std::string text) : body(std::move(text)) {}

        std::string body;
        int status = 200;
    };

    /// Enters itself in `settings()`.
    ScriptedServer();

    /// The answers are given in turn, and the last one from then on. A call without any gets status 404.
    void script(Call call, std::deque<Answer> answers);
    /// Offers a file, and returns its address.
    std::string offer(std::string bytes);
    /// No answer leaves while the lock is held.
    [[nodiscard]] std::unique_lock<std::mutex> hang() { return std::unique_lock(mutex_); }

    std::vector<Call> calls();

private:
    void serve(const httplib::Request& request, httplib::Response& response);

    std::mutex mutex_;
    std::map<Call, std::deque<Answer>> answers_;
    std::string file_;
    std::vector<Call> calls_;
    LoopbackServer server_;
};

}  // namespace velmora
