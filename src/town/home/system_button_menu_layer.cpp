/*
 * Runs the town's button bar and ties it to the tutorial. Tables describe the lockable game modes
 * and the steps at which a single button reacts. A timer compares the current step with the one
 * last cued, and on a change it takes the old hand away and tells a story or points to the next
 * button. Each press is checked against the same table before it takes effect. Leaving for the
 * world map stops all this, clears the screen and changes the scene once the street is dark.
 */
#include "town/home/system_button_menu_layer.h"

#include <algorithm>

#include "data/global.h"
#include "data/progress/plot.h"
#include "data/progress/world_progress.h"
#include "data/ui/common_use_action.h"
#include "data/ui/fade_tips.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/scene/director.h"
#include "inventory/menu/gem_menu_layer.h"
#include "inventory/menu/hero_menu_layer.h"
#include "town/common/red_dots.h"
#include "town/common/screen_parts.h"
#include "town/common/slider.h"
#include "town/common/windows.h"
#include "town/home/add_new_hero.h"
#include "town/home/exit_dialog.h"
#include "town/home/home_city_layer.h"
#include "town/home/home_city_scene.h"
#include "town/world/world_map_scene.h"

namespace velmora {
namespace {

using enum TutorialStep;

constexpr int kButtonCount = 9;
constexpr std::string_view kChallenge = "Button_0";
constexpr std::string_view kArena = "Button_1";
constexpr std::string_view kMining = "Button_2";
constexpr std::string_view kAdventure = "Button_3";
constexpr std::string_view kExit = "Button_4";
constexpr std::string_view kLottery = "Button_5";
constexpr std::string_view kNotices = "Button_6";
constexpr std::string_view kSound = "Button_7";
constexpr std::string_view kHelp = "Button_8";

/// A game mode, which stays locked until the tutorial introduces it.
struct Mode {
    std::string_view button;
    UiTag window;
    TutorialStep introducedAt;
    std::string_view lockedImage;
    std::string_view unlockedImage;
    std::string_view lockedTip;

    // Relies on the order of the tutorial steps: a mode is open at its introductory step and at
    // every later one.
    bool isUnlocked() const { return tutorialStep() >= introducedAt; }
};

constexpr std::array kModes{
    Mode{kChallenge, UiTag::Challenge, OpenChallenge, "image_0", "image_1",
         "通关普通难度，第二章-第五个副本后开启此功能。"},
    Mode{kArena, UiTag::Arena, OpenArena, "Image_2", "image_3", "通关普通难度，第二章-第一个副本后开启此功能。"},
    Mode{kMining, UiTag::Mining, OpenMining, "image_4", "image_5", "通关普通难度，第一章-第四个副本后开启此功能。"},
};

/// A tutorial step at which only one button reacts.
struct Cue {
    TutorialStep step;
    std::string_view button;
    std::string_view tip = {};
    int story = 0;       ///< Told before the hand appears.
    bool saved = false;  ///< The step was reached by starting a battle, which does not save it.
};

// Each step appears at most once, since the lookup takes the first match. A step without an entry
// restricts no button through this table.
constexpr std::array kCues{
    Cue{PressAdventure, kAdventure, "请点击<去冒险>按钮，并进入世界地图选择关卡", kTownPlot},
    Cue{OpenLottery, kLottery, "请点击<抽奖>可以获得很多珍贵的装备和道具哦，快来试试吧", 0, true},
    Cue{LeaveLottery, kAdventure},
    Cue{MeetMage, kAdventure, "", kMageJoinsPlot, true},
    Cue{OpenMining, kMining, "开启了新的游戏模式，在挖矿模式下可以获得大量金币哦"},
    Cue{OpenArena, kArena, "开启了新的游戏模式，来与其他玩家一起竞技挑战更高分数吧，奖励丰厚哦"},
    Cue{OpenChallenge, kChallenge, "开启了新的游戏模式，在挑战模式下可以获得大量经验哦"},
};

// While the lesson is on the world map the town leaves every button free, and adventure leads on to it.
const Cue* currentCue() {
    const auto cue = std::ranges::find(kCues, tutorialStep(), &Cue::step);
    return cue == kCues.end() ? nullptr : &*cue;
}

void openMode(const Mode& mode) {
    // A locked mode still reacts to the press, but only with the tip that says what opens it.
    if (!mode.isUnlocked()) return showTip(gameUI(), mode.lockedTip);
    // Names only the step that introduces this mode, so opening the mode at another step is no
    // reason to advance.
    advanceTutorialFrom({mode.introducedAt});
    openWindow(mode.window);
}

// A cue would be hidden or out of place while the defeat, hero or lottery window is up.
bool isTownInView() {
    return !global().defeatWindowOpen && !isHeroWindowOpen() && !gameUI().isOpen(UiTag::Lottery);
}

}  // namespace

SystemButtonMenuLayer::SystemButtonMenuLayer() : Window("u00_1.json", {.placement = Placement::BottomLeft}) {
    setName("SystemMenu");
    centreAcross(layout());
    bindButtons();
    bringButtonsIn();
    showSound();
    show("image_8", getIsDisPlayRedDot(RedDot::Notice));
    show("image_9", getIsDisPlayRedDot(RedDot::Lottery));
    if (const Cue* cue = currentCue(); cue && cue->saved) saveTutorialStep(cue->step);
    // The upkeep waits 1.3 seconds so that the hand doesn't point at buttons still sliding in, and
    // then runs ten times a second.
    after("risen", 1.3f, [this] { every("keep up", 0.1f, [this](float) { keepUp(); }); });
}

SystemButtonMenuLayer* SystemButtonMenuLayer::shareSystemButtonMenuLayer() {
    return gameUI().window<SystemButtonMenuLayer>(UiTag::SystemMenu);
}

void SystemButtonMenuLayer::bindButtons() {
    for (const Mode& mode : kModes) {
        show(mode.lockedImage, !mode.isUnlocked());
        show(mode.unlockedImage, mode.isUnlocked());
        bind(mode.button, [&mode] { openMode(mode); });
    }
    bind(kAdventure, [this] { leaveForWorldMap(); });
    bind(kExit, ExitDialog::open);
    bind(kLottery, [] { openWindow(UiTag::Lottery); });
    bind(kNotices, [] { openWindow(UiTag::Notices); });
    bind(kSound, [this] { toggleSound(); });
    bind(kHelp, [] { openWindow(UiTag::Help); });
}

void SystemButtonMenuLayer::bringButtonsIn() {
    for (int index = 0; index < kButtonCount; ++index) {
        Node& button = get("Button_" + std::to_string(index));
        button.moveBy({button.name() == kLottery || button.name() == kNotices ? -40.0f : 50.0f, 0});
        // Subtracting y makes the path independent of a button's own height. For y = 30 the
        // offsets are -130, 70 and -30; adding 30 to each gives -100, 100 and 0.
        const float y = button.y();
        Slider(button).enter({{0, -100 - y}, {0, 100 - y}, {0, -y}}, 0.1f * static_cast<float>(index));
    }
    // Bound and moved like the others, but not shown. The Back key opens the same dialog.
    show(kExit, false);
}

bool SystemButtonMenuLayer::admits(const Widget& button) {
    // Comes before the checks, so even a refused press removes the tip.
    TutorialPointer::removeTip(*this);
    // At these four steps the lesson asks for something outside this menu, so no button here
    // reacts.
    if (!enabled_ || tutorialAt({OpenMenuForMissions, OpenMissions, OpenMenuForHero, OpenHeroPanel})) return false;
    const Cue* cue = currentCue();
    // A story still to be told would be lost if the player could leave first.
    return !cue || (button.name() == cue->button && (cue->story == 0 || cuedStep_ == cue->step));
}

void SystemButtonMenuLayer::keepUp() {
    show("image_8", getIsDisPlayRedDot(RedDot::Notice));
    show("image_9", getIsDisPlayRedDot(RedDot::Lottery));
    // The same step needs no second cue. An empty value never equals a step, so a cue that found
    // the town out of view is tried again on each tick until it can be given.
    if (cuedStep_ == tutorialStep()) return;
    TutorialPointer::remove(*this);
    // Out of view the cue waits, even for a step that comes back to the one last cued.
    cuedStep_.reset();
    if (isTownInView()) giveCue();
}

void SystemButtonMenuLayer::giveCue() {
    // Recorded before the cue is given, and even when the step has none, so that the next tick
    // doesn't start it again. For a story it also lets the cued button through in admits.
    cuedStep_ = tutorialStep();
    if (const Cue* cue = currentCue()) cue->story != 0 ? tellStory(cue->story) : teachingAct();
}

void SystemButtonMenuLayer::teachingAct() {
    // Looks the cue up afresh, because after a story or the mage's welcome this may run well after
    // the cue was given. Without a cue for the current step it does nothing.
    if (const Cue* cue = currentCue()) TutorialPointer::show(*this, get(cue->button), {.tip = cue->tip});
}

void SystemButtonMenuLayer::addNewRole() {
    // The welcome is a separate window, so its closing callback is tied to this menu's lifetime.
    // The hand appears only after the player has closed it.
    gameUI().open(UiTag::Popup, make<AddNewHero>(whileAlive(*this, [this] { teachingAct(); })));
}

void SystemButtonMenuLayer::toggleSound() {
    global().setSoundState(!global().getSoundState());
    // Follows the change of state, so that the music and then the icon are both set by the new
    // value.
    playTownMusic();
    showSound();
}

void SystemButtonMenuLayer::showSound() {
    setImage("image_12", global().getSoundState() ? "u0809.png" : "u0808.png");
}

void SystemButtonMenuLayer::leaveForWorldMap() {
    enabled_ = false;
    // Ends the upkeep, which could otherwise bring the hand back during the exit. It must come
    // before the "leave" timer is started, or it would stop that one too.
    stopTimers();
    TutorialPointer::remove(*this);
    // An empty layer over the menus that takes the touches until the scene is replaced, so that no
    // other window can be opened on the way out.
    gameUI().add(make<Layer>(), FadeTips::kZ).listen(touchBlocker());
    // Lets the pressed button finish its animation before the menus slide away.
    after("leave", kButtonActionSeconds, [this] {
        if (HeroMenuLayer* menu = HeroMenuLayer::shareHeroMenuLayer()) menu->buttonOut();
        if (GemMenuLayer* bar = GemMenuLayer::shareGemMenuLayer()) bar->buttonOut();
        Slider(layout()).leave({0, -120}, 0.5f);
        global().townScene->town().darken([] {
            // Lists exactly the steps whose cue is the adventure button. The tutorial moves on
            // only when the street is black, just before the world map replaces the town.
            advanceTutorialFrom({PressAdventure, LeaveLottery, MeetMage});
            global().stage.difficulty = Difficulty::Normal;
            director().replaceScene(make<WorldMapScene>(), 0.1f);
        });
    });
}

}  // namespace velmora
