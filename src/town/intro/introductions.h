#pragma once

#include "engine/scene/node.h"

namespace velmora {

// Scenes that the game keeps ready but that nothing starts.

/// Tells the legend of the star sand in four shots, and leads to the title.
class CGScene : public Scene {
public:
    CGScene();
};

/// Presents the heroes, and leads to the town.
class PlayerScene : public Scene {
public:
    PlayerScene();

private:
    void showDescription();
};

/// Shows the loading animation and nothing else.
class loadmmmm : public Scene {
public:
    loadmmmm();
};

/// An empty layer.
class AboutLayer : public Layer {};

/// An empty layer.
class SettingLayer : public Layer {};

}  // namespace velmora
