#pragma once

#include "battle/victory/chest_row.h"
#include "battle/victory/exp_tally.h"
#include "battle/victory/prize_strip.h"
#include "data/ui/window.h"

namespace velmora {

/// The victory screen. It goes through the stars, gold and experience, any level-up, the battle's drops and the chests,
/// paying each as it shows it, and then lets the player leave.
class GameWinLayer : public Window {
public:
    GameWinLayer();

    int stars() const { return stars_; }
    /// The show is over: the chests' price buttons and the back button act.
    bool isBoxOver() const { return chests_.isWaiting(); }

protected:
    void update(float dt) override;

private:
    void showBanner();
    void initExpAndGold();
    void updateHeroLevel();
    void celebrateLevel();
    void showExp();
    void initGainGoods();
    void announce(const Drop& prize);
    void backCity();

    const int stars_;
    ExpTally exp_;
    PrizeStrip prizes_;
    ChestRow chests_;
    Node& backButton_;
    Weak<Node> prizeTip_;
    bool countingExp_ = false;
    bool levelledUp_ = false;
};

}  // namespace velmora
