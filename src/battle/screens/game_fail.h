#pragma once

#include "data/ui/window.h"

namespace velmora {

class Armature;

/// The revive screen. It counts down from nine, and gives the battle up unless the player revives the heroes.
class GameFail : public Window {
public:
    GameFail();

private:
    void updateNum();
    void onButton();
    void onButtonPlayed();
    void revive();

    Armature& button_;
    Label& number_;
    int countdown_ = 10;
};

}  // namespace velmora
