#pragma once

#include "data/services.h"

namespace velmora {

/// Leads out of a battle or a story into the scenes of the town.
class GameFlow : public SceneFlow {
public:
    void goToTown(TownMode mode) override;
    void goToWorldMap() override;
    void goToNextRoom() override;
    void storyClosed(int plot) override;
    void uploadSurvivalScore() override;
};

}  // namespace velmora
