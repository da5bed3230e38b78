#include "actors/common/status_effects.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr std::uint32_t kJustBeforeTheClockWraps = 0xFFFFFF00;
constexpr std::uint32_t kTick = 100;

TEST(StatusEffects, EachRunsItsTimeAndTakesItsShareOfTheCurrentHp) {
    const struct {
        DebuffType type;
        int skillLevel, hp;
        std::uint32_t millis;
        int visuals, hpLeft;
    } cases[]{
        {DebuffType::Stun, 1, 1000, 5000, 0, 1000},    {DebuffType::Freeze, 1, 1000, 15000, 15, 1000},
        {DebuffType::Burn, 1, 1000, 10000, 20, 603},   {DebuffType::Burn, 1, 19, 10000, 20, 19},
        {DebuffType::SkillBurn, 1, 99, 30000, 60, 69}, {DebuffType::SkillBurn, 6, 99, 32000, 64, 67},
    };
    for (const auto& c : cases) {
        StatusEffects status;
        status.start(c.type, kJustBeforeTheClockWraps, c.skillLevel);
        int hp = c.hp;
        std::size_t visuals = 0;
        std::uint32_t elapsed = 0;
        while (status.has(c.type)) {
            elapsed += kTick;
            const StatusEffects::Due due = status.update(kJustBeforeTheClockWraps + elapsed, hp);
            visuals += due.visuals.size();
            for (const int damage : due.burnDamage) hp -= damage;
        }
        EXPECT_EQ(elapsed, c.millis + kTick);
        EXPECT_EQ(visuals, c.visuals);
        EXPECT_EQ(hp, c.hpLeft);
        EXPECT_FALSE(status.color());
    }
}

TEST(HitFlash, PalesThenHoldsRedThenEndsWhite) {
    HitFlash flash;
    flash.start(0);
    std::vector<int> greens;
    for (std::uint32_t now = kTick; flash.isActive(); now += kTick) {
        flash.update(now);
        greens.push_back(flash.color().g);
    }
    EXPECT_EQ(greens, (std::vector{155, 160, 165, 150, 150, 150, 150, 255}));
}

}  // namespace
}  // namespace velmora
