#pragma once

#include "town/common/board.h"

namespace velmora {

/// The help window: advice, and the game's name and version.
class HelpLayer : public Board {
public:
    HelpLayer();
};

}  // namespace velmora
