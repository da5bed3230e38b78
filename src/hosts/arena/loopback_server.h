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

/// Answers HTTP on a port that only this machine can reach, on threads of its own.
class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    /// On a free port. `handler` gets every GET and POST, possibly several at once.
    explicit LoopbackServer(const Handler& handler);
    /// On `listening`, a socket that is bound to loopback and listens already, which the server then owns.
    LoopbackServer(const Handler& handler, int listening);
    ~LoopbackServer();

    /// Without a final slash; empty when no port could be had.
    const std::string& url() const { return url_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::thread listener_;
};

}  // namespace velmora
