/*
 * Draws the scenery behind and in front of the map as planes that follow the camera at different
 * rates. Each plane stores its rest position and a follow factor, and every update moves it by the
 * map's offset times that factor. The map and its zoom must be set in global() before a layer is
 * built, because the rows are cut to the distance they will travel.
 */
#include "battle/scenery/parallax.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "battle/room/game_map.h"
#include "battle/scenery/area.h"
#include "data/global.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

/// A picture's number within its area.
enum class Picture { Sky = 1, Far = 2, Middle = 3, Near = 4, Front = 21, Frontmost = 22 };

struct BackgroundHeights {
    float far, middle, near;
};
// One row for each area from Plains to Mine, found by the area's number less one. The heights are
// multiplied by the map's zoom when a plane is added.
constexpr std::array<BackgroundHeights, kAreaCount> kHeights{
    {{306, 83, 131}, {127, 80, 127}, {0, 0, 160}, {0, 0, 160}}};

// At 0.4 a plane moves 200 to the left while the map moves 500. At 1 it keeps pace with the map,
// and above 1 it outruns it and seems nearer than the map.
constexpr Vec2 kMiddleFollow{0.4f, 0.35f};
constexpr Vec2 kNearFollow{0.8f, 1};
constexpr Vec2 kFrontFollow{1.5f, 1};
constexpr Vec2 kFrontmostFollow{2, 1};
constexpr Vec2 kRoofFollow{2, 0.2f};
constexpr float kRoofDepth = 80;

constexpr Color kSeaColor{56, 165, 190};
constexpr float kSeaDepth = 400;

/// The area whose pictures the current one shows.
std::optional<Area> artArea() {
    switch (currentArea()) {
        case Area::Mining: return Area::Mine;
        case Area::Tutorial: return Area::Desert;
        case Area::Plains:
        case Area::Desert:
        case Area::Jungle:
        case Area::Mine: return currentArea();
    }
    // Reached for a number outside the enum; both layers then stay empty.
    return std::nullopt;
}

Ref<Sprite> decorSprite(Area area, Picture picture) {
    // The far picture of the plains is b0102.png.
    auto sprite = make<Sprite>(fmt::format("b{:02}{:02}.png", indexOf(area), indexOf(picture)));
    sprite->setAnchor(kAnchorBottomLeft);
    return sprite;
}

/// `picture` and its copies to the right of it, until they cover `width`.
Ref<Node> rowOf(const Ref<Node>& picture, float width, float overlap) {
    auto row = make<Node>();
    row->add(picture);
    const float pitch = picture->localBox().width - overlap;
    // A picture 300 wide with an overlap of 1 is copied at 299, 598 and 897 to cover 1000. Without
    // the test of the pitch, a picture of no width would loop forever.
    for (float x = pitch; pitch > 0 && x < width; x += pitch) row->add(picture->clone()).setX(x);
    return row;
}

}  // namespace

ParallaxLayer::ParallaxLayer() {
    setUpdating(true);
}

Node& ParallaxLayer::addPlane(const Ref<Node>& picture, const Placement& placement) {
    const float zoom = global().run.mapZoom;
    picture->setScale(zoom);
    // From the top, a height of -80 at zoom 1 in a window 640 high puts the lower edge at 560.
    picture->setY(placement.height * zoom + (placement.fromTop ? windowSize().height : 0));
    // The position is read after the height is set, since update() measures from it.
    planes_.push_back({*picture, picture->position(), placement.follow});
    return add(picture);
}

Node& ParallaxLayer::addRow(const Ref<Node>& picture, const Placement& placement, float overlap) {
    // Measured before zoom, like the row itself. With a window of 1000, a zoom of 2 and a map of
    // 2000, the view is 500 and the travel 1500, so a follow of 0.4 needs a row of 1100.
    const float view = windowSize().width / global().run.mapZoom;
    const float travel = std::max(0.0f, global().map->size().width - view);
    return addPlane(rowOf(picture, view + travel * placement.follow.x, overlap), placement);
}

void ParallaxLayer::update(float) {
    // The camera moves the map, so its corner is the view offset.
    const Vec2 view = global().map->boundingBox().origin();
    for (const Plane& plane : planes_) {
        plane.node.setPosition(plane.rest + Vec2{view.x * plane.follow.x, view.y * plane.follow.y});
    }
}

BackgroundLayer::BackgroundLayer() {
    const std::optional<Area> area = artArea();
    if (!area) return;
    const BackgroundHeights& heights = kHeights[indexOf(*area) - 1];

    Sprite& sky = add(decorSprite(*area, Picture::Sky));
    // The sky is no plane, so it neither moves nor zooms. The lower bound of 1 avoids dividing by
    // a width of zero.
    sky.setScale({windowSize().width / std::max(sky.size().width, 1.0f), 1});

    // An empty follow keeps this row still while the map moves, though it is zoomed like the
    // others.
    Node& far = addRow(decorSprite(*area, Picture::Far), {heights.far, {}});
    if (area == Area::Plains) {
        // The sea is a child of the scaled row, so its width is divided by that scale to come out
        // as wide as the window.
        const Size sea{windowSize().width / far.scale().x, kSeaDepth};
        far.add(make<ColorLayer>(kSeaColor, kOpaque, sea)).setY(-kSeaDepth);
    }

    const Placement middle{heights.middle, kMiddleFollow};
    if (area == Area::Mine) {
        // The mine's middle picture stands alone, without copies to the right.
        addPlane(decorSprite(*area, Picture::Middle), middle);
    } else {
        addRow(decorSprite(*area, Picture::Middle), middle);
    }
    addRow(decorSprite(*area, Picture::Near), {heights.near, kNearFollow});
}

ForegroundLayer::ForegroundLayer() {
    const std::optional<Area> area = artArea();
    if (area == Area::Plains) {
        // Neighbouring copies overlap by 1.
        addRow(make<Armature>("b0121", "b0121"), {0, kFrontFollow}, 1);
        addRow(decorSprite(*area, Picture::Frontmost), {0, kFrontmostFollow});
    } else if (area) {
        addRow(decorSprite(*area, Picture::Front), {0, kFrontFollow});
        // The roof hangs from the top of the window, and the desert has none.
        if (area != Area::Desert) addRow(decorSprite(*area, Picture::Frontmost), {-kRoofDepth, kRoofFollow, true});
    }
}

}  // namespace velmora
