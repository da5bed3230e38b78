#pragma once

#include <vector>

#include "data/types.h"
#include "engine/gfx/image.h"
#include "engine/scene/node.h"

namespace velmora {

/// Shows a tip while the battle is built and the pictures that it can show are decoded, and then hands over to it.
class Loading : public Scene {
public:
    explicit Loading(BattleType battleType);

    /// Fades into the loading scene for the room that `Global::run` names.
    static void enter(BattleType battleType, float fadeSeconds = 0);

protected:
    void onExit() override;

private:
    void loadNext();

    BattleType battleType_;
    std::size_t loadStep_ = 0;
    Ref<Scene> battle_;
    std::vector<Image> pictures_;
};

/// Stands empty between two rooms, so that the last battle is gone before the next one loads.
class TestScene : public Scene {
protected:
    void onEnterTransitionDidFinish() override;
};

}  // namespace velmora
