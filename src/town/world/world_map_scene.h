#pragma once

#include <optional>

#include "data/types.h"
#include "engine/scene/node.h"

namespace velmora {

class AreaMap;
class Armature;
class GameUI;
class WorldMapCancel;

/// The world map, which zooms into an area and lets the player choose one of its stages.
class WorldMapScene : public Scene {
public:
    /// Shows `Global`'s area and difficulty, or else zooms to `target` and opens its stage panel.
    explicit WorldMapScene(std::optional<StageId> target = {});

    /// Null unless the world map is the newest scene outside battle.
    static WorldMapScene* shareWorldMapScene();
    /// Leads to an open stage's panel, from the town or the world map. The hero menu's windows close.
    static void travelTo(const StageId& stage);

    /// Brings in the bars and the flags, which have waited for the story of the first visit.
    void resumeAfterStory();

    /// Whether the flags and the area bar react.
    bool getTouchEvent() const { return touchable_; }
    /// Turns to a neighbouring area (-1 or 1), if that is open.
    void switchArea(int direction);
    /// Shows the flags of another difficulty, if that is open here.
    void switchDifficulty(Difficulty difficulty);
    /// Closes the stage panel, or else returns to the town.
    void goBack();

protected:
    void update(float dt) override;

private:
    void aimAt(const StageId& stage);
    void scaleto(std::optional<StageId> target);
    void playCloud(std::string_view movement);
    void uiIn();
    void uiOut();
    void pickFlag(int stage);
    void openSelectLevels(const StageId& stage);
    void closeSelectLevels();

    GameUI& ui_;
    Node& world_;
    AreaMap& area_;
    Armature& clouds_;
    Weak<WorldMapCancel> backBar_;
    bool touchable_ = false;
};

}  // namespace velmora
