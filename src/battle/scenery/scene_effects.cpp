/*
 * Sends the current area's ambient pictures across the room's map, one at a time as the pacer
 * allows. Plains get fog and the desert gets dust, both carried by a Drifter, while the jungle
 * gets fireflies; other areas get nothing. The nodes remove themselves, so the pacer is the only
 * state kept between steps.
 */
#include "battle/scenery/scene_effects.h"

#include <array>

#include "battle/scenery/area.h"
#include "battle/scenery/particles.h"
#include "engine/core/random.h"
#include "engine/gfx/image.h"
#include "engine/scene/director.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

constexpr int kAtmosphereZ = 15;
constexpr std::uint32_t kFogIntervalMillis = 8000;
constexpr std::uint32_t kDustIntervalMillis = 6000;
constexpr float kDriftSpeed = 120;
constexpr float kDustHeight = 145;

/// Sends a picture across the map from beyond its left edge, with its lower edge at `y`.
void drift(Node& map, const Ref<Sprite>& picture, float y) {
    picture->setAnchor(kAnchorBottomLeft);
    // Starting a full picture width left of the map hides the entrance. A 600-point picture on a
    // 1200-point map travels 1800 points, 15 seconds at this speed.
    map.add(make<Drifter>(picture, kDriftSpeed, map.size().width), kAtmosphereZ)
        .setPosition({-picture->size().width, y});
}

constexpr std::array<std::string_view, 2> kFogs{"b0111.png", "b0112.png"};
constexpr std::string_view kDust = "b0211.png";

void createFog(Node& map) {
    const auto fog = make<Sprite>(kFogs[getRandom(0, 1)]);
    const float half = fog->size().height / 2;
    drift(map, fog,
          static_cast<float>(getRandom(static_cast<int>(-half), static_cast<int>(windowSize().height - half))));
}

}  // namespace

void SceneEffects::updateSceneEffect(Node& map) {
    const Area area = currentArea();
    // The area is tested first, so the shared pacer is asked about one interval only.
    if (area == Area::Plains && pacer_.isDue(kFogIntervalMillis)) {
        createFog(map);
    } else if (area == Area::Desert && pacer_.isDue(kDustIntervalMillis)) {
        drift(map, make<Sprite>(kDust), kDustHeight);
    } else if (area == Area::Jungle && pacer_.isDue(Firefly::kIntervalMillis)) {
        map.add(make<Firefly>(map.size()), kAtmosphereZ);
    }
}

// Must name the same pictures that updateSceneEffect creates; a new effect needs a branch in both.
void SceneEffects::eachPicture(const PictureVisitor& visit) const {
    switch (currentArea()) {
        case Area::Plains:
            for (const std::string_view fog : kFogs) visit(Image::named(fog));
            return;
        case Area::Desert: return visit(Image::named(kDust));
        case Area::Jungle: return eachPictureOf(Firefly::kArmature, visit);
        default: return;
    }
}

}  // namespace velmora
