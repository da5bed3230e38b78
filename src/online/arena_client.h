#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "online/protocol.h"

namespace velmora {

struct RankEntry {
    std::string name;
    int score = 0;
    int liveTime = 0;
};

struct Ranking {
    int myRank = 0;  ///< 0 without a score.
    RankEntry mine;
    std::vector<RankEntry> best;
};

struct ActionPoints {
    int points = 0;
    int secondsToNext = 0;
};

/// What the arena's client has to tell the player.
class ArenaView {
public:
    virtual void showMessage(std::string_view text) = 0;
    virtual void showRanking(const Ranking& ranking) = 0;
    /// `ticked` after a second of the countdown, which shows even once it has reached 0 and new figures are asked for.
    virtual void showActionPoints(const ActionPoints& ap, bool ticked) = 0;
    virtual void showName(const std::string& name) = 0;
    /// The reward has been granted by then.
    virtual void showSeasonReward(int rank, const std::string& description) = 0;
    virtual void offerActionPoints() = 0;
    /// From the moment a purchase is paid, or the view opens while one is under way, until it is settled.
    virtual void showPurchaseUnderWay(bool underWay) = 0;
    virtual void startGame() = 0;

protected:
    ~ArenaView() = default;
};

/// One visit to the arena: its requests, the account chain that they may set off, and what their replies settle.
/// Requests in flight keep it alive, so that a purchase or a reward is settled even after the view has gone; a
/// purchase is told of in the visit open when it settles.
class ArenaClient : public Object {
public:
    static constexpr int kPurchasePrice = 100;

    explicit ArenaClient(ArenaView& view);
    void leave();

    void fetchRanking() { send(Call::Ranking); }
    /// The ranking follows.
    void uploadScore() { send(Call::UploadScore); }
    void rename(std::string_view name);
    void requestRun();
    /// Takes the price now, and gives it back only if the server refuses or cannot be reached.
    void buyActionPoints();
    /// Once a second.
    void updateAPtime();

private:
    /// `link` counts the requests that have followed from one another, this one included.
    void send(Call call, int link = 1);
    void receive(Call call, const Reply& reply, int link);
    void handle(Call call, const Reply& reply, int link);
    std::optional<Call> accept(Call call, const Json& body);
    std::optional<Call> handleRefusal(Call call, Ret ret);
    void settlePurchase(const Reply& reply);
    void takeActionPoints(const Json& body);
    void tell(std::string_view text);

    ArenaView* view_;
    ActionPoints ap_;
    std::string newName_;
    bool ready_ = false;
    bool runRequested_ = false;
    int scoreRefusals_ = 0;
    bool scoreWaitsForLogin_ = false;
};

}  // namespace velmora
