/*
 * Tracks the tutorial's position in two variables and writes it to the save only at chosen
 * moments. resumeTutorial has to run before the live steps are read, or both are still at their
 * initial 0. The setters differ in whether they also save.
 */
#include "data/progress/tutorial.h"

#include <algorithm>

#include "data/save/data_base.h"

namespace velmora {
namespace {

// Both run ahead of the save, which holds only steps that a relaunch can resume at.
TutorialStep theStep = TutorialStep::None;
int theSkillStep = 0;

}  // namespace

void resumeTutorial() {
    theStep = static_cast<TutorialStep>(saveData().tutorialStep);
    theSkillStep = saveData().skillTutorialStep;
}

TutorialStep tutorialStep() {
    return theStep;
}

bool tutorialAt(TutorialStep step) {
    return theStep == step;
}

bool tutorialAt(std::initializer_list<TutorialStep> steps) {
    return std::ranges::find(steps, theStep) != steps.end();
}

void setTutorialStep(TutorialStep step) {
    theStep = step;
}

bool advanceTutorialFrom(std::initializer_list<TutorialStep> steps) {
    if (!tutorialAt(steps)) return false;
    // Counts up by number, so the jumps of the detour, such as 25 to 34, need an explicit step
    // instead.
    theStep = static_cast<TutorialStep>(static_cast<int>(theStep) + 1);
    return true;
}

void saveTutorialStep(TutorialStep step) {
    saveTutorialStep(step, step);
}

void saveTutorialStep(TutorialStep step, TutorialStep resumeAt) {
    theStep = step;
    saveData().tutorialStep = static_cast<int>(resumeAt);
    dataBase().upDataDB();
}

int skillTutorialStep() {
    return theSkillStep;
}

int savedSkillTutorialStep() {
    return saveData().skillTutorialStep;
}

void setSkillTutorialStep(int step) {
    theSkillStep = step;
    // Going from 3 to 4 leaves 3 in the save, so a relaunch during lesson 4 starts from 3 again.
    if (step % 2 == 0) return;
    saveData().skillTutorialStep = step;
    dataBase().upDataDB();
}

bool isTeachingOneEnd() {
    return saveData().teachingOneEnded;
}

void endTeachingOne() {
    saveData().teachingOneEnded = true;
    dataBase().upDataDB();
}

bool noKeyTeaching() {
    return saveData().noKeyTeaching;
}

int plotIndex() {
    return saveData().plotIndex;
}

void setPlotIndex(int plot) {
    saveData().plotIndex = plot;
}

}  // namespace velmora
