#pragma once

#include "data/ui/game_ui.h"
#include "data/ui/window.h"
#include "town/common/slider.h"

namespace velmora {

/// The pull-out menu in the top right corner, which opens the hero panel, the bag, blending and the missions.
/// It keeps its red dots and its tutorial pointer up to date by itself.
class HeroMenuLayer : public Window {
public:
    HeroMenuLayer();

    /// Null where the scene has none.
    static HeroMenuLayer* shareHeroMenuLayer();

    /// Slides in.
    void updateButton();
    /// Collapses and slides out.
    void buttonOut();
    /// Collapses.
    void buttonOCurl();
    bool getIsShow() const { return expanded_; }

protected:
    bool admits(const Widget& button) override;

private:
    void expand();
    void setExpanded(bool expanded);
    void addCover();
    static void restartHeroPanelLesson();
    void choose(UiTag window);
    void upDataRedDot();
    void updatePointer();

    Slider toggle_;
    Node& shade_;
    bool expanded_ = false;
    bool away_ = false;
};

}  // namespace velmora
