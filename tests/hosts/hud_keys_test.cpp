/*
 * Checks how held and tapped keys become touches on a HUD's buttons. Each test sends key changes
 * through after(), which runs three steps and returns the touches noted meanwhile; keys.update()
 * runs before every step. A key stays down from one call of after() to the next until a change
 * lets it go.
 */
#include "hosts/desktop/hud_keys.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <utility>

#include "engine/ui/widget.h"
#include "support/test_host.h"

namespace velmora {
namespace {

/// A bare HUD that notes each touch that begins (+) or ends (-).
class DesktopKeys : public testing::Test {
protected:
    DesktopKeys() {
        host.beforeEachStep([this] { keys.update(); });
        showHud({"Button_8", "Button_9", "Button_10", "Button_6"});
    }

    void showHud(std::initializer_list<std::string> buttons) {
        hud = make<Layer>();
        Node& layout = hud->add(make<Panel>(), 0, 6000);
        float x = 0;
        for (const std::string& name : buttons) layout.add(button(name, {x += 100, 20}));
        host.show(hud);
    }

    Ref<Widget> button(const std::string& name, Vec2 position, Size size = {60, 60}) {
        const auto widget = make<Panel>(size);
        widget->setName(name);
        widget->setPosition(position);
        widget->setTouchable(true);
        widget->onTouch([this](Widget& touched, TouchPhase phase) {
            touches += touched.name() + (phase == TouchPhase::Began ? "+ " : "- ");
        });
        return widget;
    }

    /// What the HUD feels after keys go down ("+A") and up ("-A") between two steps.
    std::string after(std::initializer_list<std::string_view> changes) {
        for (const std::string_view change : changes) keys.setKey(change.substr(1), change[0] == '+');
        host.step(3);
        return std::exchange(touches, {});
    }

    // touches and keys stand above host so that they outlive it, since the host's step callback
    // and the widgets' handlers use them.
    std::string touches;
    HudKeys keys;
    TestHost host;
    Ref<Layer> hud;
};

TEST_F(DesktopKeys, HoldSeveralButtonsAndTheLatestDirectionWins) {
    EXPECT_EQ(after({"+A", "+J"}), "Button_8+ Button_10+ ");
    EXPECT_EQ(after({"+Right"}), "Button_8- Button_9+ ");
    EXPECT_EQ(after({"-Right"}), "Button_9- Button_8+ ");
    EXPECT_EQ(after({"+U", "-U"}), "Button_6+ Button_6- ");
    EXPECT_EQ(after({"-A", "-J", "+Q"}), "Button_8- Button_10- ");
}

TEST_F(DesktopKeys, TapTwiceBetweenTwoStepsAndTheButtonFeelsTwoTaps) {
    // The key ends up where it began, so reading just its last state would miss both taps.
    EXPECT_EQ(after({"+D", "-D", "+D", "-D"}), "Button_9+ Button_9- Button_9+ Button_9- ");
    EXPECT_EQ(after({"+A", "+U", "-U", "+U", "-U"}), "Button_8+ Button_6+ Button_6- Button_6+ Button_6- ");
}

TEST_F(DesktopKeys, AHeldDirectionCarriesIntoTheNextRoomButAnExitIsTakenOnce) {
    // W finds nothing to press yet. Being still held, it takes the exit as soon as one is added.
    EXPECT_EQ(after({"+D", "+W"}), "Button_9+ ");
    hud->add(button("exit", {400, 200}), 0, 301);
    EXPECT_EQ(after({}), "exit+ ");
    showHud({"Button_8", "Button_9"});
    hud->add(button("exit", {400, 200}), 0, 301);
    // D and W are both still held, but only D presses again. Otherwise one long press of W would
    // run through room after room.
    EXPECT_EQ(after({}), "Button_9+ ");
}

TEST_F(DesktopKeys, NeverPressAWindowThatLiesOverTheHud) {
    // This window bears a HUD button's name, so a search by name alone could press it.
    hud->add(button("Button_6", {}, windowSize()), 1);
    EXPECT_EQ(after({"+U", "+J", "-U", "-J"}), "");
}

TEST_F(DesktopKeys, InPadModeAreTheFirstFingerOnThePad) {
    showHud({"Button_6"});
    // Only touches that begin are noted. Each change begins a new one with id 0, so a single
    // finger is lifted and set down elsewhere; letting J go returns it to A's place.
    hud->listen({.began = [this](Touch& touch) {
        touches += fmt::format("{} at {} ", touch.id, touch.position.x);
        return true;
    }});
    EXPECT_EQ(after({"+A"}), "0 at 75 ");
    EXPECT_EQ(after({"+J"}), "0 at 420 ");
    EXPECT_EQ(after({"-J"}), "0 at 75 ");
}

}  // namespace
}  // namespace velmora
