#pragma once

#include "autoplay/driver/shortcuts.h"

namespace velmora {

/// A room in which a boss is met, and heroes who are its match.
struct BossRoom {
    Battle battle;
    Profile heroes;
};

/// The first such room of the campaign, or else of the boss rush. Throws PlayFailure when the boss is in none.
BossRoom findBossRoom(int bossId);

}  // namespace velmora
