#pragma once

#include <initializer_list>

namespace velmora {

/// What the town's tutorial waits for the player to do. The numbers are the save's "TeachingIndex".
/// They run in order but for one detour: 25 leads to 34, 37 back to 26, and 33 on to 38.
enum class TutorialStep {
    None = 0,
    PressAdventure = 1,
    PickFirstStage = 2,
    ConfirmFirstStage = 3,
    StartFirstStage = 4,
    OpenLottery = 5,
    DrawLottery = 6,
    TakeLotteryPrize = 7,
    LeaveLottery = 8,
    PickSecondStage = 9,
    ConfirmSecondStage = 10,
    LowPowerAlert = 11,
    RaiseStar = 12,
    OpenSkills = 13,
    UpgradeSkill = 14,
    TurnSkillPage = 15,
    ReturnToSecondStage = 16,
    StartSecondStage = 17,
    MeetMage = 18,
    PickThirdStage = 19,
    PartnerJoins = 20,  ///< The third stage's panel, where the mage first runs along.
    SwitchHero = 21,
    StartThirdStage = 22,
    ClearThirdStage = 23,
    OpenMenuForMissions = 24,
    OpenMissions = 25,
    ClearFourthStage = 26,
    OpenMining = 27,
    CloseMiningRules = 28,
    StartMining = 29,
    ClearDesertFirstStage = 30,
    OpenArena = 31,
    StartArena = 32,
    ClearDesertSecondStage = 33,
    OpenMenuForHero = 34,
    OpenHeroPanel = 35,
    PickWeaponSlot = 36,
    Strengthen = 37,
    ClearDesert = 38,
    OpenChallenge = 39,
    CloseChallengeRules = 40,
    StartChallenge = 41,
    Finished = 42,
};

/// Takes up the steps that the opened save holds.
void resumeTutorial();

TutorialStep tutorialStep();
bool tutorialAt(TutorialStep step);
bool tutorialAt(std::initializer_list<TutorialStep> steps);
/// Whether the mage fights beside the warrior yet.
inline bool hasPartner() {
    return tutorialStep() > TutorialStep::PartnerJoins;
}

/// Moves on without saving: most steps lie in the middle of a window, where a relaunch could not resume.
void setTutorialStep(TutorialStep step);
/// Likewise by one step, if the tutorial is at one of `steps`. Says whether it moved.
bool advanceTutorialFrom(std::initializer_list<TutorialStep> steps);
/// Moves on and saves.
void saveTutorialStep(TutorialStep step);
/// Moves on to `step`, and saves that a relaunch resumes at `resumeAt`.
void saveTutorialStep(TutorialStep step, TutorialStep resumeAt);

/// The HUD's lessons on skills 4 to 6, from 1 to 7. An even step is a lesson in progress and is never saved.
int skillTutorialStep();
int savedSkillTutorialStep();
void setSkillTutorialStep(int step);

/// Whether the opening battle has been played to its end.
bool isTeachingOneEnd();
void endTeachingOne();
/// Whether switching to the pad skips its lesson.
bool noKeyTeaching();

/// The story shown last. The next save carries it.
int plotIndex();
void setPlotIndex(int plot);

}  // namespace velmora
