#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/net/http.h"

namespace velmora {

// The client's side of docs/protocol.md.

enum class Call { Ranking = 1, NewVisitor, Register, Login, Rename, UploadScore, Query, UseAp, Reward, BuyAp, Notice };

/// The result codes of both servers.
enum class Ret {
    Ok = 0,
    BadRequest = 1,
    BadName = 3,
    AlreadyRegistered = 4,
    NotRegistered = 5,
    NotLoggedIn = 6,
    UnknownAccount = 7,
    NotEnoughAp = 8,
    TooMuchAp = 9,
    NoReward = 10,
};

inline constexpr int kMaxAp = 60;
inline constexpr int kApPerRun = 10;
inline constexpr int kApPerPurchase = 60;
inline constexpr std::string_view kDefaultName = "Player";

/// What came of a call.
struct Reply {
    /// Whether the server answered with status 200.
    bool arrived = false;
    /// False only when the request certainly never reached the server, so that it cannot have acted on it. Where it
    /// was sent and no answer could be read, what it did is unknown.
    bool sent = true;
    /// Null unless it was JSON.
    Json body;
    /// Nothing unless the body holds a whole number for it.
    std::optional<Ret> ret;
};

/// The call that is made to that path, if any.
std::optional<Call> callAt(std::string_view path);

/// `name` is that of a `Rename`; all else comes from the save and from `Global`.
http::Request buildRequest(Call call, std::string_view name = {});
void callServer(Call call, std::function<void(const Reply&)> onReply = {}, std::string_view name = {});

/// A count or an amount from a server: the fallback unless it is a whole number and not negative.
int amountOf(const Json& value, int fallback = 0);
/// Text from a server, cut between characters to at most `maxBytes`.
std::string textOf(const Json& value, std::size_t maxBytes);

}  // namespace velmora
