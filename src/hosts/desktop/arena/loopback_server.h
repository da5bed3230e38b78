#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace velmora {

/// Answers HTTP on a free port that only this machine can reach, on threads of its own.
class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    /// `handler` gets every GET and POST, possibly several at once.
    explicit LoopbackServer(const Handler& handler);
    ~LoopbackServer();

    /// Without a final slash; empty when no port could be had.
    const std::string& url() const { return url_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::thread listener_;
};

}  // namespace velmora
