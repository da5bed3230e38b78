#include "hosts/arena/loopback_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace velmora {
namespace {

constexpr auto kHost = "127.0.0.1";
constexpr int kWorkers = 2;
constexpr std::size_t kMaxBodyBytes = 8 << 10;
constexpr int kNoSocket = -1;

/// httplib binds a socket of its own; this server can also be given one.
class Server : public httplib::Server {
public:
    /// The port that `listening` is bound to, or -1 (and it is closed) unless it listens on loopback.
    int adopt(int listening) {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        int listens = 0;
        socklen_t flagLength = sizeof listens;
        if (getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            address.sin_family != AF_INET || address.sin_addr.s_addr != htonl(INADDR_LOOPBACK) ||
            getsockopt(listening, SOL_SOCKET, SO_ACCEPTCONN, &listens, &flagLength) != 0 || !listens) {
            close(listening);
            return -1;
        }
        svr_sock_ = listening;
        return ntohs(address.sin_port);
    }
};

}  // namespace

LoopbackServer::LoopbackServer(const Handler& handler) : LoopbackServer(handler, kNoSocket) {}

LoopbackServer::LoopbackServer(const Handler& handler, int listening) {
    auto server = std::make_unique<Server>();
    server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // A connection that was kept alive would hold up the end of the program.
    server->set_keep_alive_max_count(1);
    server->set_payload_max_length(kMaxBodyBytes);
    server->Get(".*", handler).Post(".*", handler);

    const int port = listening == kNoSocket ? server->bind_to_any_port(kHost) : server->adopt(listening);
    server_ = std::move(server);
    if (port < 0) {
        logWarn("The local arena cannot listen on {}", kHost);
        return;
    }
    url_ = fmt::format("http://{}:{}", kHost, port);
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // Until it runs, a request to stop would be lost.
    while (!server_->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    server_->stop();
    if (listener_.joinable()) listener_.join();
}

}  // namespace velmora
