/*
 * Tests the step pacer with plain arithmetic and the window loop end to end on a virtual display.
 * Greeter is both the application and the receiver of keys: its launch builds a scene whose timers
 * start the input and finally ask the director to quit. Only when run returns does the test read
 * the pictures, keys and music flag that Greeter has gathered.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/gfx/screen.h"
#include "engine/host/step_pacer.h"
#include "engine/host/window_loop.h"
#include "engine/scene/director.h"
#include "engine/ui/text.h"
#include "support/pictures.h"
#include "support/process.h"
#include "support/sound.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

TEST(StepPacer, GivesSixtyStepsASecondOnAnyDisplayAndDropsAStall) {
    for (const int hertz : {24, 60, 75, 144}) {
        StepPacer pacer;
        int steps = 0;
        for (int frame = 0; frame < hertz * 10; ++frame) steps += pacer.stepsAfter(StepPacer::Duration(1s) / hertz);
        // Ten seconds hold 600 steps at each rate, so 24 hertz averages 2.5 steps a frame and 144
        // less than half a step. One step of rounding is allowed.
        EXPECT_NEAR(steps, 600, 1) << hertz;
    }
    StepPacer pacer;
    // Frames swing 2 ms to either side of a sixtieth of a second, and each must still give exactly
    // one step, not none and then two.
    for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(pacer.stepsAfter(frame % 2 ? 18667us : 14667us), 1);
    // Five seconds would be 300 steps; all but one are dropped, so the game does not race to catch
    // up.
    EXPECT_EQ(pacer.stepsAfter(5s), 1);
}

/// A character that turns into another when it is clicked, to music. The Back key quits once the music is heard.
class Greeter : public Application, public KeyControls {
public:
    explicit Greeter(Screen& screen) : screen_(screen) {}

    bool launch(Size) override {
        audio::playMusic("01.mp3");
        const auto scene = make<Scene>();
        Text& text = scene->add(make<Text>("一", TextStyle{.fontSize = 60}));
        text.setPosition({700, 400});
        text.setTouchable(true);
        // One picture is taken on each side of the change, within the same callback.
        text.onTap([this, &text] {
            pictures.push_back(capture());
            text.setText("三");
            pictures.push_back(capture());
        });
        scene->listenForKeys([this, &scene = *scene](Key) {
            // A key merely starts the polling, and the quit waits until the device reports music.
            scene.every("listen", 0.05f, [this](float) {
                heardMusic = playingOnTheDevice().music;
                if (heardMusic) director().requestQuit();
            });
        });
        // The window is narrower than the design, which leaves bars of 120 pixels above and below.
        scene->after("act", 0.1f, [this] { user_.emplace("xdotool mousemove 940 240 click 1 key j Escape"); });
        // Ends the loop if the click or the key gets lost, so that the test fails on its checks
        // and does not hang.
        scene->after("give up", 30, [] { director().requestQuit(); });
        director().replaceScene(scene);
        return true;
    }
    void enterBackground() override {}
    void enterForeground() override {}
    void setKey(std::string_view name, bool down) override { keys += std::string(name) + (down ? "+" : "-"); }

    std::vector<Bitmap> pictures;
    std::string keys;
    bool heardMusic = false;

private:
    // Draws the scene before reading it back, so a change made a moment ago is already in the
    // picture.
    Bitmap capture() {
        screen_.draw(windowSize(), [](Painter& painter) { director().draw(painter); });
        return screen_.capture();
    }

    Screen& screen_;
    // Held as a member so that the process object outlives the timer callback that creates it.
    std::optional<Process> user_;
};

// Counts the places down column x where white begins below another colour. It starts at 1 because
// each pixel is compared with the one above.
int strokesAcross(const Bitmap& picture, int x) {
    int strokes = 0;
    for (int y = 1; y < picture.size.height; ++y) {
        strokes += picture.at(x, y).color == kWhite && picture.at(x, y - 1).color != kWhite;
    }
    return strokes;
}

TEST(Window, TakesARealClickAndKeysAndShowsChineseAndOpensTheSoundOnItsOwn) {
    const VirtualDisplay display;
    // Has to be set before sound is opened, since SDL reads it when it chooses an audio driver.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const auto screen = Screen::open(Screen::Mode::Window, {800, 720});
    ASSERT_TRUE(screen);
    Greeter greeter(*screen);
    ASSERT_TRUE(WindowLoop(*screen, greeter, &greeter).run());

    // Stops the test here if a picture is lacking, as the next lines index both.
    ASSERT_EQ(greeter.pictures.size(), 2u);
    EXPECT_EQ(strokesAcross(greeter.pictures[0], 700), 1);
    EXPECT_EQ(strokesAcross(greeter.pictures[1], 700), 3);
    EXPECT_EQ(greeter.keys, "J+J-");
    EXPECT_TRUE(greeter.heardMusic);
}

}  // namespace
}  // namespace velmora
