/*
 * Keeps the battle clock of the HUD, which draws once when it starts and then, at each one-second
 * tick, advances a counter held in `global()` and draws it again.
 */
#include "battle/hud/battle_clock.h"

#include <fmt/core.h>

#include "battle/game_layer.h"
#include "data/global.h"
#include "engine/ui/text.h"

namespace velmora {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr float kArenaFontSize = 20;

void upDataChallengeModeTime() {
    // The count stops at 3600, so the face ends at 60:00.
    if (global().challengeSeconds < kSecondsPerHour) ++global().challengeSeconds;
}

void upDataSurvivalModeTime() {
    Survival& survival = global().survival;
    // The countdown is tested before it is lowered: from 2, two ticks leave 1 and 0, and the third
    // calls `survivalModeNextEnemy`.
    if (survival.countdown == 0) playLayer().survivalModeNextEnemy();
    --survival.countdown;
    ++survival.liveTime;
}

}  // namespace

std::string minutesText(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string hoursText(int seconds) {
    return fmt::format("{:02}:{}", seconds / kSecondsPerHour, minutesText(seconds % kSecondsPerHour));
}

void startBattleClock(Node& layout) {
    const bool arena = global().battleType == BattleType::Survival;
    if (!arena && global().battleType != BattleType::BossRush) return layout.get("Image_8").setVisible(false);

    Text& face = layout.get<Text>("Label_34");
    if (arena) face.setFontSize(kArenaFontSize);
    const auto show = [&face, arena] {
        face.setText(arena ? hoursText(global().survival.liveTime) : minutesText(global().challengeSeconds));
    };
    show();
    face.every("tick", 1, [show, arena](float) {
        // A tick during a pause is skipped whole, so neither the time nor the arena's countdown
        // moves.
        if (playLayer().isGamePaused()) return;
        arena ? upDataSurvivalModeTime() : upDataChallengeModeTime();
        show();
    });
}

}  // namespace velmora
