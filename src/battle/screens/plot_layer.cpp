/*
 * Plays one story and then moves the game on according to its number. The constructor looks up the
 * lines but keeps the layout hidden until showLayer. Each tap drops the front line and shows the
 * next, and running out of lines, like pressing Button_0, closes the window. Both ways end in
 * onClose, so a skipped story has the same consequences as one read to its end.
 */
#include "battle/screens/plot_layer.h"

#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "data/catalogue/catalogue.h"
#include "data/global.h"
#include "data/progress/plot.h"
#include "data/progress/tutorial.h"
#include "data/services.h"
#include "engine/scene/director.h"

namespace velmora {
namespace {

constexpr int kDim = 100;
constexpr std::array kPortraits{"image_0", "image_1", "image_2"};

void resumeFight() {
    global().gameScene->setProcessState(ProcessState::FightAfterStory);
    playLayer().resumeGame();
}

}  // namespace

PlotLayer::PlotLayer(int plot) : TapWindow(kLayout, {.dim = kDim}), plot_(plot) {
    setPlotIndex(plot);
    // An unknown plot leaves lines_ empty, so showLayer closes at once and onClose still runs.
    if (const PlotBase* story = catalogue<PlotBase>().find(plot)) lines_ = story->lines;
    layout().setAnchor({0.5f, 0});
    layout().setY(0);
    layout().setVisible(false);
}

void PlotLayer::showLayer() {
    layout().setVisible(true);
    setPlotInfo();
}

void PlotLayer::setPlotInfo() {
    if (lines_.empty()) return close();
    const PlotLine& line = lines_.front();
    // Icons count from 1: icon 2 shows image_1 and hides the others, and a number outside 1 to 3
    // shows no portrait.
    for (int icon = 1; const char* portrait : kPortraits) show(portrait, line.icon == icon++);
    setText("label_0", line.name);
    setText("label_1", line.desc);
}

void PlotLayer::onTap(Vec2 point) {
    // Also protects subspan below, which needs at least one line: before showLayer the list may be
    // empty.
    if (!layout().isVisible()) return;
    if (get<Widget>("Button_0").covers(point)) return close();
    lines_ = lines_.subspan(1);
    setPlotInfo();
}

void PlotLayer::onClose() {
    switch (plot_) {
        case kOpeningPlot: return global().gameScene->addTeaching();
        case kTutorialBossPlot:
        case kSecondStagePlot: return resumeFight();
        case kTutorialEndPlot:
            // The fight is resumed and the lesson ended before the scene changes.
            resumeFight();
            endTeachingOne();
            return sceneFlow().goToTown(TownMode::Return);
        case kTownPlot:
        case kWorldMapPlot:
        case kMageJoinsPlot: return sceneFlow().storyClosed(plot_);
    }
}

}  // namespace velmora
