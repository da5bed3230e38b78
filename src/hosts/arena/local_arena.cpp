/*
 * Answers HTTP requests from an ArenaService. serve() runs on the server's threads: it looks the
 * path up as a Call, turns the query or body into JSON fields, and passes them with the clock's
 * time to the service, which the first known call creates.
 */
#include "hosts/arena/local_arena.h"

#include <httplib.h>
#include <unicode/unistr.h>

#include <ctime>

#include "data/services.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

constexpr std::string_view kFormPrefix = "data=";
constexpr int kStatusNotFound = 404;
constexpr int kStatusServerError = 500;

Json fieldsOf(const httplib::Request& request) {
    // A JSON body keeps its types, while query and form values are strings: `data={"id":7}` gives
    // the number 7, `id=7` the text "7". JSON that does not parse gives a null Json.
    if (request.body.starts_with(kFormPrefix))
        return Json::parse(request.body.substr(kFormPrefix.size())).value_or(Json());
    Json fields = Json::object();
    for (const auto& [key, value] : request.params) fields.set(key, value);
    return fields;
}

/// JSON text that is UTF-8 whatever the database holds: a name stored by an older stand-in may not be, and each of
/// its sequences that is not becomes U+FFFD.
std::string jsonText(const Json& answer) {
    std::string text;
    return icu::UnicodeString::fromUTF8(answer.dump()).toUTF8String(text);
}

}  // namespace

std::int64_t LocalArena::wallClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // At UTC+1 the offset is 3600, so 1000 becomes 4600, and local midnight falls on a multiple of
    // 86400.
    return now + local.tm_gmtoff;
}

LocalArena::LocalArena(Clock clock, std::optional<std::uint32_t> idSeed)
    : databasePath_(writableFolder() + "arena.sqlite"),
      clock_(std::move(clock)),
      idSeed_(idSeed),
      server_(std::bind_front(&LocalArena::serve, this)) {
    for (std::string* address : {&settings().gameServer, &settings().accountServer}) {
        if (address->empty()) *address = server_.url();
    }
}

LocalArena::LocalArena(int listening, std::string databasePath)
    : databasePath_(std::move(databasePath)),
      clock_(wallClock),
      server_(std::bind_front(&LocalArena::serve, this), listening) {}

void LocalArena::serve(const httplib::Request& request, httplib::Response& response) {
    const std::optional<Call> call = callAt(request.path);
    if (!call) {
        response.status = kStatusNotFound;
        return;
    }
    // Requests may come on several threads at once, but share one service and one database
    // connection, so they take turns from here on.
    const std::scoped_lock lock(mutex_);
    try {
        // If opening the database throws, service_ stays empty and the next request tries again.
        if (!service_) service_.emplace(databasePath_, idSeed_);
        response.set_content(jsonText(service_->answer(*call, fieldsOf(request), clock_())), "application/json");
    } catch (const std::runtime_error& error) {
        logWarn("The local arena cannot use {}: {}", databasePath_, error.what());
        response.status = kStatusServerError;
    }
}

}  // namespace velmora
