#pragma once

#include <vector>

#include "battle/room/encounter.h"
#include "battle/room/spawner.h"

namespace velmora {

/// What one wave of the arena holds.
struct Wave {
    int kind = 0;
    int level = 0;
    int maxOnField = 0;
    int budget = 0;

    bool operator==(const Wave&) const = default;
};

/// Waves count from 0, and grow with the warrior's level.
Wave survivalWave(int wave, int warriorLevel);
/// Every kind of monster that a wave may bring, each once.
std::vector<int> survivalKinds();
int scoreAfterKill(int score, int wave, int warriorLevel);

/// The arena's endless waves, and its score.
class SurvivalWaves : public Encounter {
public:
    static constexpr int kWaveSeconds = 120;

    /// The pause between waves is a timer of `layer`.
    SurvivalWaves(Node& layer, Spawner& spawner, EffectsHub& effects);

    void topUp() override { fill(Spawner::Entrance::Puff); }
    void onKill() override;
    bool onFieldEmpty() override;
    /// Ends the wave, cleared or not, and uploads the score.
    void survivalModeNextEnemy();

private:
    void survivalModeRefreshEnemy();
    void fill(Spawner::Entrance entrance);

    Node& layer_;
    Spawner& spawner_;
    EffectsHub& effects_;
    Wave wave_;
    bool waveChanging_ = false;
};

}  // namespace velmora
