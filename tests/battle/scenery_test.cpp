/*
 * Shows a map with its parallax planes, weather and small effects in a test host, and checks them
 * by captured pixels, node positions and child counts. The helpers set the global stage and zoom
 * before they build the map, and further layers are then added to the map's parent. Time moves
 * only when the host steps or waits, so the counts belong to exact moments.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "battle/room/game_map.h"
#include "battle/scenery/area.h"
#include "battle/scenery/parallax.h"
#include "battle/scenery/particles.h"
#include "battle/scenery/scene_effects.h"
#include "battle/scenery/weather_layer.h"
#include "support/pictures.h"
#include "support/test_host.h"

namespace velmora {
namespace {

// Looks at direct children only, and counts types derived from T as well.
template <class T>
int countOf(const Node& parent) {
    return static_cast<int>(std::ranges::count_if(
        parent.children(), [](const Ref<Node>& child) { return dynamic_cast<T*>(child.get()) != nullptr; }));
}

/// Shows the area's first room alone.
GameMap& enter(TestHost& host, Area area, float zoom = 1) {
    // The background and foreground layers are made without arguments and follow this global area,
    // so it has to be set before they are built. Area 3 would load map0301.
    global().stage.area = static_cast<int>(area);
    global().run.mapZoom = zoom;
    GameMap& map = host.show(GameMap::createGameMap(fmt::format("map{:02}01", global().stage.area)));
    map.setScale(zoom);
    return map;
}

WeatherLayer& enterInWeather(TestHost& host, Area area, int level) {
    return enter(host, area).parent()->add(make<WeatherLayer>(level));
}

class SceneryInWindow : public testing::TestWithParam<Size> {};

TEST_P(SceneryInWindow, LeavesNoGapWhereverTheCameraGoes) {
    constexpr Color kGap{255, 0, 255};
    const Size window = GetParam();
    TestHost host({static_cast<int>(window.width) / 2, static_cast<int>(window.height) / 2});
    director().setWindowSize(window);
    for (Area area : {Area::Plains, Area::Desert, Area::Jungle, Area::Mine, Area::Mining, Area::Tutorial}) {
        for (float zoom : {0.6f, 1.0f}) {
            GameMap& map = enter(host, area, zoom);
            Node& scene = *map.parent();
            // The marker colour lies behind everything else, so a single pixel of it in the
            // capture means that neither the map nor a plane covers that spot.
            scene.add(make<ColorLayer>(kGap), -2);
            const Node& background = scene.add(make<BackgroundLayer>(), -1);
            const Node& foreground = scene.add(make<ForegroundLayer>(), 1);

            const Size extent = map.size() * zoom;
            // The two views are the opposite extremes of the camera. A scaled map 960 wide in a
            // window of 800 would sit at x 0 and at x -160.
            for (Vec2 view : {Vec2{}, Vec2{window.width - extent.width, window.height - extent.height}}) {
                SCOPED_TRACE(fmt::format("area {} at zoom {} from {}, {}", indexOf(area), zoom, view.x, view.y));
                map.setPosition(view);
                host.step();
                EXPECT_EQ(countPixels(host.capture(), kGap), 0);
                for (const Node* layer : {&background, &foreground}) {
                    for (const Ref<Node>& plane : layer->children()) {
                        // The pixel count cannot tell which layer filled a spot, so each plane is
                        // also measured on its own. Its repeated copies are its children, and
                        // their joint box must reach the right edge of the window, give or take
                        // half a unit.
                        Rect covered = plane->worldBox();
                        for (const Ref<Node>& copy : plane->children()) covered = covered.united(copy->worldBox());
                        EXPECT_GE(covered.right(), window.width - 0.5f);
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SceneryInWindow, testing::Values(Size{800, 480}, Size{800, 360}, Size{640, 480}));

TEST(Scenery, NearerPlanesSlideFaster) {
    TestHost host;
    GameMap& map = enter(host, Area::Jungle, 0.5f);
    std::vector<Vec2> places;
    const std::array<const Node*, 2> layers{&map.parent()->add(make<BackgroundLayer>()),
                                            &map.parent()->add(make<ForegroundLayer>())};
    map.setPosition({-100, -20});
    host.step();
    for (const Node* layer : layers) {
        for (const Ref<Node>& plane : layer->children()) places.push_back(plane->position());
    }
    // With the map at x -100, the planes move at 0, 0, 0.4, 0.8, 1.5 and 2 times its pace. The
    // list runs from back to front because the background layer comes first in the array.
    EXPECT_EQ(places, (std::vector<Vec2>{{0, 0}, {0, 0}, {-40, -7}, {-80, 60}, {-150, -20}, {-200, 436}}));
}

TEST(Scenery, MiningShowsTheMinesArtAndTheTutorialTheDeserts) {
    TestHost host;
    const auto sceneryOf = [&](Area area) {
        global().stage.area = static_cast<int>(area);
        // Every area gets the same map, and it is hidden, so the pictures can differ only through
        // the scenery.
        GameMap& map = host.show(GameMap::createGameMap("map0101"));
        map.setVisible(false);
        map.parent()->add(make<BackgroundLayer>(), -1);
        map.parent()->add(make<ForegroundLayer>(), 1);
        host.step();
        return host.capture();
    };
    const auto same = [](const Bitmap& a, const Bitmap& b) {
        return std::ranges::equal(a.pixels, b.pixels,
                                  [](Tint x, Tint y) { return colorDistance(x.color, y.color) == 0; });
    };
    EXPECT_TRUE(same(sceneryOf(Area::Mining), sceneryOf(Area::Mine)));
    EXPECT_TRUE(same(sceneryOf(Area::Tutorial), sceneryOf(Area::Desert)));
    EXPECT_FALSE(same(sceneryOf(Area::Mining), sceneryOf(Area::Desert)));
}

TEST(Weather, RainFollowsTheDarkeningAndGrowsWithTheLevel) {
    struct Case {
        int level, darkness, firstBurst;
    };
    TestHost host;
    for (const auto [level, darkness, firstBurst] : {Case{0, 50, 0}, {1, 50, 20}, {2, 100, 35}, {3, 150, 50}}) {
        SCOPED_TRACE(level);
        const WeatherLayer& weather = enterInWeather(host, Area::Plains, level);
        const Node& gloom = *weather.children().front();
        // The darkening is complete at 1.4 seconds with no drop yet, and the first burst falls
        // before 1.55 seconds.
        host.wait(1.4f);
        EXPECT_EQ(gloom.opacity(), darkness);
        EXPECT_EQ(countOf<RainSprite>(weather), 0);
        host.wait(0.15f);
        EXPECT_EQ(countOf<RainSprite>(weather), firstBurst);
        EXPECT_EQ(gloom.opacity() != darkness, level == 3) << "only the heaviest rain has lightning";
        host.wait(5);
        // At most five bursts may be alive together, 250 drops at level 3. At level 0 the bound is
        // 0, so no rain may come at all.
        EXPECT_LE(countOf<RainSprite>(weather), firstBurst * 5) << "drops remove themselves";
    }
}

TEST(Weather, TheFirstSandstormIsTheLongest) {
    TestHost host;
    const WeatherLayer& weather = enterInWeather(host, Area::Desert, 1);
    host.step();
    EXPECT_EQ(countOf<Drifter>(weather), 35);
    const Weak<Node> first = weather.children().front();
    host.wait(7.9f);
    EXPECT_FALSE(first);
    const int left = countOf<Drifter>(weather);
    host.wait(0.15f);
    // The next storm brings 25 drifters against 35 in the first. The tolerance of one allows for a
    // drifter that leaves during the same 0.15 seconds.
    EXPECT_NEAR(countOf<Drifter>(weather), left + 25, 1);
}

TEST(Weather, MiningAndTheTutorialHaveNone) {
    TestHost host;
    for (Area area : {Area::Mining, Area::Tutorial}) {
        const WeatherLayer& weather = enterInWeather(host, area, 3);
        host.wait(2);
        EXPECT_TRUE(weather.children().empty());
    }
}

TEST(SceneEffects, KeepComingAcrossTheClocksWrapAndDoNotPileUp) {
    TestHost host;
    GameMap& map = enter(host, Area::Jungle);
    // The clock starts a second before the largest 32-bit value, so it wraps to zero during the
    // first wait. Effects timed by comparing absolute times would stall there, and the six
    // fireflies would not appear.
    setClockMillis(std::numeric_limits<std::uint32_t>::max() - 1000);
    SceneEffects effects;
    host.beforeEachStep([&] { effects.updateSceneEffect(map); });
    host.wait(2.9f);
    EXPECT_EQ(countOf<Firefly>(map), 6);
    host.wait(60);
    // After a minute the number is still bounded, which holds only if fireflies leave the map as
    // new ones arrive.
    EXPECT_LE(countOf<Firefly>(map), 41);
}

}  // namespace
}  // namespace velmora
