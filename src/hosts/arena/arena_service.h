#pragma once

#include <optional>
#include <random>
#include <set>

#include "hosts/arena/database.h"
#include "online/protocol.h"

namespace velmora {

/// The rules of the stand-in for the game and account servers; see docs/protocol.md. It knows nothing of HTTP.
class ArenaService {
public:
    static constexpr std::int64_t kSecondsPerAp = 5 * 60;
    static constexpr std::int64_t kSecondsPerSeason = 7 * 24 * 60 * 60;

    /// New accounts get ids from the system's entropy, or, given `idSeed`, the same ids in every run.
    explicit ArenaService(const std::string& databasePath, std::optional<std::uint32_t> idSeed = {});

    /// `fields` holds the query's or the form's values. `now` is seconds since 1970 on the local wall clock.
    Json answer(Call call, const Json& fields, std::int64_t now);

private:
    struct Request;
    struct Stamina;

    Json newVisitor();
    int drawId();
    Json registerAccount(const Request& request);
    Json rename(const Request& request);
    Json ranking(const Request& request);
    Json uploadScore(const Request& request);
    Json reward(const Request& request);
    Json changeAp(const Request& request, int change);

    Json standing(std::int64_t account, std::int64_t season);
    Json unrewardedSeason(const Request& request);

    Database database_;
    std::set<std::int64_t> loggedIn_;
    std::optional<std::mt19937> seededIds_;
};

}  // namespace velmora
