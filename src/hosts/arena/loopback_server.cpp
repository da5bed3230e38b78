#include "hosts/arena/loopback_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>

#include "engine/core/log.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kHost = "127.0.0.1";
/// Enough that a few clients that take all their time leave the others a worker.
constexpr int kWorkers = 8;
constexpr std::size_t kMaxBodyBytes = 8 << 10;
/// A request line, its headers and its body, however it is sent.
constexpr std::size_t kMaxRequestBytes = 32 << 10;
/// For a client to send its request, and again for it to take the answer.
constexpr auto kTimeEachWay = std::chrono::seconds(2);
constexpr int kNoSocket = -1;

/// A client's connection, which fails once the client has used up its time or its bytes, or the server ends.
class Connection final : public httplib::Stream {
public:
    Connection(int socket, int ending) : socket_(socket), ending_(ending), due_(Clock::now() + kTimeEachWay) {}

    bool is_readable() const override { return begin_ < end_ || waitFor(POLLIN); }
    bool is_writable() const override { return waitFor(POLLOUT); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (begin_ == end_) {
            const std::size_t allowed = std::min(buffer_.size(), kMaxRequestBytes - received_);
            if (allowed == 0 || !waitFor(POLLIN)) return -1;
            const ssize_t got = recv(socket_, buffer_.data(), allowed, 0);
            if (got <= 0) return got;
            received_ += got;
            begin_ = 0;
            end_ = got;
        }
        size = std::min(size, end_ - begin_);
        std::copy_n(buffer_.data() + begin_, size, bytes);
        begin_ += size;
        return static_cast<ssize_t>(size);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        if (!answering_) due_ = Clock::now() + kTimeEachWay;
        answering_ = true;
        return waitFor(POLLOUT) ? send(socket_, bytes, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(getsockname, ip, port); }
    int socket() const override { return socket_; }

private:
    /// Whether the socket is ready for `event` before the client's time is up and the server ends.
    bool waitFor(short event) const {
        std::array<pollfd, 2> watched{{{.fd = socket_, .events = event}, {.fd = ending_, .events = POLLIN}}};
        int ready = 0;
        do {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(due_ - Clock::now()).count();
            if (left <= 0) return false;
            ready = poll(watched.data(), watched.size(), static_cast<int>(left));
        } while (ready < 0 && errno == EINTR);
        return ready > 0 && watched[1].revents == 0;
    }

    void addressOf(int (*ask)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (ask(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sin_family == AF_INET &&
            inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
            ip = text.data();
            port = ntohs(address.sin_port);
        }
    }

    int socket_;
    int ending_;
    Clock::time_point due_;
    bool answering_ = false;
    std::size_t received_ = 0;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

}  // namespace

/// httplib binds a socket of its own and waits on a client as long as it sends a byte now and then; this server can
/// also be given a socket, and gives each client its time.
class LoopbackServer::Server : public httplib::Server {
public:
    Server() : ending_(eventfd(0, EFD_CLOEXEC)) {}
    ~Server() override { close(ending_); }

    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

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

    /// Stops listening and cuts off every connection, those open and those still waiting for a worker.
    void end() {
        eventfd_write(ending_, 1);
        stop();
    }

private:
    /// One request a connection, so that no connection kept alive holds up the end.
    bool process_and_close_socket(int socket) override {
        Connection connection(socket, ending_);
        bool closed = true;
        const bool answered = process_request(connection, true, closed, nullptr);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return answered;
    }

    int ending_;
};

LoopbackServer::LoopbackServer(const Handler& handler) : LoopbackServer(handler, kNoSocket) {}

LoopbackServer::LoopbackServer(const Handler& handler, int listening) : server_(std::make_unique<Server>()) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server_->set_payload_max_length(kMaxBodyBytes);
    server_->Get(".*", handler).Post(".*", handler);

    const int port = listening == kNoSocket ? server_->bind_to_any_port(kHost) : server_->adopt(listening);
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
    server_->end();
    if (listener_.joinable()) listener_.join();
}

}  // namespace velmora
