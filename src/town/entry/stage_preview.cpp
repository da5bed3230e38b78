#include "town/entry/stage_preview.h"

#include <fmt/format.h>
#include <cmath>

#include "data/global.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "town/common/npc_hero.h"

namespace velmora {
namespace {

constexpr int kFirstHeroTag = 49;
/// Points a step, from the nearest plane to the farthest.
constexpr std::array kPlaneSpeeds{4.0f, 3.0f, 1.0f, 0.0f};

}  // namespace

StagePreview::StagePreview(bool withPartner) : left_((kWidth - windowSize().width / global().uiScale) / 2) {
    setSize({kWidth, kHeight});
    setCascading(true);
    for (int depth = kPlaneSpeeds.size(); depth > 0; --depth) {
        Node& plane = add(make<Node>());
        plane.setCascading(true);
        for (float x = left_; x < 2 * kWidth - left_; x += kWidth) {
            Node& strip = plane.add(make<Sprite>(fmt::format("sample{}_{}.png", global().stageType, depth)));
            strip.setAnchor(kAnchorBottomLeft);
            strip.setX(x);
        }
        planes_.push_back({&plane, kPlaneSpeeds[depth - 1]});
    }
    for (HeroId hero : kHeroIds) {
        if (hero != global().playedHero && !withPartner) continue;
        add(make<NpcHero>(hero, NpcHero::Mode::RunningInPlace), 0, kFirstHeroTag + static_cast<int>(hero))
            .setPosition(placeOf(hero));
    }
    setUpdating(true);
}

void StagePreview::changeCurrentHero() {
    global().playedHero = global().partnerHero();
    for (HeroId hero : kHeroIds) {
        if (Node* figure = child(kFirstHeroTag + static_cast<int>(hero))) {
            figure->stopActions();
            figure->run(act::moveTo(0.3f, placeOf(hero)));
        }
    }
}

void StagePreview::update(float) {
    for (const Plane& plane : planes_) plane.node->setX(std::fmod(plane.node->x() - plane.speed, kWidth));
}

Vec2 StagePreview::placeOf(HeroId hero) const {
    return {kWidth * (hero == global().playedHero ? 0.56f : 0.37f), 35};
}

}  // namespace velmora
