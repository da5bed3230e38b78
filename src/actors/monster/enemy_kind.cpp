/*
 * Keeps one constant row of traits per monster kind and hands rows out by number. A row's temper
 * says how a chase begins and ends, and its reaches, pursuit, dash, run and throws describe the
 * fight in between. The named tempers and runs at the top are shared by many rows, so changing one
 * retunes every monster that uses it. Nothing here changes at run time; the state of a chase comes
 * in through the arguments of `givesUp`.
 */
#include "actors/monster/enemy_kind.h"

#include <array>
#include <cmath>

namespace velmora {
namespace {

using enum EnemyGait;
using enum Pursuit;
using enum Habit;

constexpr Reach kSameFloor{800, 15};
// With no `notice`, `notices` is false at every distance, so the hero's approach alone does not
// start a chase. One that has begun ends after 8 seconds, however near the hero is.
constexpr Temper kPlacid{.giveUpSeconds = 8};
constexpr Temper kAlert{.notice = kSameFloor, .giveUpSeconds = 5};
// Chases from the start and sets neither limit, so `givesUp` is false for any gap and any time.
constexpr Temper kRabid{.start = AiMode::Chase};
// Mines until something starts a chase. It notices the hero as `kAlert` does but keeps at it for 8
// seconds instead of 5.
constexpr Temper kMiner{.start = AiMode::Mining, .notice = kSameFloor, .giveUpSeconds = 8};

// A chase begun by sight has no time limit; distance alone ends it. `sight(200, 800)` notices
// within 200 and gives up at 800, and the space between keeps a monster from flickering between
// the two modes.
constexpr Temper sight(float radius, float giveUpDistance) {
    return {.notice = Reach{radius}, .giveUpDistance = giveUpDistance};
}

// The third field, left out here, is false, so this runner may rest afterwards; the sprints set it
// to true.
constexpr RunPast kJog{130, {20, 40}};
constexpr RunPast kSprint{150, {20, 60}, true};
constexpr RunPast kRatJog{130, {40, 80}};
constexpr RunPast kRatSprint{150, {40, 80}, true};

// Each row: species, gait, temper, speed, attack reach, find reach, pursuit, near distance, stop range;
// then, where they are not the usual: chase wait, dash, run, throws, habit.
// clang-format off
constexpr EnemyKind kEagle
    {"老鹰LV1", Flyer, sight(200, 800), 120, {60, 55}, {60, 55}, Fly, 0, {20, 40}};
// Named because it fills two rows, kinds 9 and 36, as `kEagle` fills 0 and 37. Editing it changes
// both.
constexpr EnemyKind kScorpion
    {"蝎子LV1", Walker, kPlacid, 80, {350, 15}, {350, 15}, AwayOrApproach, 0, {60, 80}, {1, 2}, Dash{2, 240}};
// With only a species given, the gait stays `Fixed`, the speed 0 and the temper without notice or
// limits. It is also the answer for unknown numbers.
constexpr EnemyKind kOre{"矿石"};

// A row's place is its kind number, so a row inserted or moved renumbers those after it. Kinds 0
// to 9, 10 to 19 and 20 to 29 are the three levels in one order of species: the snail is 2, 12 and
// 22. The miners are 30 to 32, and the ores begin at 33, which must stay equal to `kFirstOreKind`.
// Fields are positional, so an empty `{}` holds the place of a dash or run that a row lacks.
constexpr auto kKinds = std::to_array<EnemyKind>({
    kEagle,
    {"蘑菇LV1",   Walker, kPlacid,  80, { 60, 15}, { 40, 15}, AwayOrApproach,   0, { 20,  40}},
    {"蜗牛LV1",   Walker, kPlacid,  50, {240, 15}, {240, 15}, AwayOrApproach,   0, {120, 240},
        {2, 4}, Dash{1, 210, 0, false}},
    {"史莱姆LV1", Walker, kPlacid, 120, { 70, 15}, { 40, 15}, AwayOrApproach,   0, { 20,  40}},
    {"猪LV1",     Walker, kPlacid, 110, {450, 15}, {450, 15}, AwayOrApproach,   0, {120, 240},
        {1, 2}, Dash{1, 240}},
    {"蝙蝠LV1",   Bat,   sight(200, 800), 110, {100},    {100},    Fly,         0, {120, 140},
        {1, 2}, Dash{2}},
    {"仙人掌LV1", Walker, kPlacid, 120, {170, 15}, {170, 15}, AwayOrApproach,   0, { 20,  40},
        {1, 2}, {}, {}, 0, Timid},
    {"蜜蜂LV1",   Flyer, sight(200, 800), 120, {80, 25}, {60, 25}, Fly,         0, { 20,  40}},
    {"老鼠LV1",   Walker, kPlacid, 120, {200, 15}, {200, 15}, AwayOrApproach,   0, {120, 140},
        {1, 2}, {}, {}, 1, Timid},
    kScorpion,

    {"老鹰LV2",   Flyer, sight(200, 1000), 130, {60, 55}, {60, 55}, Fly,        0, { 20,  40},
        {1, 2}, {}, {}, 0, Restless},
    {"蘑菇LV2",   Walker, kAlert,  130, { 40, 15}, { 60, 15}, WaitOrApproach,  40, { 20,  40},
        {1, 2}, {}, kJog},
    {"蜗牛LV2",   Walker, kAlert,   50, {300, 15}, {300, 15}, NearOrFar,        0, {120, 240},
        {2, 3}, Dash{2, 240}},
    {"史莱姆LV2", Walker, kAlert,  130, { 60, 15}, { 70, 15}, WaitOrApproach,  60, { 20,  40},
        {1, 2}, {}, kJog},
    {"猪LV2",     Walker, kAlert,  130, {600, 15}, {600, 15}, NearOrFar,        0, {120, 240},
        {1, 2}, Dash{2, 320, 160}},
    {"蝙蝠LV2",   Bat,   sight(600, 1000), 110, {150},    {150},    Fly,        0, {120, 140},
        {1, 2}, Dash{3, 0, 300}},
    {"仙人掌LV2", Walker, kAlert,  130, {170, 15}, {170, 15}, WaitOrApproach, 170, { 60,  80},
        {1, 2}, {}, kJog, 0, Timid},
    {"蜜蜂LV2",   Flyer, sight(200, 1000), 130, {80, 25}, {60, 25}, Fly,        0, { 20,  40},
        {1, 2}, {}, {}, 0, Restless},
    {"老鼠LV2",   Walker, kAlert,  130, {200, 15}, {600, 15}, WaitOrApproach, 200, {120, 140},
        {1, 2}, {}, kRatJog, 2, Timid},
    {"蝎子LV2",   Walker, kAlert,  100, {400, 15}, {400, 15}, NearOrFar,        0, {120, 240},
        {1, 2}, Dash{2, 240}},

    {"老鹰LV3",   Flyer,  kRabid,  150, { 60, 55}, { 60, 55}, Fly,              0, { 20,  40},
        {1, 1}},
    {"蘑菇LV3",   Walker, kRabid,  150, { 70, 30}, { 70, 30}, WaitOrApproach,  60, { 20,  60},
        {1, 2}, {}, kSprint},
    {"蜗牛LV3",   Walker, kRabid,   50, {600, 15}, {600, 15}, NearOrFar,        0, {120, 240},
        {1, 2}, Dash{3, 240}},
    {"史莱姆LV3", Walker, kRabid,  150, { 70, 30}, { 70, 30}, WaitOrApproach,  60, { 20,  60},
        {1, 2}, {}, kSprint},
    {"猪LV3",     Walker, kRabid,  130, {600, 15}, {600, 15}, NearOrFar,        0, {120, 240},
        {1, 2}, Dash{3, 320, 96}},
    {"蝙蝠LV3",   Bat, sight(1897.4f, 10000), 110, {150}, {150},    Fly,        0, {120, 140},
        {1, 2}, Dash{5, 0, 720}},
    {"仙人掌LV3", Walker, kRabid,  150, {170, 30}, {170, 30}, WaitOrApproach, 170, { 60,  80},
        {1, 2}, {}, kSprint},
    {"蜜蜂LV3",   Flyer,  kRabid,  150, { 80, 25}, { 60, 25}, Fly,              0, { 20,  40},
        {1, 1}},
    {"老鼠LV3",   Walker, kRabid,  150, {230, 30}, {230, 30}, WaitOrApproach, 170, { 60,  80},
        {1, 2}, {}, kRatSprint, 3},
    {"蝎子LV3",   Walker, kRabid,  100, {600, 15}, {600, 15}, NearOrFar,        0, {120, 240},
        {1, 2}, Dash{3, 270, 135}},

    {"老鼠LV1",   Walker, kMiner,  120, {200, 15}, {230, 30}, WaitOrApproach, 170, { 60,  80},
        {1, 2}, {}, {}, 1},
    {"老鼠LV2",   Walker, kMiner,  130, {200, 15}, {230, 30}, WaitOrApproach, 170, { 60,  80},
        {1, 2}, {}, kRatJog, 2},
    {"老鼠LV3",   Walker, kMiner,  150, {230, 30}, {230, 30}, WaitOrApproach, 170, { 60,  80},
        {1, 2}, {}, kRatSprint, 3},
    kOre, kOre, kOre,
    kScorpion,
    kEagle,
});
// clang-format on

}  // namespace

// Either limit is enough, and one that is not set never applies. Only the horizontal gap counts,
// on both sides: for `sight(200, 800)` a gap of -800 ends the chase, while a hero straight above
// never does.
bool Temper::givesUp(Vec2 gap, float chaseSeconds) const {
    return (giveUpDistance && std::abs(gap.x) >= *giveUpDistance) || (giveUpSeconds && chaseSeconds >= *giveUpSeconds);
}

const EnemyKind& enemyKind(int kind) {
    // Both ends are checked before the cast, as a negative number would turn into a huge index. So
    // -1 and 38 both give `kOre`. The reference is to constant data and stays valid as long as the
    // program runs.
    return kind >= 0 && kind < std::ssize(kKinds) ? kKinds[static_cast<std::size_t>(kind)] : kOre;
}

}  // namespace velmora
