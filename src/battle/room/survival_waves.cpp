/*
 * Runs the arena as a chain of waves. Each wave has a budget of monsters, spent as places on the
 * field come free; an empty field or an outside call ends the wave, and a timer starts the next
 * after a pause. The wave number and the score live in global().survival.
 */
#include "battle/room/survival_waves.h"

#include <algorithm>
#include <array>

#include "battle/effects/effects_hub.h"
#include "data/global.h"
#include "data/services.h"

namespace velmora {
namespace {

constexpr std::array kEarlyKinds{1, 2, 3, 15, 14, 16, 28, 27, 29, 20};
constexpr std::array kLateKinds{21, 22, 23, 25, 24, 26, 28, 27, 29, 20};
constexpr int kMostOnField = 10;
constexpr int kLargestBudget = 20;
constexpr int kBeginnerLevel = 2;
constexpr float kSecondsBetweenWaves = 3;

int warriorLevel() {
    return global().property(HeroId::Warrior).getCurrentLevel();
}

}  // namespace

Wave survivalWave(int wave, int warriorLevel) {
    const bool early = wave < std::ssize(kEarlyKinds);
    // For a warrior of level 10, wave 0 has level 7 and 8 monsters; wave 10 has kind 21, level 19
    // and a size of 28, cut to 10 on the field and 20 in all.
    const int level = warriorLevel <= kBeginnerLevel ? 0 : warriorLevel + wave - (early ? 3 : 1);
    const int size = 2 * (wave + 4);
    return {early ? kEarlyKinds[wave] : kLateKinds[wave % kLateKinds.size()], level, std::min(size, kMostOnField),
            std::min(size, kLargestBudget)};
}

std::vector<int> survivalKinds() {
    std::vector<int> kinds(kEarlyKinds.begin(), kEarlyKinds.end());
    kinds.insert(kinds.end(), kLateKinds.begin(), kLateKinds.end());
    // Only neighbours are compared for repeats, so the kinds must be sorted first.
    std::ranges::sort(kinds);
    const auto repeated = std::ranges::unique(kinds);
    kinds.erase(repeated.begin(), repeated.end());
    return kinds;
}

int scoreAfterKill(int score, int wave, int warriorLevel) {
    // In wave 3 a warrior of level 10 gains 9 * 2 = 18 for a kill; in wave 0 a kill gains nothing.
    const double gain = static_cast<double>(wave) * wave * (1 + 0.1 * warriorLevel);
    return saturate(static_cast<long long>(score + gain));
}

SurvivalWaves::SurvivalWaves(Node& layer, Spawner& spawner, EffectsHub& effects)
    : layer_(layer), spawner_(spawner), effects_(effects) {
    survivalModeRefreshEnemy();
}

void SurvivalWaves::survivalModeRefreshEnemy() {
    waveChanging_ = false;
    wave_ = survivalWave(global().survival.wave, warriorLevel());
    fill(Spawner::Entrance::Unseen);
}

void SurvivalWaves::fill(Spawner::Entrance entrance) {
    // The budget falls even when a spawn is skipped, so the loop ends on a map without tiles.
    for (; wave_.budget > 0 && spawner_.count() < wave_.maxOnField; --wave_.budget) {
        spawner_.spawn(wave_.kind, wave_.level, entrance);
    }
}

void SurvivalWaves::onKill() {
    Survival& survival = global().survival;
    survival.score = scoreAfterKill(survival.score, survival.wave, warriorLevel());
}

bool SurvivalWaves::onFieldEmpty() {
    // A wave wiped out at once ends there, whatever its budget still holds.
    if (!waveChanging_) survivalModeNextEnemy();
    return false;
}

void SurvivalWaves::survivalModeNextEnemy() {
    effects_.showBanner(BannerKind::EnemyWave);
    // Survivors go without onKill(), so they add nothing to the score.
    spawner_.removeAll();
    sceneFlow().uploadSurvivalScore();
    waveChanging_ = true;
    // Keeps topUp() from refilling the field with the old wave during the pause.
    wave_.budget = 0;
    ++global().survival.wave;
    global().survival.countdown = kWaveSeconds;
    layer_.after("nextWave", kSecondsBetweenWaves, [this] { survivalModeRefreshEnemy(); });
}

}  // namespace velmora
