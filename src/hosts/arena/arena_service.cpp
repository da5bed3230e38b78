#include "hosts/arena/arena_service.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <random>

#include "data/types.h"

namespace velmora {
namespace {

constexpr int kMaxBoughtAp = 120;
constexpr int kMaxNameCharacters = 12;
constexpr std::size_t kMaxNameBytes = 4 * kMaxNameCharacters;
constexpr int kMaxListed = 100;
/// 1970 began on a Thursday, and seasons begin on Mondays.
constexpr std::int64_t kSecondsSinceMonday = 3 * 24 * 60 * 60;

constexpr int kCursedBlueprint = 5041;
constexpr int kFreedBlueprint = 5042;
constexpr int kSoulFragment = 5052;

struct Prize {
    int lastRank;
    int diamonds;
    int blueprint;
    int souls;
    std::string_view description;
};

/// As the built-in notice promises them.
constexpr std::array kPrizes{
    Prize{1, 2000, kFreedBlueprint, 0, "武器图纸:解放的凯瑟利安+钻石*2000"},
    Prize{2, 1500, kCursedBlueprint, 99, "武器图纸:诅咒的凯瑟利安+灵魂碎片*99+钻石*1500"},
    Prize{3, 1000, kCursedBlueprint, 30, "武器图纸:诅咒的凯瑟利安+灵魂碎片*30+钻石*1000"},
    Prize{10, 800, 0, 20, "灵魂碎片*20+钻石*800"},
    Prize{30, 600, 0, 0, "钻石*600"},
    Prize{50, 300, 0, 0, "钻石*300"},
    Prize{100, 150, 0, 0, "钻石*150"},
    Prize{std::numeric_limits<int>::max(), 100, 0, 0, "钻石*100"},
};

Json result(Ret ret) {
    return Json::object({{"ret", static_cast<int>(ret)}});
}

/// A number in a form, or its digits in a query; -1 for anything else.
int numberOf(const Json& field) {
    if (!field.isString()) return amountOf(field, -1);
    const std::string digits = field.asString();
    int number = -1;
    const char* end = digits.data() + digits.size();
    return std::from_chars(digits.data(), end, number).ptr == end ? std::max(number, -1) : -1;
}

/// Whether `character` may stand in a name: no control, no break of line, nothing that turns the text's direction.
bool isAllowed(UChar32 character) {
    const auto category = static_cast<UCharCategory>(u_charType(character));
    return category != U_CONTROL_CHAR && category != U_LINE_SEPARATOR && category != U_PARAGRAPH_SEPARATOR &&
           !u_hasBinaryProperty(character, UCHAR_BIDI_CONTROL);
}

bool isVisible(UChar32 character) {
    return !u_isUWhiteSpace(character) && !u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

/// UTF-8, of 1 to 12 characters that may stand in a name, one of them at least to be seen.
bool isGoodName(std::string_view name) {
    if (name.size() > kMaxNameBytes) return false;
    const auto size = static_cast<std::int32_t>(name.size());
    int characters = 0;
    bool isSeen = false;
    for (std::int32_t at = 0; at < size; ++characters) {
        UChar32 character = 0;
        U8_NEXT(name.data(), at, size, character);
        if (character < 0 || !isAllowed(character)) return false;
        isSeen = isSeen || isVisible(character);
    }
    return isSeen && characters <= kMaxNameCharacters;
}

}  // namespace

struct ArenaService::Request {
    const Json& fields;
    std::int64_t now;
    std::int64_t id;
    Json account;  ///< Null for an id that was never given out; without a name until it is registered.

    std::int64_t season() const { return (now + kSecondsSinceMonday) / kSecondsPerSeason; }
    bool isRegistered() const { return account["name"].isString(); }
};

/// An account's action points, brought up to the moment of a request.
struct ArenaService::Stamina {
    explicit Stamina(const Request& request)
        : now(request.now),
          points(request.account["ap"].asInt64()),
          since(std::min(request.account["ap_since"].asInt64(), now)) {
        const std::int64_t regained = (now - since) / kSecondsPerAp;
        if (points < kMaxAp) points = std::min<std::int64_t>(points + regained, kMaxAp);
        since = points < kMaxAp ? since + regained * kSecondsPerAp : now;
    }

    Json report() const {
        Json reply = result(Ret::Ok);
        reply.set("ap", points);
        reply.set("aptime", points < kMaxAp ? since + kSecondsPerAp - now : 0);
        return reply;
    }

    std::int64_t now;
    std::int64_t points;
    std::int64_t since;  ///< When the next point began to come back.
};

ArenaService::ArenaService(const std::string& databasePath, std::optional<std::uint32_t> idSeed)
    : database_(databasePath) {
    if (idSeed) seededIds_.emplace(*idSeed);
    // The file stays locked until the service ends, so that no second stand-in can serve it meanwhile.
    database_.run("PRAGMA locking_mode = EXCLUSIVE");
    database_.run("BEGIN EXCLUSIVE");
    database_.run(
        "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, name TEXT, ap INTEGER, ap_since INTEGER)");
    database_.run(
        "CREATE TABLE IF NOT EXISTS scores (account INTEGER, season INTEGER, score INTEGER, livetime INTEGER,"
        " rewarded INTEGER DEFAULT 0, PRIMARY KEY (account, season))");
    database_.run("COMMIT");
}

Json ArenaService::answer(Call call, const Json& fields, std::int64_t now) {
    if (call == Call::NewVisitor) return newVisitor();
    if (call == Call::Notice) return Json::object({{"ret", 0}, {"model", 1}});

    const int id = numberOf(fields["accountid"]);
    const Request request{fields, now, id, database_.first("SELECT * FROM accounts WHERE id = ?", {id})};
    if (call == Call::Register) return registerAccount(request);
    if (call == Call::Login && request.isRegistered()) loggedIn_.insert(id);
    if (!loggedIn_.contains(id)) {
        const bool saysUnregistered = call == Call::Login || call == Call::Rename || call == Call::BuyAp;
        return result(saysUnregistered ? Ret::NotRegistered : Ret::NotLoggedIn);
    }

    const int points = numberOf(fields["ap"]);
    if ((call == Call::UseAp || call == Call::BuyAp) && (points < 1 || points > kMaxAp)) return result(Ret::BadRequest);
    switch (call) {
        case Call::Rename: return rename(request);
        case Call::Ranking: return ranking(request);
        case Call::UploadScore: return uploadScore(request);
        case Call::Reward: return reward(request);
        case Call::Query: return Stamina(request).report();
        case Call::UseAp: return changeAp(request, -points);
        case Call::BuyAp: return changeAp(request, points);
        default: return result(Ret::Ok);
    }
}

Json ArenaService::newVisitor() {
    Json visitor;
    while (visitor.isNull())
        visitor =
            database_.first("INSERT OR IGNORE INTO accounts VALUES (?, NULL, ?, 0) RETURNING id", {drawId(), kMaxAp});
    return Json::object({{"status", 0}, {"userid", visitor["id"]}});
}

int ArenaService::drawId() {
    std::uniform_int_distribution<int> ids(100'000'000, std::numeric_limits<int>::max());
    if (seededIds_) return ids(*seededIds_);
    // The id is the account's only credential, so it must not be guessable from another.
    std::random_device entropy;
    return ids(entropy);
}

Json ArenaService::registerAccount(const Request& request) {
    if (request.account.isNull()) return result(Ret::UnknownAccount);
    return request.isRegistered() ? result(Ret::AlreadyRegistered) : rename(request);
}

Json ArenaService::rename(const Request& request) {
    const std::string name = request.fields["name"].asString();
    if (!isGoodName(name)) return result(Ret::BadName);
    database_.run("UPDATE accounts SET name = ? WHERE id = ?", {name, request.id});
    return result(Ret::Ok);
}

Json ArenaService::ranking(const Request& request) {
    const int begin = std::max(1, numberOf(request.fields["begin"]));
    const int count = std::clamp(std::max(0, numberOf(request.fields["end"])) - begin + 1, 0, kMaxListed);
    Json mine = standing(request.id, request.season());
    mine.set("name", request.account["name"]);

    Json reply = Stamina(request).report();
    reply.set("my", std::move(mine));
    reply.set("reward", unrewardedSeason(request).isNull() ? 0 : 1);
    reply.set("list", Json::array(database_.run(
                          "SELECT name, score, livetime FROM scores JOIN accounts ON id = account WHERE season = ?"
                          " ORDER BY score DESC, livetime DESC, account LIMIT ? OFFSET ?",
                          {request.season(), count, begin - 1})));
    return reply;
}

Json ArenaService::uploadScore(const Request& request) {
    const int score = numberOf(request.fields["score"]);
    const int liveTime = numberOf(request.fields["livetime"]);
    if (score < 0 || liveTime < 0) return result(Ret::BadRequest);
    database_.run(
        "INSERT INTO scores (account, season, score, livetime) VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE"
        " SET score = excluded.score, livetime = excluded.livetime"
        " WHERE (excluded.score, excluded.livetime) > (score, livetime)",
        {request.id, request.season(), score, liveTime});
    return result(Ret::Ok);
}

Json ArenaService::reward(const Request& request) {
    const Json season = unrewardedSeason(request);
    if (season.isNull()) return result(Ret::NoReward);
    const int rank = standing(request.id, season.asInt64())["rank"].asInt();
    const Prize& prize = *std::ranges::find_if(kPrizes, [rank](const Prize& each) { return rank <= each.lastRank; });
    database_.run("UPDATE scores SET rewarded = 1 WHERE account = ? AND season = ?", {request.id, season.asInt64()});

    Json items = Json::array();
    if (prize.blueprint != 0) items.push(Json::array({indexOf(GoodsType::Chip), prize.blueprint, 1}));
    if (prize.souls != 0) items.push(Json::array({indexOf(GoodsType::Chip), kSoulFragment, prize.souls}));
    return Json::object({{"ret", 0},
                         {"ranking", rank},
                         {"desc", prize.description},
                         {"gold", 0},
                         {"diamonds", prize.diamonds},
                         {"item", items}});
}

Json ArenaService::changeAp(const Request& request, int change) {
    Stamina stamina(request);
    stamina.points += change;
    if (stamina.points < 0) return result(Ret::NotEnoughAp);
    if (stamina.points > kMaxBoughtAp) return result(Ret::TooMuchAp);
    database_.run("UPDATE accounts SET ap = ?, ap_since = ? WHERE id = ?", {stamina.points, stamina.since, request.id});
    return stamina.report();
}

Json ArenaService::standing(std::int64_t account, std::int64_t season) {
    Json row = database_.first(
        "SELECT rank, score, livetime FROM (SELECT *, row_number() OVER (ORDER BY score DESC, livetime DESC, account)"
        " AS rank FROM scores WHERE season = ?) WHERE account = ?",
        {season, account});
    if (row.isNull()) return Json::object({{"rank", 0}, {"score", 0}, {"livetime", 0}});
    return row;
}

Json ArenaService::unrewardedSeason(const Request& request) {
    return database_.first("SELECT min(season) AS season FROM scores WHERE account = ? AND season < ? AND NOT rewarded",
                           {request.id, request.season()})["season"];
}

}  // namespace velmora
