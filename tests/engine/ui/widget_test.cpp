/*
 * Shows one JSON layout in a test host, drives it with taps, drags and typing, and checks what the
 * widgets report. The fixture loads the layout anew for each test, and record() notes in phases
 * how touches on a chosen widget begin and end, leaving out the moves between. The last test feeds
 * the loader broken layouts instead and looks for the logged errors.
 */
#include <gmock/gmock.h>

#include "engine/scene/sprite.h"
#include "engine/ui/layout.h"
#include "support/errors.h"
#include "support/folders.h"
#include "support/test_host.h"

namespace velmora {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

constexpr std::string_view kLayout = R"({"type": "panel", "size": [800, 480], "children": [
  {"type": "button", "name": "under", "position": [100, 100], "size": [100, 100]},
  {"type": "panel", "name": "group", "children": [
    {"type": "button", "name": "over", "tag": 4, "position": [100, 100], "size": [100, 100], "opacity": 0}]},
  {"type": "list", "name": "list", "position": [200, 100], "size": [100, 100], "margin": 10, "bounce": true},
  {"type": "pages", "name": "pages", "position": [400, 100], "size": [200, 100], "children": [
    {"type": "panel"}, {"type": "panel"}]},
  {"type": "field", "name": "field", "position": [400, 400], "size": [200, 40], "maxLength": 3}]})";

class WidgetTest : public testing::Test {
protected:
    static Ref<Widget> load() {
        writeAsset("sample.json", kLayout);
        return loadLayout("sample.json");
    }

    void record(Widget& widget) {
        widget.onTouch([this](Widget&, TouchPhase phase) {
            if (phase != Moved) phases.push_back(phase);
        });
    }

    TestHost host;
    // Built with host, so host must stay declared above it.
    Widget& root = host.show(load());
    std::vector<TouchPhase> phases;
};

TEST_F(WidgetTest, ATouchableWidgetSwallowsUnlessItIsHidden) {
    record(root.get<Button>("under"));
    root.add(make<ColorLayer>());
    // "over" lies on the same spot as "under" and takes this tap, so opacity 0 does not count as
    // hidden. The ColorLayer on top lets the later tap through.
    host.tap(Vec2{100, 100});
    EXPECT_TRUE(phases.empty());
    root.get("group").setVisible(false);
    host.tap(Vec2{100, 100});
    EXPECT_THAT(phases, ElementsAre(Began, Ended));
}

TEST_F(WidgetTest, AReleaseOutsideCancelsAndHandlersSurviveRemoval) {
    // This reference keeps the button alive while it has no parent.
    const Ref<Button> button = &root.get<Button>("over");
    record(*button);
    button->removeFromParent();
    host.step();
    root.add(button);
    host.drag({100, 100}, {100, 300});
    EXPECT_THAT(phases, ElementsAre(Began, Cancelled));
}

TEST_F(WidgetTest, AListLinesUpClonesReportsTheSelectionAndTakesOverADrag) {
    auto& list = root.get<ListView>("list");
    const auto model = make<Panel>(Size{100, 40});
    Button& button = model->add(make<Button>(), 0, 9);
    button.setName("cell");
    button.setSize({100, 40});
    button.setPosition({50, 20});
    list.setItemModel(model);
    list.removeAllChildren();
    for (int row = 0; row < 5; ++row) list.addFromModel().setTag(row);
    // Rows fill down from the list's top edge at y 200, so row 1 starts at 200 - 40 - 10 - 40 =
    // 110. Row 2 spans 60 to 100, just below the list.
    EXPECT_EQ(list.child(1)->worldBox(), (Rect{200, 110, 100, 40}));
    EXPECT_EQ(list.child(1)->child(9)->name(), "cell");

    record(list.child(2)->get<Button>("cell"));
    host.tap(Vec2{250, 80});
    EXPECT_TRUE(phases.empty()) << "that row is cut off";

    record(list.child(1)->get<Button>("cell"));
    host.press({250, 130});
    host.step();
    EXPECT_EQ(list.selectedIndex(), 1);
    // The list takes the touch over, so the button sees Cancelled and not Ended. The pull of 340
    // exceeds the scroll range: five rows of 40 and four gaps of 10 make 240, less the 100 in view
    // is 140.
    host.move({250, 470});
    host.release();
    host.wait(2);
    EXPECT_THAT(phases, ElementsAre(Began, Cancelled));
    EXPECT_EQ(list.offset(), 140) << "it springs back to its end";
}

TEST_F(WidgetTest, APageTurnIsReportedOnceItSettles) {
    std::vector<int> turns;
    root.get<PageView>("pages").onTurn([&](int page) { turns.push_back(page); });
    host.drag({580, 150}, {480, 150});
    EXPECT_TRUE(turns.empty());
    host.wait(1);
    EXPECT_THAT(turns, ElementsAre(1));
}

TEST_F(WidgetTest, AFieldCountsAndErasesWholeCharacters) {
    // The field has not been tapped yet, so this text must not reach it.
    host.type("没点");
    host.tap("field");
    // A maxLength of 3 keeps 星a砂, which is seven bytes in UTF-8. Backspace then takes all three
    // bytes of 砂.
    host.type("星a砂物语");
    host.pressKey(Key::Backspace);
    EXPECT_EQ(root.get<Label>("field").text(), "星a");
}

TEST_F(WidgetTest, NamesWhatIsMissingOrMalformed) {
    root.get<Label>("Over").setText("goes nowhere");
    EXPECT_TRUE(loggedError("Over"));
    for (const std::string_view text : {
             "{",
             "7",
             R"({"type": "node"})",
             R"({"type": "slider"})",
             R"({"type": "panel", "size": [1]})",
             R"({"type": "panel", "children": [{"type": "text", "fontSize": -3}]})",
             R"({"type": "panel", "fill": "red"})",
             R"({"type": "digits", "first": ""})",
         }) {
        writeAsset("broken.json", text);
        // A failed load still returns a widget, an empty one. One bad child empties the whole
        // panel.
        EXPECT_TRUE(loadLayout("broken.json")->children().empty());
        EXPECT_TRUE(loggedError("broken.json")) << text;
    }
}

}  // namespace
}  // namespace velmora
