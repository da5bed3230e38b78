/*
 * Finds the way between floors one leg at a time and keeps no plan, so the caller asks again after
 * each leg. A floor is the run of standable tiles under a point, and ladders join two floors by
 * their ends. The ladders are traced back from the goal; when that does not lead to the present
 * floor, the way is down.
 */
#include "autoplay/driver/bot/route.h"

#include <cmath>

#include "battle/game_layer.h"

namespace velmora {
namespace {

constexpr float kPastTheEdge = 40;
/// What the wait for a ladder's arrow is worth, in points walked.
constexpr float kLadderDetour = 120;

std::optional<int> ladderUpTo(GameLayer& layer, const Floor& floor) {
    for (int number = 0; number < layer.room().ladderCount(); ++number) {
        if (floorUnder(layer, layer.room().ladder(ExitType::LadderUp, number)->position()) == floor) return number;
    }
    return std::nullopt;
}

Leg takeLadder(GameLayer& layer, ExitType end, int number) {
    return {layer.room().ladder(end, number)->x(), Leg::LadderEnd{end, number}};
}

Leg descend(GameLayer& layer, const Floor& floor, float from, float to) {
    const auto cost = [&](const Leg& leg) {
        return std::abs(leg.x - from) + std::abs(to - leg.x) + (leg.ladder ? kLadderDetour : 0);
    };
    // On a floor from 200 to 600, going from 500 to 250, the left edge costs 340 + 90 = 430, the
    // right one 140 + 390 = 530, and a ladder at 400 wins with 100 + 150 + 120 = 370.
    std::vector<Leg> ways{{floor.left - kPastTheEdge}, {floor.right + kPastTheEdge}};
    if (const auto number = ladderUpTo(layer, floor)) ways.push_back(takeLadder(layer, ExitType::LadderUp, *number));
    return std::ranges::min(ways, {}, cost);
}

}  // namespace

Floor floorUnder(const GameLayer& layer, Vec2 point) {
    const GameMap& map = layer.map();
    Tile left = map.clamped(map.tileCoordForPosition(point));
    left.row = std::min(map.floorRow(left), GameMap::kFloorRow);
    Tile right = left;
    while (map.isStandable({left.column - 1, left.row})) --left.column;
    while (map.isStandable(right)) ++right.column;
    // By now `right` is the first column that cannot be stood on: with columns 4 to 9 standable it
    // is 10, whose corner ends the floor.
    const Vec2 corner = map.positionForTileCoord(left);
    return {corner.y, corner.x, map.positionForTileCoord(right).x};
}

Leg firstLeg(GameLayer& layer, Vec2 from, Vec2 to) {
    const Floor here = floorUnder(layer, from);
    // Each platform has one ladder, so the way up is found by following them down from the goal.
    for (Floor floor = floorUnder(layer, to); const auto number = ladderUpTo(layer, floor);) {
        floor = floorUnder(layer, layer.room().ladder(ExitType::LadderDown, *number)->position());
        if (floor == here) return takeLadder(layer, ExitType::LadderDown, *number);
    }
    return descend(layer, here, from.x, to.x);
}

}  // namespace velmora
