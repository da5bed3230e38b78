/*
 * Drives windows, dialogs, tips and pointers through a TestHost, which shows a node, sends touches
 * by button name or position and lets a chosen time pass. The tests check what a player would
 * notice: how often a button acts, which sounds play, and what stays on the screen after an
 * animation. Animations advance with the host's steps, so an expectation about size or removal
 * holds for the waits that precede it, and changing one wait shifts the ones after it.
 */
#include "data/ui/window.h"

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "data/global.h"
#include "data/services.h"
#include "data/startup.h"
#include "data/ui/common_use_action.h"
#include "data/ui/fade_tips.h"
#include "data/ui/game_ui.h"
#include "data/ui/purchase_dialog.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/audio/audio.h"
#include "support/test_host.h"

namespace velmora {
namespace {

/// A window with one button, "button_0".
struct MessageBox : Window {
    explicit MessageBox(ButtonOptions options = {}) : Window("u100_1.json", {.dim = 150}) {
        button = &bind(
            "button_0", [this] { ++presses; }, std::move(options));
        // The layout may already scale the button, so sizes are measured against its scale at
        // rest, where sizeOfButton() gives 1.
        restingScale = button->scale().x;
    }
    bool admits(const Widget&) override { return !locked; }
    float sizeOfButton() const { return button->scale().x / restingScale; }

    Widget* button;
    float restingScale;
    int presses = 0;
    bool locked = false;
};

TEST(Window, AButtonSinksSpringsBackAndActsUnlessLocked) {
    TestHost host;
    MessageBox& box = host.show(make<MessageBox>());
    host.tap("button_0");
    EXPECT_EQ(box.presses, 1);
    EXPECT_EQ(audio::timesPlayed("80.mp3"), 1);

    host.press(TestHost::middleOf(*box.button));
    host.wait(0.3f);
    EXPECT_FLOAT_EQ(box.sizeOfButton(), 0.88f);
    // Locking while the button is held down shows that the release is what counts: the button
    // springs back, but neither the press count nor the sound count goes up.
    box.locked = true;
    host.release();
    host.wait(0.3f);
    EXPECT_FLOAT_EQ(box.sizeOfButton(), 1);
    EXPECT_EQ(box.presses, 1);
    EXPECT_EQ(audio::timesPlayed("80.mp3"), 1);
}

TEST(Window, ADelayedButtonActsOnceAndAClosingWindowNotAtAll) {
    TestHost host;
    global().setSoundState(false);
    // The box is held in a reference here, because it is still examined after closing has taken it
    // off its parent.
    const auto box = make<MessageBox>(ButtonOptions{.afterAnimation = true, .click = ClickSound::IfSoundOn});
    host.show(box);
    // Two taps before the animation ends must add up to one action, which comes during the wait
    // and not at the tap.
    host.tap("button_0");
    host.tap("button_0");
    EXPECT_EQ(box->presses, 0);
    host.wait(0.5f);
    EXPECT_EQ(box->presses, 1);
    EXPECT_EQ(audio::timesPlayed("80.mp3"), 0);

    box->popClose();
    // This tap falls into the closing animation and must be ignored, so the count stays at 1.
    host.tap("button_0");
    host.wait(0.3f);
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_EQ(box->presses, 1);
}

TEST(PurchaseDialog, IsSingleAndModalAndSellsOnlyWhatCanBePaid) {
    TestHost host;
    loadGame();
    MessageBox& below = host.show(make<MessageBox>());
    std::string events;
    const Offer offer{.icon = "u0186.png",
                      .price = 60,
                      .deliver = [&] { events += "delivered "; },
                      .onShortage = [&] { events += "short "; },
                      .onClosed = [&] { events += "closed "; }};
    PurchaseDialog::open(below, offer);
    // The second call must not stack another dialog. If it did, the single purchase below would
    // leave a child with kTag behind.
    PurchaseDialog::open(below, offer);
    // The dialog covers the window, so this tap must not reach the button below.
    host.tap("button_0");
    host.tap("Button_3");
    EXPECT_EQ(below.child(PurchaseDialog::kTag), nullptr);

    // The first purchase took 60 of 100 diamonds, and the 40 left do not cover the price again.
    // Button_3 now reports the shortage and leaves the dialog open, until Button_16 closes it.
    PurchaseDialog::open(below, offer);
    host.tap("Button_3");
    host.tap("Button_16");
    EXPECT_EQ(events, "delivered closed short closed ");
    EXPECT_EQ(gameData().getCurrentDiamond(), 40);
    EXPECT_EQ(below.presses, 0);
}

struct BannerLog : HostBridge {
    // The bridge is handed over on installation, so it writes to a string that stays with the
    // test.
    explicit BannerLog(std::string& log) : log(log) {}
    void showBanner() override { log += "shown "; }
    void closeBanner() override { log += "closed "; }
    std::string& log;
};

TEST(PurchaseDialog, TheBannerGoesWithAnyReleaseAndWithTheDialogHoweverItGoes) {
    TestHost host;
    loadGame();
    std::string log;
    install(std::make_unique<BannerLog>(log));
    const auto offer = [](int price) { return Offer{.price = price, .withBanner = true, .deliver = [] {}}; };
    // Three ways for the dialog to go: a purchase at a price of 1, the closing button, and the
    // closing of the window beneath it.
    const std::function<void(Window&)> endings[] = {
        [&](Window&) { host.tap("Button_3"); },
        [&](Window&) { host.tap("Button_16"); },
        [&](Window& below) { below.close(); },
    };
    for (const auto& end : endings) {
        Window& below = host.show(make<MessageBox>());
        PurchaseDialog::open(below, offer(1));
        end(below);
        // Taking the log out empties it, so each ending is judged on its own events.
        EXPECT_EQ(std::exchange(log, ""), "shown closed ");
    }

    Window& below = host.show(make<MessageBox>());
    // This price cannot be paid, so the dialog stays open although the banner has gone. Closing
    // the dialog afterwards must not report the banner as closed a second time.
    PurchaseDialog::open(below, offer(kMaxAmount));
    host.tap("Button_3");
    EXPECT_EQ(log, "shown closed ") << "a refused purchase";
    ASSERT_NE(below.child(PurchaseDialog::kTag), nullptr);
    host.tap("Button_16");
    EXPECT_EQ(log, "shown closed ");
}

TEST(TutorialPointer, StaysOnItsTargetAndLetsTouchesThrough) {
    TestHost host;
    MessageBox& box = host.show(make<MessageBox>());
    const TutorialPointer& pointer = TutorialPointer::show(box.layout(), *box.button, {.tip = "点这里"});
    // Rescaling after the pointer is shown moves the button, and the pointer gets one step to
    // catch up. World positions are compared, as the two have different parents.
    box.layout().setScale(0.75f);
    host.step();
    const Vec2 miss = pointer.children().back()->worldPosition() - TestHost::middleOf(*box.button);
    EXPECT_LT(miss.length(), 0.01f);
    host.tap("button_0");
    EXPECT_EQ(box.presses, 1);
}

TEST(CommonUseAction, AWindowSwellsOpenAndShrinksShutBeforeItsCallback) {
    TestHost host;
    Node& window = host.show(make<Layer>());
    int calls = 0;
    // Scale, opacity and the number of callbacks are read together, so each comparison describes
    // one moment.
    const auto look = [&] { return std::tuple(window.scale().x, window.opacity(), calls); };

    openWindowTrembleAction(window, 0.5f, [&] { ++calls; });
    // The action sets its starting look at once, before a step has passed. The opening callback
    // then comes before the window is fully opaque.
    EXPECT_EQ(look(), std::tuple(0.1f, 0, 0));
    host.wait(0.25f);
    EXPECT_FLOAT_EQ(window.scale().x, 0.5f);
    EXPECT_LT(window.opacity(), 255);
    EXPECT_EQ(calls, 1);
    host.wait(0.4f);
    EXPECT_EQ(window.opacity(), 255);

    closeWindowTrembleAction(window, 0.5f, [&] { ++calls; });
    host.wait(0.15f);
    // Half the size is reached while the callback count is still 1. The opacity is compared with
    // itself, so it is left unchecked here.
    EXPECT_EQ(look(), std::tuple(0.525f, window.opacity(), 1));
    host.wait(0.12f);
    // After 0.27 seconds the closing callback has not run yet; by 0.32 it has, and the window is
    // tiny and transparent.
    EXPECT_EQ(calls, 1);
    host.wait(0.05f);
    EXPECT_EQ(look(), std::tuple(0.005f, 0, 2));
}

TEST(GameUI, TipsAndPromptsRemoveThemselves) {
    TestHost host;
    GameUI& ui = host.show(make<GameUI>(SceneType::WorldMap));
    showTip(gameUI(), "金币不足");
    ui.prompt("+1", {100, 100});
    ui.prompt("+2", {100, 100});
    host.wait(2);
    // Of one tip and two prompts, a single node is left after two seconds, and it goes shortly
    // after.
    EXPECT_EQ(ui.children().size(), 1u);
    host.wait(0.15f);
    EXPECT_TRUE(ui.children().empty());
}

/// The rising tips that show anywhere in the subtree.
void collectShownTips(Node& node, std::vector<const Node*>& tips) {
    if (dynamic_cast<FadeTips*>(&node) && node.isShown()) tips.push_back(&node);
    for (const Ref<Node>& child : node.children()) collectShownTips(*child, tips);
}

// Tips from different layers come at once: each shows in its turn and is seen whole, those that go early (their window
// closed) let the next one through at once, and one that is still there is not repeated.
TEST(FadeTips, TipsThatMeetTakeTurnsWithoutShowingThroughEachOther) {
    TestHost host;
    GameUI& ui = host.show(make<GameUI>(SceneType::Town));
    Node& window = ui.add(make<Layer>());
    // The fifth text repeats the first while that tip is still there, so it must never show. That
    // leaves four tips to be seen.
    const std::pair<Node*, std::string_view> made[] = {{&window, "购买成功"},
                                                       {&window, "金币不足"},
                                                       {director().scene(), "存档失败"},
                                                       {&ui, "等级不足"},
                                                       {&ui, "购买成功"}};
    // These references keep the tips alive after removal, so the addresses gathered in seen stay
    // valid and cannot be reused by another tip.
    std::vector<Ref<FadeTips>> tips;
    for (const auto& [parent, text] : made) parent->add(tips.emplace_back(FadeTips::rising(text)), FadeTips::kZ);

    std::vector<const Node*> seen;
    int overlaps = 0;
    host.afterEachStep([&] {
        std::vector<const Node*> shown;
        collectShownTips(*director().scene(), shown);
        for (const Node* each : shown) {
            if (std::ranges::find(seen, each) == seen.end()) seen.push_back(each);
            for (const Node* other : shown) {
                const Rect plate = each->children().front()->worldBox();
                // The first child of a tip is taken as its plate. An overlapping pair counts
                // twice, once from each side, which does not matter as the expected total is 0.
                overlaps += each != other && !plate.intersection(other->children().front()->worldBox()).empty();
            }
        }
    });
    host.wait(1.8f);
    EXPECT_EQ(seen, (std::vector<const Node*>{tips[0].get(), tips[1].get()}));
    // Takes the second tip away while it is showing, and a single step must be enough for the
    // third to appear.
    window.removeFromParent();
    host.step();
    EXPECT_EQ(seen.size(), 3u);
    host.wait(5);
    EXPECT_EQ(seen, (std::vector<const Node*>{tips[0].get(), tips[1].get(), tips[2].get(), tips[3].get()}));
    EXPECT_EQ(overlaps, 0);
    EXPECT_TRUE(ui.children().empty() && director().scene()->children().size() == 1);
}

}  // namespace
}  // namespace velmora
