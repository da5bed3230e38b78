#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace velmora {

/// Answers HTTP on a port that only this machine can reach, on threads of its own. A client has a few seconds to send
/// its request and as many to take the answer, however slowly it goes, and a request is cut off at a few KiB.
class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    /// On a free port. `handler` gets every GET and POST, possibly several at once.
    explicit LoopbackServer(const Handler& handler);
    /// On `listening`, a socket that is bound to loopback and listens already, which the server then owns.
    LoopbackServer(const Handler& handler, int listening);
    /// Cuts off the connections that are open and ends once the answers under way have been given.
    ~LoopbackServer();

    /// Without a final slash; empty when no port could be had.
    const std::string& url() const { return url_; }

private:
    class Server;

    std::unique_ptr<Server> server_;
    std::string url_;
    std::thread listener_;
};

}  // namespace velmora
