/*
 * Turns a hero's map point into a zone, and a zone into the list of dragon parts that should
 * strike there. Both answers come from constant tables: `dragonZoneAt` takes the first area that
 * holds the point, while `attackersFor` joins all the rows that fit. No state is kept, so the
 * caller passes in the current level and death flags.
 */
#include "actors/dragon/dragon_zones.h"

#include <algorithm>

namespace velmora {
namespace {

using enum DragonPart;
using enum DragonZone;

struct Area {
    DragonZone zone;
    float left, bottom, right, top;
};

// A point on a border belongs to the earlier row.
constexpr std::array<Area, 6> kAttackZones{{
    {A, 0, 480, 480, 960},
    {C, 1120, 480, 1600, 960},
    {E, 480, 0, 1120, 480},
    {B, 480, 480, 1120, 960},
    {D, 0, 0, 480, 480},
    {F, 1120, 0, 1600, 480},
}};

// A row applies when the level lies within its range, both ends included, and every part in
// `whenDead` has fallen.
struct Order {
    DragonZone zone;
    int fromLevel, toLevel;
    std::vector<DragonPart> whenDead;
    std::vector<DragonPart> attackers;
};

const std::vector<Order> kOrders{
    {A, 0, 1, {}, {LeftClaw}},
    {A, 0, 1, {LeftClaw}, {RightClaw}},
    {A, 2, 4, {}, {RightHead}},
    {A, 2, 4, {RightHead}, {LeftClaw}},
    {A, 2, 4, {RightHead, LeftClaw}, {RightClaw}},
    {A, 3, 4, {RightHead, LeftClaw, RightClaw}, {MiddleHead}},

    {B, 0, 4, {}, {MiddleHead}},
    {B, 0, 1, {MiddleHead}, {LeftClaw, RightClaw}},
    {B, 2, 4, {MiddleHead}, {LeftHead, RightHead}},
    {B, 2, 2, {MiddleHead, LeftHead, RightHead}, {LeftClaw, RightClaw}},
    {B, 3, 4, {LeftHead, RightHead}, {LeftClaw, RightClaw}},

    {C, 0, 0, {}, {RightClaw}},
    {C, 0, 0, {RightClaw}, {LeftClaw}},
    {C, 1, 4, {}, {LeftHead}},
    {C, 1, 4, {LeftHead}, {RightClaw}},
    {C, 1, 4, {LeftHead, RightClaw}, {LeftClaw}},
    {C, 3, 4, {LeftHead, RightClaw, LeftClaw}, {MiddleHead}},

    {D, 0, 4, {}, {LeftClaw}},
    {D, 0, 1, {LeftClaw}, {RightClaw}},
    {D, 2, 4, {LeftClaw}, {RightHead}},
    {D, 2, 4, {LeftClaw, RightHead}, {MiddleHead, RightClaw}},

    {E, 0, 4, {}, {LeftClaw, RightClaw}},
    {E, 0, 1, {LeftClaw, RightClaw}, {MiddleHead}},
    {E, 2, 2, {LeftClaw, RightClaw}, {MiddleHead, LeftHead, RightHead}},
    {E, 3, 4, {LeftClaw, RightClaw}, {LeftHead, MiddleHead, RightHead}},

    {F, 0, 4, {}, {RightClaw}},
    {F, 0, 1, {RightClaw}, {LeftClaw}},
    {F, 2, 4, {RightClaw}, {LeftHead}},
    {F, 2, 4, {RightClaw, LeftHead}, {MiddleHead, LeftClaw}},
};

}  // namespace

std::optional<DragonZone> dragonZoneAt(float x, float y) {
    for (const Area& area : kAttackZones) {
        // All four borders count as inside, so neighbours overlap there and the table's order
        // decides: (480, 700) is A rather than B, and (480, 200) is E rather than D.
        if (x >= area.left && x <= area.right && y >= area.bottom && y <= area.top) return area.zone;
    }
    return std::nullopt;
}

std::vector<DragonPart> attackersFor(DragonZone zone, int attackLevel, const PerDragonPart<bool>& dead) {
    std::vector<DragonPart> attackers;
    for (const Order& order : kOrders) {
        if (order.zone != zone || attackLevel < order.fromLevel || attackLevel > order.toLevel) continue;
        // An empty `whenDead` passes, which is how the first choice of each zone always gets in.
        if (std::ranges::all_of(order.whenDead, [&](DragonPart part) { return dead[part]; })) {
            attackers.insert(attackers.end(), order.attackers.begin(), order.attackers.end());
        }
    }
    return attackers;
}

}  // namespace velmora
