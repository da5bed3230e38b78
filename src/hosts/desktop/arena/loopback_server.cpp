#include "hosts/desktop/arena/loopback_server.h"

#include <httplib.h>

#include "engine/core/log.h"

namespace velmora {
namespace {

constexpr auto kHost = "127.0.0.1";
constexpr int kWorkers = 2;
constexpr std::size_t kMaxBodyBytes = 8 << 10;

}  // namespace

LoopbackServer::LoopbackServer(const Handler& handler) : server_(std::make_unique<httplib::Server>()) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // A connection that was kept alive would hold up the end of the program.
    server_->set_keep_alive_max_count(1);
    server_->set_payload_max_length(kMaxBodyBytes);
    server_->Get(".*", handler).Post(".*", handler);

    const int port = server_->bind_to_any_port(kHost);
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
