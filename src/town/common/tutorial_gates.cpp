#include "town/common/tutorial_gates.h"

#include "data/progress/world_progress.h"

namespace velmora {
namespace {

std::optional<StageId> neededStage() {
    switch (tutorialStep()) {
        case TutorialStep::PickFirstStage: return StageId{1, 1};
        case TutorialStep::PickSecondStage:
        case TutorialStep::ReturnToSecondStage: return StageId{1, 2};
        case TutorialStep::PickThirdStage: return StageId{1, 3};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<StageId> tutorialFlag() {
    const std::optional<StageId> stage = neededStage();
    return stage && world_progress::isOpen(*stage) ? stage : std::nullopt;
}

bool tutorialLeads(TutorialStep first, TutorialStep last) {
    return tutorialStep() >= first && tutorialStep() <= last && neededStage() == tutorialFlag();
}

}  // namespace velmora
