#pragma once

#include "data/types.h"
#include "engine/scene/node.h"

namespace velmora {

class Armature;
class FailLayer;
class HomeCityLayer;

/// The home town, where the game starts and to which every road leads back.
class HomeCityScene : public Scene {
public:
    /// The game must have been loaded. On a first launch the title covers the town until it is tapped.
    explicit HomeCityScene(TownMode mode);

    /// Fades into the town.
    static void enter(TownMode mode, float fadeSeconds);
    /// Starts decoding the title's pictures, which a first launch shows before anything else.
    static void prepareOpening();

    HomeCityLayer& town() const { return town_; }
    /// Null unless the advice after a defeat is shown.
    FailLayer* defeatWindow() const;
    bool awaitsFirstTap() const { return awaitsFirstTap_; }

private:
    void playOpening();
    void leaveTitle(Armature& opening);

    HomeCityLayer& town_;
    bool awaitsFirstTap_ = false;
};

}  // namespace velmora
