#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "online/protocol.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace velmora {

/// A game and account server that says what it is told to, and remembers what it was asked. Like a real one, it keeps
/// connections alive between requests.
class ScriptedServer {
public:
    struct Answer {
        static constexpr int kDropped = 0;

        Answer(const char* text, int code = 200) : body(text), status(code) {}
        Answer(std::string text) : body(std::move(text)) {}
        /// The call is taken, as by a server that acts on it, and the connection closed without a word.
        static Answer dropped() { return Answer("", kDropped); }
        bool drops() const { return status == kDropped; }

        std::string body;
        int status = 200;
    };

    /// Enters itself in `settings()`.
    ScriptedServer();
    /// Closes the game's connections first, which would hold it up.
    ~ScriptedServer();

    /// The answers are given in turn, and the last one from then on. A call without any gets status 404.
    void script(Call call, std::deque<Answer> answers);
    /// Offers a file, and returns its address.
    std::string offer(std::string bytes);
    /// No answer leaves while the lock is held.
    [[nodiscard]] std::unique_lock<std::mutex> hang() { return std::unique_lock(mutex_); }
    /// Only calls of this kind wait, and are taken once the lock is released.
    [[nodiscard]] std::unique_lock<std::mutex> hang(Call call);

    std::vector<Call> calls();
    const std::string& url() const { return url_; }

private:
    void serve(const httplib::Request& request, httplib::Response& response);

    std::mutex mutex_;
    std::mutex heldMutex_;
    std::atomic<std::optional<Call>> held_;
    std::map<Call, std::deque<Answer>> answers_;
    std::string file_;
    std::vector<Call> calls_;
    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::jthread listener_;
};

}  // namespace velmora
