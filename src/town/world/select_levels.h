#pragma once

#include "data/types.h"
#include "data/ui/window.h"

namespace velmora {

class StagePreview;
struct WorldMapBase;

/// The stage panel: what the chosen stage asks for and gives, its difficulty, and the way on to battle preparation.
class SelectLevels : public Window {
public:
    /// Makes `stage` the chosen one and prepares its run. Refuses a stage that the catalogues lack.
    [[nodiscard]] static bool prepare(const StageId& stage);

    /// Slides in with the stage that was prepared last.
    SelectLevels();

    /// Slides out, and then closes.
    void buttonOut();
    bool getIsShow() const { return shown_; }
    std::string_view getMapName() const;

    /// Becomes the heading of battle preparation, at `y`, and returns from there.
    void rise(float y);
    void sink() { rise(0); }
    Node& heroSwitch() { return get("Button_2"); }

protected:
    bool admits(const Widget& button) override;
    void update(float dt) override;

private:
    void showStage();
    void updataZhanliUI();
    void levelsMenuOut();
    void chooseDifficulty(Difficulty difficulty);
    void switchHero();
    void proceed();
    void addAlertUpZhanli();
    void strengthen();
    void openBattleReady();
    void updatePointer();
    bool isLevelShort() const;
    bool isPowerShort() const;

    const WorldMapBase* stage_ = nullptr;
    Weak<StagePreview> preview_;
    bool shown_ = true;
};

}  // namespace velmora
