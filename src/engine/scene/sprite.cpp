/*
 * Fills a node's own box with a picture or a plain colour, using the transform and tint that
 * arrive in the brush.
 */
#include "engine/scene/sprite.h"

#include "engine/gfx/painter.h"

namespace velmora {

Sprite::Sprite(Image image) {
    setAnchor(kAnchorCenter);
    setImage(std::move(image));
}

void Sprite::setImage(Image image) {
    image_ = std::move(image);
    // Replaces any size set earlier, so a custom size has to follow the picture.
    setSize(image_.size());
}

void Sprite::draw(Painter& painter, const Brush& brush) {
    painter.draw(image_, localBox(), {brush.transform, brush.tint, additive_ ? Blend::Add : Blend::Normal});
}

ColorLayer::ColorLayer(Color color, int opacity, std::optional<Size> size) {
    setColor(color);
    setOpacity(opacity);
    if (size) setSize(*size);
}

void ColorLayer::draw(Painter& painter, const Brush& brush) {
    painter.fill(localBox(), brush);
}

}  // namespace velmora
