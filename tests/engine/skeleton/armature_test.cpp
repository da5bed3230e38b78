/*
 * Tests how an armature plays movements, sends events and reports the boxes of its bones. The
 * fixture writes one small rig, shows it and logs movement and frame events into a single list, so
 * their order relative to each other can be checked. A test may also name a trigger, whose arrival
 * runs a reaction from inside the callback.
 */
#include "engine/skeleton/armature.h"

#include <gmock/gmock.h>

#include "support/errors.h"
#include "support/folders.h"
#include "support/test_host.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Swing moves the body 10 points a frame and has events on its first and last frames and two on
// frame 2. The hit bone has image -1, except during frame 2 of swing.
constexpr std::string_view kRig = R"({
  "bones": [{"name": "body", "x": 10},
            {"name": "block", "parent": "body", "box": [-5, 0, 10, 20]},
            {"name": "hit", "parent": "body", "box": [0, 0, 30, 10], "image": -1}],
  "movements": [
    {"name": "swing", "frames": 4, "events": [[0, "first"], [2, "a"], [2, "b"], [4, "last"]],
     "tracks": {"body": {"x": [[0, 0], [4, 40]]}, "hit": {"image": [[0, -1], [2, 0], [3, -1]]}}},
    {"name": "idle", "frames": 2, "loop": true, "events": [[1, "tick"]]}]})";

class ArmatureTest : public testing::Test {
protected:
    ArmatureTest() {
        writeAsset("rig.ExportJson", kRig);
        armature = &host.show(make<Armature>("rig"));
        armature->onMovement([this](MovementEvent event, const std::string&) {
            // Turns the event's number into a word, so the array has to follow the order of
            // MovementEvent.
            hear(std::array{"start", "complete", "loop"}[static_cast<int>(event)]);
        });
        armature->onFrameEvent([this](const std::string& event) { hear(event); });
    }

    // Logs before reacting, so the trigger itself is in the list even if the reaction starts
    // another movement. The empty default trigger matches no event of the rig.
    void hear(const std::string& what) {
        heard.push_back(what);
        if (what == trigger) reaction();
    }

    TestHost host;
    Armature* armature = nullptr;
    std::vector<std::string> heard;
    std::string trigger;
    std::function<void()> reaction;
};

TEST_F(ArmatureTest, SendsEachEventOnceInOrderAndHoldsTheLastFrame) {
    armature->play("swing");
    // Play sends nothing by itself; start arrives with the first step.
    EXPECT_TRUE(heard.empty());
    host.step(4);
    EXPECT_THAT(heard, ElementsAre("start", "first", "a", "b", "last", "complete"));
    // Resuming a finished movement must neither replay it nor complete it twice.
    armature->pause();
    armature->resume();
    host.step(10);
    EXPECT_EQ(heard.size(), 6u);
    // The body's last key is 40 and the box begins at -5, which makes 35. The key replaces the
    // body's resting x of 10 and is not added to it.
    EXPECT_EQ(armature->boneBox("block").x, 35);
}

TEST_F(ArmatureTest, LoopsUnlessOverridden) {
    armature->play("idle");
    host.step(4);
    // The exchange also empties the log for the second half. Two frames a round make two loops in
    // four steps.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("start", "tick", "loop", "tick", "loop"));
    armature->play("idle", Looping::Never);
    host.step(4);
    EXPECT_THAT(heard, ElementsAre("start", "tick", "complete"));
}

TEST_F(ArmatureTest, AMovementReplacedInACallbackSendsNothingMore) {
    trigger = "a";
    reaction = [this] { armature->play("idle"); };
    armature->play("swing");
    host.step(2);
    // Event b lies on the same frame as a and was still due, but it belongs to the replaced
    // movement. Idle's own start waits for the next step.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("start", "first", "a"));
    host.step();
    EXPECT_THAT(heard, ElementsAre("start", "tick"));
}

TEST_F(ArmatureTest, APauseInsideAnEventLosesNothing) {
    // Pauses twice although one resume follows, so pauses must not be counted.
    reaction = [this] { armature->pause(), armature->pause(); };
    // After a, event b is still due on the same frame; after last, complete is. Both have to wait
    // for the resume and then arrive once.
    for (const char* event : {"a", "last"}) {
        heard.clear();
        trigger = event;
        armature->play("swing");
        host.step(10);
        EXPECT_EQ(heard.back(), event);
        armature->resume();
        host.step(10);
        EXPECT_THAT(heard, ElementsAre("start", "first", "a", "b", "last", "complete"));
    }
}

TEST_F(ArmatureTest, BoxesFollowThePoseAndIgnoreTheArmaturesScale) {
    armature->setScale({-2, 2});
    // At rest the body is at 10 and the box begins at -5, giving 5. The mirrored double scale
    // leaves no trace.
    EXPECT_EQ(armature->boneBox("block"), (Rect{5, 0, 10, 20}));
    EXPECT_TRUE(armature->boneBox("hit").empty());

    Rect hit;
    trigger = "a";
    // Read inside the event on frame 2, where the body is at 20 and the hit bone shows image 0.
    // One step later the image is -1 again and the box is empty.
    reaction = [&] { hit = armature->boneBox("hit"); };
    armature->play("swing");
    host.step(3);
    EXPECT_EQ(hit, (Rect{20, 0, 30, 10}));
    EXPECT_TRUE(armature->boneBox("hit").empty());
}

TEST_F(ArmatureTest, NamesWhatIsMissingOrMalformed) {
    armature->play("dance");
    EXPECT_TRUE(loggedError("dance"));
    EXPECT_TRUE(armature->boneBox("tail").empty());
    EXPECT_TRUE(loggedError("tail"));

    int number = 0;
    // Among these are a bone that is its own parent, a box of two numbers, a movement without
    // frames, an event on frame 3 of 2 and a track without keys.
    for (const std::string_view text : {
             "",
             "[]",
             R"({"bones": [{}], "movements": []})",
             R"({"bones": [{"name": "a", "parent": "a"}], "movements": []})",
             R"({"bones": [{"name": "a", "box": [1, 2]}], "movements": []})",
             R"({"bones": [], "movements": [{"name": "m", "frames": 0}]})",
             R"({"bones": [], "movements": [{"name": "m", "frames": 2, "events": [[3, "late"]]}]})",
             R"({"bones": [{"name": "a"}], "movements": [{"name": "m", "frames": 2, "tracks": {"a": {"x": []}}}]})",
         }) {
        // A new name for each text, so an error logged for an earlier one cannot pass for this
        // one.
        const std::string name = "broken" + std::to_string(++number);
        writeAsset(name + ".ExportJson", text);
        EXPECT_TRUE(make<Armature>(name)->localBox().empty());
        EXPECT_TRUE(loggedError(name + ".ExportJson")) << text;
    }
}

}  // namespace
}  // namespace velmora
