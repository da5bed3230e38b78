/*
 * Pins down the order and lifetime rules of the scene graph: removal inside callbacks, child
 * order, timers, actions, scene changes and touches. Each test hangs nodes below root, a layer
 * shown by the fixture's TestHost, and moves time on with host.step, at sixty steps a second.
 * Pressed, moved and released touches are followed by a step before their effect is read.
 * TouchTest adds a shared log of what its listeners heard.
 */
#include <gmock/gmock.h>

#include "engine/scene/director.h"
#include "engine/skeleton/armature.h"
#include "engine/ui/widget.h"
#include "support/folders.h"
#include "support/test_host.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using Callback = std::function<void()>;

/// A node whose hooks are set from outside.
struct Hooked : Layer {
    // Calls the hook without a check, and an empty std::function throws, so onUpdate has to be set
    // before updating is switched on.
    void update(float) override { onUpdate(); }
    void onEnterTransitionDidFinish() override { arrived = true; }

    Callback onUpdate;
    bool arrived = false;
};

class SceneTest : public testing::Test {
protected:
    // Must stay above root, whose initialiser uses it.
    TestHost host;
    Layer& root = host.show(make<Layer>());
};

TEST_F(SceneTest, ACallbackOfAnyKindMayRemoveItsNodeAndThatNodesAncestors) {
    // Both events lie on frame 1, so the second is already due when the first one removes the
    // node.
    writeAsset("rig.ExportJson",
               R"({"bones": [], "movements": [{"name": "m", "frames": 2, "events": [[1, "e"], [1, "f"]]}]})");
    using Arm = std::function<void(Hooked&, const Callback&)>;
    const auto armature = [](Hooked& node) -> Armature& { return node.add(make<Armature>("rig", "m")); };
    const std::pair<const char*, Arm> kinds[] = {
        {"action",
         [](Hooked& node, const Callback& f) {
             // The second call would follow straight after the first if the action outlived its
             // node.
             node.run(act::forever(act::sequence({act::call(f), act::call(f)})));
         }},
        {"timer", [](Hooked& node, const Callback& f) { node.every("t", 0, [f](float) { f(); }); }},
        {"update", [](Hooked& node, const Callback& f) { node.onUpdate = f, node.setUpdating(true); }},
        {"frame event", [&](Hooked& node, const Callback& f) { armature(node).onFrameEvent([f](auto&) { f(); }); }},
        {"movement", [&](Hooked& node, const Callback& f) { armature(node).onMovement([f](auto, auto&) { f(); }); }},
        {"key", [](Hooked& node, const Callback& f) { node.listenForKeys([f](Key) { f(); }); }},
        {"listener",
         [](Hooked& node, const Callback& f) {
             // Returning true claims the touch, which would normally bring ended as well and so a
             // second call.
             node.listen({.began = [f](Touch&) { return f(), true; }, .ended = [f](Touch&) { f(); }, .priority = -1});
         }},
        {"widget", [](Hooked& node, const Callback& f) {
             Panel& panel = node.add(make<Panel>(node.size()));
             panel.setTouchable(true);
             panel.onTouch([f](Widget&, TouchPhase) { f(); });
         }}};

    // Taken after the table is built, so that whatever the table itself holds is not counted as a
    // leak.
    const std::size_t before = liveObjectCount();
    for (const auto& [kind, arm] : kinds) {
        // The plain node in between is the ancestor that goes away together with the hooked one.
        Hooked& node = root.add(make<Node>()).add(make<Hooked>());
        const Weak<Hooked> weak = &node;
        int calls = 0;
        arm(node, [&] {
            ++calls;
            // Drops the whole branch while one of its callbacks is still running. The next line
            // then uses the node, so whoever makes the call has to keep it alive until the
            // callback returns.
            root.removeAllChildren();
            node.setName("still usable");
        });
        // All kinds get the same tap, key and steps, and just the armed one answers. Three steps
        // leave time for a wrong second call.
        host.tap(Vec2{50, 50});
        host.pressKey(Key::Back);
        host.step(3);
        EXPECT_EQ(calls, 1) << kind;
        EXPECT_FALSE(weak) << kind;
        // Back to the starting count: neither the node nor an armature below it is left over.
        EXPECT_EQ(liveObjectCount(), before) << kind;
    }
}

TEST_F(SceneTest, ChildrenKeepZThenInsertionOrderAndTagsMayRepeat) {
    Node& first = root.add(make<Node>(), 1, 7);
    Node& second = root.add(make<Node>(), 1, 7);
    Node& behind = root.add(make<Node>(), -1);
    // Going to 5 and back to 1 must not move the node behind second, which has the same z: the
    // original insertion order decides.
    first.setZ(5);
    first.setZ(1);
    EXPECT_THAT(root.children(), ElementsAre(&behind, &first, &second));
    EXPECT_EQ(root.child(7), &first);
    // Removes just the first of the two nodes tagged 7. Tag 99 matches nothing, which is not an
    // error.
    root.removeChild(7);
    root.removeChild(99);
    EXPECT_EQ(root.child(7), &second);
}

TEST_F(SceneTest, ATimerSetAgainKeepsItsElapsedTime) {
    std::vector<float> fired;
    const auto setAgain = [&](float interval) { root.every("slow", interval, [&](float dt) { fired.push_back(dt); }); };
    setAgain(2);
    // Replaces the slow timer every tenth of a second. If that reset its elapsed time, it would
    // never reach one second. It keeps counting instead, and fires at steps 60 and 120 with a full
    // second each time.
    root.every("tick", 0.1f, [&](float) { setAgain(1); });
    host.step(59);
    EXPECT_TRUE(fired.empty());
    host.step(61);
    EXPECT_THAT(fired, ElementsAre(1.0f, 1.0f));
}

TEST_F(SceneTest, AOneShotMaySetItselfAgainAndATimerMayStopItself) {
    int shots = 0;
    int ticks = 0;
    // Refers to itself, so it has to outlive the steps below. It sets a timer under the name of
    // the one that is just firing.
    const Callback shoot = [&] {
        if (++shots < 3) root.after("shot", 0.1f, shoot);
    };
    root.after("shot", 0.1f, shoot);
    root.every("tick", 0.1f, [&](float) {
        if (++ticks == 2) root.stopTimer("tick");
    });
    // 17 steps are 0.28 seconds: the shots at 0.1 and 0.2 are out, and the third is due at 0.3.
    host.step(17);
    EXPECT_EQ(shots, 2);
    host.step(60);
    EXPECT_EQ(shots, 3);
    EXPECT_EQ(ticks, 2);
}

TEST_F(SceneTest, MovesAddUpAndAToActionSamplesItsStartLate) {
    const auto node = make<Node>();
    // The two moves run side by side and their offsets add up.
    node->run(act::moveBy(1, {60, 0}));
    node->run(act::bezierBy(1, {0, 90}, {0, 90}, {0, 30}));
    node->run(act::sequence({act::delay(1), act::scaleTo(1, 4)}));
    host.step(30);
    EXPECT_EQ(node->position(), Vec2{}) << "actions wait for the node to enter";

    root.add(node);
    host.step(30);
    // Half a second into the moves. The jump survives because they add to the position and do not
    // set it, so x ends at 60 + 1000.
    node->moveBy({1000, 0});
    node->setScale(2);
    host.step(60);
    EXPECT_NEAR(node->x(), 1060, 0.01);
    EXPECT_NEAR(node->y(), 30, 0.01);
    // The scaling begins after its one second delay and starts from the 2 set meanwhile. Halfway
    // to 4 that gives 3; a start sampled at run would give 2.5.
    EXPECT_NEAR(node->scale().x, 3, 0.01);
}

TEST_F(SceneTest, SuspendingANodeDoesNotHoldItsChildren) {
    Node& child = root.add(make<Node>());
    root.run(act::moveBy(0.1f, {6, 0}));
    child.run(act::moveBy(0.1f, {6, 0}));
    root.setSuspended(true);
    // Six steps are the whole 0.1 seconds, so the child arrives while the root has not moved.
    // After the release the root still has its full way to go.
    host.step(6);
    EXPECT_EQ(root.x(), 0);
    EXPECT_EQ(child.x(), 6);
    root.setSuspended(false);
    host.step(6);
    EXPECT_EQ(root.x(), 6);
}

TEST_F(SceneTest, TheOutgoingSceneFreezesAndEvenAnInstantFadeFinishes) {
    for (const float seconds : {0.5f, 0.0f}) {
        int calls = 0;
        // Weak, so that the test itself does not keep the outgoing scene alive.
        const Weak<Scene> old = director().scene();
        old->every("t", 0, [&](float) { ++calls; });
        old->listen({.began = [&](Touch&) { return ++calls > 0; }});
        const auto next = make<Scene>();
        // Two levels down, so the hook has to reach descendants and not just the new scene.
        const Hooked& deep = next->add(make<Node>()).add(make<Hooked>());
        director().replaceScene(next, seconds);
        host.tap(Vec2{10, 10});
        // Without a fade the new scene has arrived by the end of the tap; with half a second it
        // arrives after the wait.
        EXPECT_EQ(deep.arrived, seconds == 0);
        host.wait(seconds);
        EXPECT_TRUE(deep.arrived);
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(old);
    }
}

class TouchTest : public SceneTest {
protected:
    // Builds a listener that logs its name when a touch begins and the name after a slash when it
    // ends. It claims each touch, and with stops set it also keeps the touch from later listeners.
    // The lambdas copy the name, since they outlive this call.
    TouchListener recorder(std::string name, int priority = 0, bool stops = false) {
        return {.began =
                    [=, this](Touch& touch) {
                        heard.push_back(name);
                        if (stops) touch.stopPropagation();
                        return true;
                    },
                .ended = [=, this](Touch&) { heard.push_back("/" + name); },
                .priority = priority};
    }

    std::vector<std::string> heard;
};

TEST_F(TouchTest, FixedPrioritiesComeFirstThenTheGraphFromTheTopThenTheScene) {
    director().scene()->listen(recorder("scene"));
    director().scene()->add(make<Node>(), -1).listen(recorder("bottom"));
    root.listen(recorder("parent"));
    root.add(make<Node>(), 2).listen(recorder("top"));
    root.add(make<Node>(), 1).listen(recorder("middle"));
    root.add(make<Node>(), -1).listen(recorder("behind"));
    root.add(make<Node>(), -2).listen(recorder("fixed", -128));
    host.press({10, 10});
    host.step();
    // The fixed listener leads although its node has the lowest z. A parent comes after its
    // children of positive z and before those of negative z, and the same rule puts bottom, a
    // negative child of the scene, behind root's whole branch.
    EXPECT_THAT(heard, ElementsAre("fixed", "top", "middle", "parent", "behind", "bottom", "scene"));
}

TEST_F(TouchTest, StoppingHidesTheTouchFromThoseBehindAndALateListenerMissesIt) {
    root.listen(recorder("behind"));
    root.add(make<Node>()).listen(recorder("front", 0, true));
    host.press({10, 10});
    host.step();
    // Priority -1 would put it first, but it joined after the touch began and so does not hear the
    // end.
    root.listen(recorder("late", -1));
    host.release();
    host.step();
    EXPECT_THAT(heard, ElementsAre("front", "/front"));
}

TEST_F(TouchTest, FingersAreNumberedFromZeroAndMotionIsMerged) {
    std::vector<std::pair<int, float>> moves;
    root.listen({.began = [](Touch&) { return true; },
                 .moved = [&](Touch& touch) { moves.emplace_back(touch.id, touch.position.x - touch.previous.x); }});
    host.press({10, 10}, 5);
    host.press({100, 10}, 3);
    for (const float x : {20.0f, 30.0f, 40.0f}) host.move({x, 10}, 5);
    host.move({90, 10}, 3);
    host.step();
    // Fingers 5 and 3 become 0 and 1 in the order they were pressed. Three moves within one step
    // arrive as a single one from 10 to 40.
    EXPECT_THAT(moves, ElementsAre(std::pair(0, 30.0f), std::pair(1, -10.0f)));
}

}  // namespace
}  // namespace velmora
