/*
 * Talks to a server over a raw loopback socket, so that a test controls when each byte is sent.
 * Bytes go out on the caller's thread through send, or on a background thread through drip, while
 * isClosedWithin reads the answer and watches for the end of the connection. The socket outlives
 * the thread that writes to it.
 */
#include "support/slow_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <stdexcept>

namespace velmora {

using Clock = std::chrono::steady_clock;

SlowClient::SlowClient(std::string_view url) {
    const std::string_view digits = url.substr(url.rfind(':') + 1);
    std::uint16_t port = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), port);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect to " + std::string(url));
}

SlowClient::~SlowClient() {
    if (dripper_.joinable()) {
        // The thread uses `socket_`, so it must finish before the close. It looks for the request
        // only before each byte, so the join can wait out a pause.
        dripper_.request_stop();
        dripper_.join();
    }
    close(socket_);
}

bool SlowClient::send(std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes. MSG_NOSIGNAL turns a closed connection into an
        // error result instead of a SIGPIPE, which would end the test.
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(sent);
    }
    return true;
}

void SlowClient::drip(std::string bytes, std::chrono::milliseconds pause) {
    dripper_ = std::jthread([this, bytes = std::move(bytes), pause](const std::stop_token& stop) {
        for (const char byte : bytes) {
            if (stop.stop_requested() || !send(std::string_view(&byte, 1))) return;
            std::this_thread::sleep_for(pause);
        }
    });
}

bool SlowClient::isClosedWithin(std::chrono::milliseconds patience, std::string* answer) {
    const Clock::time_point due = Clock::now() + patience;
    for (std::array<char, 4096> bytes{};;) {
        // Rounded up, so that 0.4 ms left polls for 1 ms instead of counting as expired. `due` is
        // fixed, so data that keeps arriving does not extend the wait.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
        pollfd watched{.fd = socket_, .events = POLLIN};
        if (left <= 0 || poll(&watched, 1, static_cast<int>(left)) <= 0) return false;
        const ssize_t got = recv(socket_, bytes.data(), bytes.size(), 0);
        // 0 is an orderly close and a negative result an error such as a reset; both count as
        // closed.
        if (got <= 0) return true;
        if (answer) answer->append(bytes.data(), got);
    }
}

std::vector<std::unique_ptr<SlowClient>> drippingClients(std::string_view url, int count, std::string_view bytes,
                                                         std::chrono::milliseconds pause) {
    std::vector<std::unique_ptr<SlowClient>> clients;
    for (int client = 0; client < count; ++client) {
        // The thread started by drip keeps `this`, so a client needs an address that survives the
        // vector's growth.
        clients.push_back(std::make_unique<SlowClient>(url));
        clients.back()->drip(std::string(bytes), pause);
    }
    return clients;
}

}  // namespace velmora
