#pragma once

#include "battle/scenery/pacer.h"
#include "engine/scene/node.h"

namespace velmora {

/// Sunshine, rain, sandstorms or fireflies over the whole window, whichever the current area has.
class WeatherLayer : public Layer {
public:
    /// `level` is −1 for fair weather, or 0 (light) to 3 (heavy).
    explicit WeatherLayer(int level);

protected:
    void update(float dt) override;
    void eachOwnPicture(const PictureVisitor& visit) const override;

private:
    enum class Type { None, Rain, Sandstorm, Fireflies };

    void addSunshine(std::string_view image);
    void darkenSky();
    void rain();
    void blowSand();
    void releaseFirefly();

    int level_;
    Type type_ = Type::None;
    Pacer pacer_;
};

}  // namespace velmora
