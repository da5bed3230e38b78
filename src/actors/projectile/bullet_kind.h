#pragma once

#include <string_view>

#include "data/types.h"

namespace velmora {

/// The heroes' hit boxes, missiles and spell effects.
enum class BulletKind {
    // The warrior's.
    Plunge,
    Slash1,
    Slash2,
    Slash3,
    Dash,
    RisingCut,
    Slam,
    GaleThrusts,
    PhantomLeap,
    StarCut,
    QuakeWave,
    Whirlwind,
    Tornado,
    // The mage's.
    Bolt1,
    Bolt2,
    Bolt3,
    ChannelStart,
    ChannelEnd,
    Channel,
    Departure,
    Arrival,
    Geyser,
    FrostBurst,
    FireballMuzzle,
    Fireball,
    Thunder,
    FountainBasin,
    FountainSpout,
    Comet,
    CometDust,
    NovaSwell,
    NovaBlast,
    IceThorn,
    StarGateOpening,
    StarGate,
    StarRay,
};

enum class BulletMotion {
    Still,
    Tilted,     ///< Still, at a random angle.
    Flying,     ///< Straight ahead, until it has left the map.
    Stepping,   ///< Straight ahead, as its frame events say.
    Ballistic,  ///< Thrown up, until it comes down on solid ground.
};

/// What a kind looks like, how hard it hits and how it moves.
struct BulletProfile {
    BulletKind kind;
    std::string_view movement;
    /// The share of the hero's attack that a hit deals.
    float factor = 0;
    /// The number of the skill, from 1, whose damage takes the place of `factor`.
    int skill = 0;
    BulletMotion motion = BulletMotion::Still;
    /// It has a second half, drawn behind the hero.
    bool hasBackdrop = false;
};

const BulletProfile& profileOf(BulletKind kind);

constexpr HeroId heroOf(BulletKind kind) {
    return kind < BulletKind::Bolt1 ? HeroId::Warrior : HeroId::Mage;
}

}  // namespace velmora
