/*
 * Runs the pull-out menu. `expand` unfolds it, `choose` opens a window and folds it again, and
 * `setExpanded` derives what is visible from `expanded_`. `away_` marks the time after the menu
 * has slid out, when it takes no presses. `tutorialButton` is the common source for `admits` and
 * the pointer, so the hand and the one permitted button agree. A timer repeats the checks on red
 * dots and tutorial, because both can change without the menu being told.
 */
#include "inventory/menu/hero_menu_layer.h"

#include "data/global.h"
#include "data/services.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/scene/director.h"
#include "town/common/red_dots.h"
#include "town/common/tutorial_gates.h"
#include "town/common/windows.h"

namespace velmora {
namespace {

using enum TutorialStep;

constexpr std::string_view kExpand = "Button_0";
constexpr std::string_view kCollapse = "Button_1";
constexpr float kRestScale = 0.5f;
constexpr float kShadeSeconds = 0.3f;

struct Entry {
    std::string_view button;
    UiTag window;
};

// These two have names of their own because the tutorial refers to them.
constexpr Entry kHeroPanel{"Button_2", UiTag::HeroPanel};
constexpr Entry kMissions{"Button_5", UiTag::Missions};
constexpr std::array kEntries{kHeroPanel, Entry{"Button_3", UiTag::Bag}, Entry{"Button_4", UiTag::Fragments},
                              kMissions};

/// The one button that the tutorial wants pressed, or "".
std::string_view tutorialButton() {
    if (tutorialAt({OpenMenuForMissions, OpenMenuForHero})) return kExpand;
    if (tutorialAt(OpenMissions)) return kMissions.button;
    return tutorialAt(OpenHeroPanel) ? kHeroPanel.button : "";
}

void placeTopRight(Node& layout) {
    layout.setAnchor({1, 1});
    layout.setPosition({windowSize().width, windowSize().height});
}

// Opens the backdrop as a separate entry in the game's UI and returns its image, transparent at
// first. The menu keeps a reference to that image, so the backdrop must stay open as long as the
// menu uses it.
Node& addShade() {
    Node& corner = gameUI().open(UiTag::HeroMenuBackdrop, loadLayout("u13_1.json"));
    placeTopRight(corner);
    Node& shade = corner.get("Image_0");
    shade.setOpacity(0);
    return shade;
}

}  // namespace

HeroMenuLayer::HeroMenuLayer() : Window("u02_1.json"), toggle_(get(kExpand)), shade_(addShade()) {
    setName("HeroMenu");
    placeTopRight(layout());
    bind(kExpand, [this] { expand(); });
    bind(kCollapse, [this] { buttonOCurl(); });
    for (const Entry& entry : kEntries) bind(entry.button, [this, &entry] { choose(entry.window); });
    // Stays hidden: `upDataRedDot` sets images 0, 1, 3 and 4 and leaves this one out.
    show("image_2", false);
    updateButton();
    // Needed here as well, because a new menu is already folded and `buttonOCurl` inside
    // `updateButton` returns before it reaches the lesson.
    restartHeroPanelLesson();
    every("keep up", 0.2f, [this](float) {
        upDataRedDot();
        // A lesson that begins by opening the menu may find it open already, when its expand button is hidden.
        if (expanded_) advanceTutorialFrom({OpenMenuForMissions, OpenMenuForHero});
        updatePointer();
    });
}

HeroMenuLayer* HeroMenuLayer::shareHeroMenuLayer() {
    return gameUI().window<HeroMenuLayer>(UiTag::HeroMenu);
}

void HeroMenuLayer::updateButton() {
    buttonOCurl();
    away_ = false;
    toggle_.enter({{80, 60}, {-40, -30}, {20, 15}});
    upDataRedDot();
}

void HeroMenuLayer::buttonOut() {
    // Folds first, so that the cover and the shade do not stay behind when the button leaves.
    buttonOCurl();
    away_ = true;
    toggle_.leave({100, 80});
}

void HeroMenuLayer::buttonOCurl() {
    // Makes repeated calls harmless: a folded menu replays no animation and leaves the tutorial
    // step alone.
    if (!expanded_) return;
    setExpanded(false);
    gameUI().close(UiTag::HeroMenuCover);
    restartHeroPanelLesson();
}

// Folded, as a new scene's menu comes, the menu hides the hero panel's button, the only one that this lesson lets
// through: it starts again from the menu, as after a relaunch.
void HeroMenuLayer::restartHeroPanelLesson() {
    if (tutorialAt(OpenHeroPanel)) setTutorialStep(OpenMenuForHero);
}

bool HeroMenuLayer::admits(const Widget& button) {
    // Comes before the tutorial's rules, so even the button it wants is refused while the menu is
    // away.
    if (away_) return false;
    if (!tutorialButton().empty()) return button.name() == tutorialButton();
    return !(tutorialLeads(PressAdventure, OpenLottery) || tutorialLeads(LeaveLottery, OpenSkills) ||
             tutorialLeads(TurnSkillPage, StartThirdStage) || tutorialAt(PickWeaponSlot));
}

void HeroMenuLayer::expand() {
    // Over an open hero window the cover does the darkening and catches taps beside the menu.
    // Otherwise the shade darkens the scene, as `setExpanded` arranges.
    if (isHeroWindowOpen()) addCover();
    setExpanded(true);
    Node& tray = get("Image_0");
    tray.setScale({kRestScale, 0.2f});
    tray.run(act::sequence(
        {act::scaleTo(0.1f, kRestScale), act::scaleTo(0.15f, {kRestScale, 0.56f}), act::scaleTo(0.1f, kRestScale)}));
    float seconds = 0;
    for (const Entry& entry : kEntries) {
        // Each button takes longer than the one before: 0.05 s to grow and 0.05 s to settle for
        // the first, 0.2 s and 0.2 s for the fourth, so the row comes to rest in turn within 0.4
        // s.
        seconds += 0.05f;
        get(entry.button).run(act::sequence({act::scaleTo(seconds, 0.55f), act::scaleTo(seconds, kRestScale)}));
    }
    advanceTutorialFrom({OpenMenuForMissions, OpenMenuForHero});
    updatePointer();
}

void HeroMenuLayer::setExpanded(bool expanded) {
    expanded_ = expanded;
    show(kExpand, !expanded);
    show(kCollapse, expanded);
    show("Image_0", expanded);
    for (const Entry& entry : kEntries) show(entry.button, expanded);
    get(expanded ? kCollapse : kExpand)
        .run(act::sequence({act::scaleTo(0.15f, 0.62f), act::scaleTo(0.1f, kRestScale)}));
    // A quick fold and unfold would otherwise leave two fades working on the same opacity.
    shade_.stopActions();
    shade_.run(act::fadeTo(kShadeSeconds, expanded && !isHeroWindowOpen() ? kOpaque : 0));
}

void HeroMenuLayer::addCover() {
    Widget& cover = gameUI().open(UiTag::HeroMenuCover, loadLayout("u12_1.json")).get<Widget>("Button_0");
    cover.setOpacity(0);
    cover.run(act::fadeTo(kShadeSeconds, 200));
    // While the tutorial wants a certain button, a tap on the cover must not fold the menu and
    // hide it.
    bindButton(cover, [this] { buttonOCurl(); }, {.when = [] { return tutorialButton().empty(); }, .animated = false});
}

void HeroMenuLayer::choose(UiTag window) {
    hostBridge().showAD();
    // The other hero windows make way first; the chosen one is spared in case it is open already.
    for (UiTag other : kHeroWindows) {
        if (other != window) closeWindow(other);
    }
    // Must come before `buttonOCurl` below, which sets a step still at `OpenHeroPanel` back to
    // `OpenMenuForHero`.
    advanceTutorialFrom({OpenHeroPanel});
    // At this step `admits` lets only the missions button through, so `window` is the missions
    // here. The next lesson is saved before the window opens.
    if (tutorialAt(OpenMissions)) {
        global().playedHero = HeroId::Warrior;
        saveTutorialStep(OpenMenuForHero);
    }
    openWindow(window);
    buttonOCurl();
    updatePointer();
}

void HeroMenuLayer::upDataRedDot() {
    show("image_0", getIsDisPlayRedDot(RedDot::HeroMenu));
    show("image_1", getIsDisPlayRedDot(RedDot::HeroPanel));
    show("image_3", getIsDisPlayRedDot(RedDot::Blend));
    show("image_4", getIsDisPlayRedDot(RedDot::Mission));
}

void HeroMenuLayer::updatePointer() {
    // The missions are left in peace: the hand comes back to the menu once they are closed.
    const bool waiting = tutorialButton().empty() || away_ || (!expanded_ && isHeroWindowOpen());
    // The name is looked up only when not waiting, because `tutorialButton` may be empty and would
    // then name no widget.
    TutorialPointer::keepOn(*this, waiting ? nullptr : &get(tutorialButton()));
}

}  // namespace velmora
