#pragma once

#include "engine/scene/node.h"

namespace velmora {

/// The town itself: its street, the heroes who stroll along it, and its lights by night.
class HomeCityLayer : public Layer {
public:
    HomeCityLayer();

    /// Brings in the menus, and from then on answers the Back key.
    void setView();
    /// Fades the street to black beneath the menus.
    void darken(std::function<void()> then);

private:
    void addHeroes(Size mapSize, float groundY);
    void updateShowStar();

    Weak<Node> map_;
};

}  // namespace velmora
