#pragma once

#include <mutex>
#include <optional>

#include "hosts/arena/arena_service.h"
#include "hosts/arena/loopback_server.h"

namespace velmora {

/// Stands in for the game server and the account server, so that the arena can be played with neither.
class LocalArena {
public:
    using Clock = std::function<std::int64_t()>;

    /// Seconds since 1970, as the local wall clock counts them.
    static std::int64_t wallClock();

    /// On a free port, entered in `settings()` for each server that has no address there. Its database lies in the save
    /// folder, and is not opened before the first request. With `idSeed`, it hands out the same account ids in every
    /// run.
    explicit LocalArena(Clock clock = wallClock, std::optional<std::uint32_t> idSeed = {});
    /// On `listening`, a socket that listens on loopback already, with its database at `databasePath`.
    LocalArena(int listening, std::string databasePath);

private:
    void serve(const httplib::Request& request, httplib::Response& response);

    std::string databasePath_;
    Clock clock_;
    std::optional<std::uint32_t> idSeed_;
    std::mutex mutex_;
    std::optional<ArenaService> service_;
    LoopbackServer server_;  // Last, so that its threads end before what they use.
};

}  // namespace velmora
