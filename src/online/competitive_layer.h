#pragma once

#include "data/ui/window.h"
#include "online/arena_client.h"

namespace velmora {

/// The survival arena's window: the ranking, the action points, the hero who is to fight, and the start.
class CompetitiveLayer : public Window, private ArenaView {
public:
    /// After a run its score is uploaded first, and shown.
    enum class Visit { Plain, AfterRun };

    explicit CompetitiveLayer(Visit visit);
    ~CompetitiveLayer() override { client_->leave(); }

protected:
    void onExit() override { client_->leave(); }

private:
    void showMessage(std::string_view text) override;
    void showRanking(const Ranking& ranking) override;
    void showActionPoints(const ActionPoints& ap, bool ticked) override;
    void showName(const std::string& name) override;
    void showSeasonReward(int rank, const std::string& description) override;
    void offerActionPoints() override;
    void showPurchaseUnderWay(bool underWay) override;
    void startGame() override;

    void addHero();
    void start();
    void askForName();
    void addBox(std::string_view layoutFile, std::string_view label, std::string_view text);

    Ref<ArenaClient> client_;
};

/// "01:02:05" for 3725.
std::string getLiveTimeStr(int seconds);

}  // namespace velmora
