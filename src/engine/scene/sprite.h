#pragma once

#include <optional>
#include <string_view>

#include "engine/gfx/image.h"
#include "engine/scene/node.h"

namespace velmora {

/// A picture, anchored at its centre.
class Sprite : public Node {
public:
    explicit Sprite(Image image = {});
    explicit Sprite(std::string_view imageName) : Sprite(Image::named(imageName)) {}

    /// Also takes the picture's size.
    void setImage(Image image);
    void setImage(std::string_view name) { setImage(Image::named(name)); }
    void setAdditive(bool additive) { additive_ = additive; }

protected:
    void draw(Painter& painter, const Brush& brush) override;
    void eachOwnPicture(const PictureVisitor& visit) const override { visit(image_); }
    Ref<Node> copy() const override { return new Sprite(*this); }

private:
    Image image_;
    bool additive_ = false;
};

/// A block of colour, as large as the window unless told otherwise. It never blocks touches.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = kBlack, int opacity = kOpaque, std::optional<Size> size = {});

protected:
    void draw(Painter& painter, const Brush& brush) override;
    Ref<Node> copy() const override { return new ColorLayer(*this); }
};

}  // namespace velmora
