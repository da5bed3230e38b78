#pragma once

#include "data/ui/window.h"

namespace velmora {

/// Greets the player in the town after a lost battle, with potions to buy and ways to grow stronger.
class FailLayer : public Window {
public:
    FailLayer();

protected:
    void onEnter() override;
    void onExit() override;
};

}  // namespace velmora
