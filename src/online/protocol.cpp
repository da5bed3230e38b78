/*
 * Turns a Call into an HTTP request and the response into a Reply. callServer() looks up the
 * call's route, builds the request with its query or form from the save and the global state, logs
 * it with the account id masked, and hands the answer through readReply() to the callback. The
 * order of kRoutes ties the table to the Call enum in both directions. amountOf() and textOf() are
 * the filters for single values out of a reply, so that callers need not check types, signs or
 * lengths themselves.
 */
#include "online/protocol.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "data/game_data.h"
#include "data/global.h"
#include "data/services.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

constexpr std::size_t kMaxReplyBytes = 256 << 10;
constexpr int kStatusOk = 200;

// An empty trace means that the request is not logged. The extra query is used by Get routes only.
struct Route {
    std::string_view tag;
    http::Method method;
    std::string_view path;
    std::string_view extraQuery;
    std::string_view trace;
};

using enum http::Method;

/// By `Call`.
constexpr auto kRoutes = std::to_array<Route>({
    {"getListInfo", Get, "/Velmora/Rank/Both", "&begin=1&end=10", "获得排行榜"},
    {"getUserID", Get, "/AccountServer/Visitor/NewVisitor", "", "获取userId "},
    {"Register", Post, "/Velmora/Register", "", "注册 Post : buffer = "},
    {"Loging", Get, "/Velmora/Login", "", "登陆 "},
    {"setName", Post, "/Velmora/Update", "", "设置昵称 Post : buffer = "},
    {"upLiveTime", Post, "/Velmora/Rank/Update", "", "上传时间 Post : buffer = "},
    {"getTime", Get, "/Velmora/Query", "", "获得体力相关信息 "},
    {"useAp", Get, "/Velmora/ActionPoint/Use", "&id=0&ap=10", "获得useAp "},
    {"getReward", Get, "/Velmora/Rank/Reward", "", ""},
    {"buyAp", Get, "/Velmora/ActionPoint/Buy", "&id=0&ap=60", "购买体力相关信息 "},
    {"getNotice", Get, "/Velmora/Info/Notice", "", ""},
});

const Route& routeOf(Call call) {
    // Calls count from 1 and the table from 0, so Call::Ranking finds row 0. A new call needs its
    // row at the same position.
    return kRoutes[indexOf(call) - 1];
}

/// The rest change what the server holds, so that each is sent once: a lost answer is no reason to send it again.
bool onlyReads(Call call) {
    return call == Call::Ranking || call == Call::Query || call == Call::Notice;
}

std::string replaced(std::string text, std::string_view part, std::string_view by) {
    // The search resumes behind the inserted text, so a replacement that contains the part is not
    // replaced again. The part must not be empty, as it would be found at every position.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + by.size()))
        text.replace(at, part.size(), by);
    return text;
}

/// The account id is all that anyone needs to act as the player.
std::string masked(std::string text) {
    // With an id of 0, masking would turn every digit 0 in the text into asterisks.
    return gameData().accountId() == 0 ? text
                                       : replaced(std::move(text), std::to_string(gameData().accountId()), "***");
}

std::string formOf(Call call, std::string_view name) {
    Json data = Json::object({{"gameid", global().gameId},
                              {"channel", global().channel},
                              {"accountid", std::to_string(gameData().accountId())}});
    if (call == Call::UploadScore) {
        data.set("score", global().survival.score);
        data.set("livetime", global().survival.liveTime);
    } else {
        // Registration sends the name from the save; a rename sends the one passed in, which the
        // save need not hold yet.
        data.set("name", call == Call::Register ? std::string_view(gameData().playerName()) : name);
    }
    // The JSON goes into the form unencoded, so it must hold nothing that a form would decode.
    std::string json = data.dump();
    for (const char& special : {'&', '+', '%'})
        json = replaced(std::move(json), {&special, 1}, fmt::format("\\u{:04x}", static_cast<int>(special)));
    return "data=" + json;
}

Reply readReply(Call call, const http::Response& response) {
    // Keeps whether the request was sent, so that the caller can tell a call that surely did
    // nothing from one whose effect is unknown.
    if (!response.succeeded() || response.status != kStatusOk) return {.sent = response.sent};
    const bool bringsAccountId = call == Call::NewVisitor;
    // A new visitor's reply carries an id that masked() cannot know yet, so its body is kept out
    // of the log.
    if (!bringsAccountId) logDebug("load_str = {}", printable(masked(response.body)));

    std::string error;
    // A body that is not JSON still counts as arrived, but with a null body and no result code.
    Reply reply{.arrived = true, .body = Json::parse(response.body, &error).value_or(Json())};
    if (!error.empty()) logDebug("GetParseError{}", error);
    // The fallback of -1 keeps a missing code apart from 0, which would read as Ok. A code without
    // an enumerator is still stored and simply equals none of them.
    if (const int code = amountOf(reply.body[bringsAccountId ? "status" : "ret"], -1); code >= 0)
        reply.ret = static_cast<Ret>(code);
    return reply;
}

}  // namespace

std::optional<Call> callAt(std::string_view path) {
    // The reverse of routeOf(): row 0 gives Call 1.
    const auto route = std::ranges::find(kRoutes, path, &Route::path);
    if (route == kRoutes.end()) return std::nullopt;
    return static_cast<Call>(route - kRoutes.begin() + 1);
}

http::Request buildRequest(Call call, std::string_view name) {
    const Route& route = routeOf(call);
    const std::string& server = call == Call::NewVisitor ? settings().accountServer : settings().gameServer;
    // Escaped for the query only; formOf() puts the raw channel into its JSON.
    const std::string channel = http::escape(global().channel);
    http::Request request{.url = server + std::string(route.path),
                          .method = route.method,
                          .tag = std::string(route.tag),
                          .maxResponseBytes = kMaxReplyBytes,
                          .once = !onlyReads(call)};
    if (route.method == Post) {
        // A Post carries all its values in the body, so the query stays empty.
        request.url += '?';
        request.body = formOf(call, name);
    } else if (call == Call::NewVisitor) {
        request.url += "?gameid=0&channelid=" + channel;
    } else if (call != Call::Notice) {
        request.url += fmt::format("?gameid={}&channel={}&accountid={}{}", global().gameId, channel,
                                   gameData().accountId(), route.extraQuery);
    }
    return request;
}

void callServer(Call call, std::function<void(const Reply&)> onReply, std::string_view name) {
    http::Request request = buildRequest(call, name);
    const Route& route = routeOf(call);
    // Has to come before the send below, which moves the request away.
    if (!route.trace.empty()) logDebug("{}{}", route.trace, masked(route.method == Post ? request.body : request.url));
    http::send(std::move(request), [call, onReply = std::move(onReply)](const http::Response& response) {
        // Without a callback the response is not even parsed or logged.
        if (onReply) onReply(readReply(call, response));
    });
}

int amountOf(const Json& value, int fallback) {
    return value.isInt() && value.asInt(-1) >= 0 ? value.asInt() : fallback;
}

std::string textOf(const Json& value, std::size_t maxBytes) {
    std::string text = value.asString();
    if (text.size() <= maxBytes) return text;
    // In UTF-8 every byte of a character after its first has the form 10xxxxxx, so the cut steps
    // back to a first byte. Two Chinese characters of 3 bytes each, cut to 4, step back to 3 and
    // keep one whole character.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (maxBytes > 0 && continuesCharacter(text[maxBytes])) --maxBytes;
    return text.substr(0, maxBytes);
}

}  // namespace velmora
