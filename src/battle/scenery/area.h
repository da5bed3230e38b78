#pragma once

#include "data/global.h"

namespace velmora {

/// The numbers of `StageId::area`.
enum class Area { Plains = 1, Desert = 2, Jungle = 3, Mine = 4, Mining = kMiningArea, Tutorial = kTutorialArea };

inline Area currentArea() {
    return static_cast<Area>(global().stage.area);
}

}  // namespace velmora
