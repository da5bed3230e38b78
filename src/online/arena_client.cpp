#include "online/arena_client.h"

#include <utility>

#include "data/catalogue/catalogue.h"
#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/save/save_batch.h"
#include "data/services.h"

namespace velmora {
namespace {

constexpr std::string_view kNetworkTip = "网络异常，暂时无法竞技";
constexpr int kLongestChain = 10;
constexpr std::size_t kMaxListed = 100;
constexpr std::size_t kMaxNameBytes = 60;
constexpr std::size_t kMaxDescriptionBytes = 400;

// Not members: closing the arena and opening it again must not allow a second purchase, and the visit open then
// shows the one under way and tells how it ends.
bool purchaseInFlight = false;
Weak<ArenaClient> openVisit;

/// Sent, and answered with nothing that says what the server did with it.
bool isUnknown(const Reply& reply) {
    return reply.sent && !reply.ret;
}

/// The well-formed items of a list, and no more than any real server sends.
std::vector<Json> listed(const Json& list, bool (Json::*isWellFormed)() const) {
    std::vector<Json> items;
    for (const Json& item : list.items()) {
        if ((item.*isWellFormed)() && items.size() < kMaxListed) items.push_back(item);
    }
    return items;
}

RankEntry readEntry(const Json& entry) {
    return {textOf(entry["name"], kMaxNameBytes), amountOf(entry["score"]), amountOf(entry["livetime"])};
}

Ranking readRanking(const Json& body) {
    Ranking ranking{.myRank = amountOf(body["my"]["rank"]), .mine = readEntry(body["my"])};
    for (const Json& entry : listed(body["list"], &Json::isObject)) ranking.best.push_back(readEntry(entry));
    return ranking;
}

void grantSeasonReward(const Json& body) {
    const SaveBatch batch;
    gameData().addGold(amountOf(body["gold"]));
    gameData().addDiamond(amountOf(body["diamonds"]));
    for (const Json& item : listed(body["item"], &Json::isArray)) {
        if (item.size() != 3) continue;
        const int kind = amountOf(item.items()[0], -1);
        const auto type = static_cast<GoodsType>(kind);
        const int id = amountOf(item[1]);
        const int count = amountOf(item[2], -1);
        if (kind < 0 || type > GoodsType::Chip || count < 0 || !findGoods(type, id)) continue;
        ownedGoods().grant({type, id, type == GoodsType::Equip ? 1 : count});
    }
}

}  // namespace

ArenaClient::ArenaClient(ArenaView& view) : view_(&view) {
    openVisit = this;
    if (purchaseInFlight) view.showPurchaseUnderWay(true);
}

void ArenaClient::leave() {
    view_ = nullptr;
    if (openVisit == this) openVisit = nullptr;
}

void ArenaClient::rename(std::string_view name) {
    newName_ = name.empty() ? kDefaultName : name;
    send(Call::Rename);
}

void ArenaClient::requestRun() {
    if (!ready_) return tell("正在更新数据，请稍后！");
    if (std::exchange(runRequested_, true)) return;
    send(Call::UseAp);
    analytics().use("tili", kApPerRun, 0);
}

void ArenaClient::buyActionPoints() {
    if (purchaseInFlight) return tell("上一次购买还未完成，请稍后！");
    // Held before the request goes, so that the diamonds cannot be spent twice while it is under way.
    if (!gameData().hold(Currency::Diamond, kPurchasePrice)) return;
    purchaseInFlight = true;
    if (view_) view_->showPurchaseUnderWay(true);
    send(Call::BuyAp);
}

void ArenaClient::updateAPtime() {
    if (ap_.secondsToNext == 0 || ap_.points >= kMaxAp) return;
    if (--ap_.secondsToNext == 0) send(Call::Query);
    if (view_) view_->showActionPoints(ap_, true);
}

void ArenaClient::send(Call call, int link) {
    if (link > kLongestChain) return tell(kNetworkTip);
    if (call == Call::Ranking) ready_ = false;
    callServer(
        call, [self = Ref(this), call, link](const Reply& reply) { self->receive(call, reply, link); }, newName_);
}

void ArenaClient::receive(Call call, const Reply& reply, int link) {
    if (call == Call::BuyAp && !view_ && openVisit) return openVisit->receive(call, reply, link);
    if (call == Call::UseAp) runRequested_ = false;
    // A purchase that may have gone through is no failure of the network: its settlement says what is known.
    if (call != Call::BuyAp || !isUnknown(reply)) handle(call, reply, link);
    // After what the answer says for itself, so that the player reads the reason before the refund.
    if (call == Call::BuyAp) settlePurchase(reply);
    // Points that the server may or may not have taken or granted are what it says it holds.
    if ((call == Call::BuyAp || call == Call::UseAp) && isUnknown(reply)) send(Call::Query);
}

void ArenaClient::handle(Call call, const Reply& reply, int link) {
    if (!reply.arrived) return tell(kNetworkTip);
    if (!reply.ret) return;
    if (const auto next = reply.ret == Ret::Ok ? accept(call, reply.body) : handleRefusal(call, *reply.ret))
        send(*next, link + 1);
}

std::optional<Call> ArenaClient::accept(Call call, const Json& body) {
    switch (call) {
        case Call::Ranking:
            if (!view_) break;  // A reward waits for a visit that can show it.
            view_->showRanking(readRanking(body));
            takeActionPoints(body);
            if (amountOf(body["reward"]) == 1) return Call::Reward;
            ready_ = true;
            break;
        case Call::NewVisitor:
            if (amountOf(body["userid"]) == 0) break;
            gameData().setAccountId(body["userid"].asInt());
            return Call::Register;
        case Call::Register: return Call::Login;
        case Call::Login: return std::exchange(scoreWaitsForLogin_, false) ? Call::UploadScore : Call::Ranking;
        case Call::Rename:
            if (view_) view_->showName(newName_);
            break;
        case Call::UploadScore:
            // Once the view has gone, the figures may be those of a new run.
            if (!view_) break;
            global().survival.score = global().survival.liveTime = 0;
            return Call::Ranking;
        case Call::Query: takeActionPoints(body); break;
        case Call::UseAp:
            takeActionPoints(body);
            if (view_) view_->startGame();
            break;
        case Call::Reward:
            grantSeasonReward(body);
            if (view_) view_->showSeasonReward(amountOf(body["ranking"]), textOf(body["desc"], kMaxDescriptionBytes));
            ready_ = true;
            break;
        case Call::BuyAp:
            analytics().buy("tili", 1, kPurchasePrice);
            ap_ = {.points = amountOf(body["ap"], ap_.points)};
            if (view_) view_->showActionPoints(ap_, false);
            tell("体力购买成功");
            break;
        case Call::Notice: break;
    }
    return std::nullopt;
}

std::optional<Call> ArenaClient::handleRefusal(Call call, Ret ret) {
    const auto is = [=](Call refused, Ret reason) { return call == refused && ret == reason; };
    if (is(Call::Ranking, Ret::NotLoggedIn) || is(Call::Register, Ret::AlreadyRegistered) ||
        is(Call::BuyAp, Ret::NotRegistered))
        return Call::Login;
    if (is(Call::Login, Ret::NotRegistered) || is(Call::Rename, Ret::NotRegistered)) return Call::Register;
    if (is(Call::Register, Ret::UnknownAccount)) return Call::NewVisitor;
    if (is(Call::Register, Ret::BadName)) {
        gameData().setPlayerName(std::string(kDefaultName));
        return Call::Register;
    }
    if (is(Call::UploadScore, Ret::NotLoggedIn)) {
        scoreWaitsForLogin_ = ++scoreRefusals_ == 1;
        return Call::Login;
    }
    if (is(Call::Rename, Ret::BadName)) tell("昵称含有非法字符,请重新命名");
    if (is(Call::BuyAp, Ret::TooMuchAp)) tell("体力溢出，无法添加");
    if (is(Call::UseAp, Ret::NotEnoughAp) && view_) view_->offerActionPoints();
    return std::nullopt;
}

void ArenaClient::settlePurchase(const Reply& reply) {
    purchaseInFlight = false;
    if (view_) view_->showPurchaseUnderWay(false);
    // The price goes back only when the server has certainly granted nothing: it refused, or never heard of it.
    const bool refused = !reply.sent || (reply.ret && reply.ret != Ret::Ok);
    gameData().settle(Currency::Diamond, kPurchasePrice, !refused);
    if (refused) tell("购买未成功，100钻石已退还");
    if (isUnknown(reply)) tell("未收到购买结果，100钻石已扣除，正在向服务器查询体力");
}

void ArenaClient::takeActionPoints(const Json& body) {
    ap_ = {amountOf(body["ap"], ap_.points), amountOf(body["aptime"], ap_.secondsToNext)};
    if (view_) view_->showActionPoints(ap_, false);
}

void ArenaClient::tell(std::string_view text) {
    if (view_) view_->showMessage(text);
}

}  // namespace velmora
