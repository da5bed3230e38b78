#pragma once

#include "data/types.h"
#include "engine/scene/node.h"

namespace velmora {

/// Shows a tip while the battle's animations load, a group at a time, and then hands over to the battle.
class Loading : public Scene {
public:
    explicit Loading(BattleType battleType);

    /// Fades into the loading scene for the room that `Global::run` names.
    static void enter(BattleType battleType, float fadeSeconds = 0);

private:
    void loadNext();

    BattleType battleType_;
    std::size_t loadStep_ = 0;
};

/// Stands empty between two rooms, so that the last battle is gone before the next one loads.
class TestScene : public Scene {
protected:
    void onEnterTransitionDidFinish() override;
};

}  // namespace velmora
