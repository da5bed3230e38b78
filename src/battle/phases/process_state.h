#pragma once

namespace velmora {

/// The phase of a room.
enum class ProcessState {
    WalkIn = 0,
    Intro = 1,
    IntroReturn = 2,
    Fight = 3,
    Cleared = 4,
    ExitShown = 5,
    ExitReturn = 6,
    WalkToExit = 7,
    Won = 8,
    Story = 9,  ///< A story or tutorial window is open.
    ButtonTutorial = 10,
    FightAfterStory = 11,
};

}  // namespace velmora
