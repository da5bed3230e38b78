#pragma once

#include <vector>

#include "data/progress/mission.h"

namespace velmora {

/// Each chain's current mission: the finished ones first, and otherwise in the order of the chains.
std::vector<const Mission*> listedMissions();

enum class Claim { Refused, Paid, PaidWithLevelUp };

/// Pays a chain's current mission, if it is finished, and moves the chain on.
Claim claimMission(const Mission& mission);

}  // namespace velmora
