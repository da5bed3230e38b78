#pragma once

namespace velmora {

// The stories, by their numbers in the catalogue and the save.
inline constexpr int kOpeningPlot = 1;
inline constexpr int kTutorialBossPlot = 2;
inline constexpr int kTutorialEndPlot = 3;
inline constexpr int kTownPlot = 4;
inline constexpr int kWorldMapPlot = 5;
inline constexpr int kSecondStagePlot = 6;
inline constexpr int kMageJoinsPlot = 7;

}  // namespace velmora
