#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace velmora {

/// A client of a server on loopback that sends what it likes, as slowly as it likes.
class SlowClient {
public:
    /// Connected to the server at `url`, "http://127.0.0.1:PORT".
    explicit SlowClient(std::string_view url);
    SlowClient(const SlowClient&) = delete;
    ~SlowClient();

    /// Whether the server took all of `bytes`.
    bool send(std::string_view bytes);
    /// Sends `bytes` one at a time, each `pause` after the last, on a thread of its own, for as long as the server
    /// takes them.
    void drip(std::string bytes, std::chrono::milliseconds pause);
    /// Whether the server closes the connection within `patience`. What it sent meanwhile ends up in `answer`.
    bool isClosedWithin(std::chrono::milliseconds patience, std::string* answer = nullptr);

private:
    int socket_ = -1;
    std::jthread dripper_;
};

/// `count` clients of the server at `url`, each dripping `bytes` to it a byte every `pause`.
std::vector<std::unique_ptr<SlowClient>> drippingClients(std::string_view url, int count, std::string_view bytes,
                                                         std::chrono::milliseconds pause);

}  // namespace velmora
