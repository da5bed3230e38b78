/*
 * Looks up how each kind of bullet is drawn, how it moves and where its damage comes from. The
 * table is indexed by the enum's value, so a new kind needs its row at the same place in both. A
 * row with neither factor nor skill, such as `Departure`, carries no damage figure of its own.
 * Movement names repeat between heroes: `Slash1` and `Bolt1` both play `attack1_1`, so a name
 * means something only together with the hero's armature.
 */
#include "actors/projectile/bullet_kind.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

using enum BulletKind;
using enum BulletMotion;

// clang-format off
constexpr auto kProfiles = std::to_array<BulletProfile>({
    // kind           movement     factor skill motion     backdrop
    {Plunge,          "jumpd_1",   0.3f},
    {Slash1,          "attack1_1", 0.6f},
    {Slash2,          "attack2_1", 0.6f},
    {Slash3,          "attack3_1", 0.8f},
    {Dash,            "strike1_1", 1.0f},
    {RisingCut,       "strike2_1", 1.2f},
    {Slam,            "strike3_1", 1.5f},
    {GaleThrusts,     "impact1_1", 0,     1},
    {PhantomLeap,     "impact2_1", 0,     2},
    {StarCut,         "impact3_1", 0,     3},
    {QuakeWave,       "impact4_1", 0,     4,    Flying},
    {Whirlwind,       "impact5_1", 0,     5},
    {Tornado,         "impact5_2", 0,     5,    Flying},

    {Bolt1,           "attack1_1", 0.7f,  0,    Tilted},
    {Bolt2,           "attack1_2", 0.7f,  0,    Tilted},
    {Bolt3,           "attack1_3", 0.7f,  0,    Tilted},
    {ChannelStart,    "attack1_4"},
    {ChannelEnd,      "attack1_5"},
    {Channel,         "attack1_6"},
    {Departure,       "strike1_1"},
    {Arrival,         "strike1_2"},
    {Geyser,          "strike2_1", 0.9f},
    {FrostBurst,      "strike3_1", 1.5f,  0,    Still,     true},
    {FireballMuzzle,  "impact1_1"},
    {Fireball,        "impact1_2", 0,     1,    Stepping},
    {Thunder,         "impact2_1", 0,     2},
    {FountainBasin,   "impact3_1"},
    {FountainSpout,   "impact3_2"},
    {Comet,           "impact3_3", 0,     3,    Ballistic},
    {CometDust,       "impact3_4"},
    {NovaSwell,       "impact4_1", 0,     4,    Still,     true},
    {NovaBlast,       "impact4_2", 0,     4},
    {IceThorn,        "impact5_1", 0,     5},
    {StarGateOpening, "impact6_1"},
    {StarGate,        "impact6_2"},
    {StarRay,         "impact6_3", 0,     6},
});
// clang-format on
static_assert(kProfiles.size() == indexOf(StarRay) + 1 && std::ranges::is_sorted(kProfiles, {}, &BulletProfile::kind));

}  // namespace

// The index is not checked, so `kind` must be one of the enumerators. `Slash2`, with value 2,
// gives the third row: `attack2_1` at 0.6 of the hero's attack.
const BulletProfile& profileOf(BulletKind kind) {
    return kProfiles[indexOf(kind)];
}

}  // namespace velmora
