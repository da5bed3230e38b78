#pragma once

#include <vector>

#include "data/types.h"
#include "engine/scene/node.h"

namespace velmora {

/// A strip of scenery as wide as the screen, through which the heroes run with the played one in front.
class StagePreview : public Node {
public:
    /// In a layout's points, like everything inside the strip.
    static constexpr float kWidth = 800;
    static constexpr float kHeight = 205;

    /// Shows the scenery of `Global`'s stage type. It is to be put at the origin of a layout that is centred across.
    explicit StagePreview(bool withPartner);

    /// Swaps the played hero and the partner.
    void changeCurrentHero();

protected:
    void update(float dt) override;

private:
    struct Plane {
        Node* node;
        float speed;
    };

    Vec2 placeOf(HeroId hero) const;

    float left_;
    std::vector<Plane> planes_;
};

}  // namespace velmora
