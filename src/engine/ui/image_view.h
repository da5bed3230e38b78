#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/image.h"
#include "engine/gfx/text.h"
#include "engine/ui/widget.h"

namespace velmora {

class Text;

/// A widget that shows a picture: at the picture's own size, or stretched once it has been given one.
class ImageView : public Widget {
public:
    explicit ImageView(std::string_view imageName = {});

    void setImage(std::string_view name);
    const std::string& imageName() const { return imageName_; }
    void setSize(Size size) override;
    /// Stretches only `middle` (points from the picture's top left), so that the rim keeps its shape.
    void setSlice(Rect middle) { slice_ = middle; }
    /// Shows only `area` (points from the picture's top left), and takes its size.
    void setTextureRect(Rect area);

protected:
    void draw(Painter& painter, const Brush& brush) override { drawImage(painter, brush, image_); }
    void eachOwnPicture(const PictureVisitor& visit) const override { visit(image_); }
    Ref<Node> copy() const override { return new ImageView(*this); }
    void drawImage(Painter& painter, const Brush& brush, const Image& image) const;
    const Image& image() const { return image_; }

private:
    std::string imageName_;
    Image image_;
    std::optional<Rect> slice_;
    std::optional<Rect> textureRect_;
    bool stretched_ = false;
};

/// A picture that is touchable from the start and shows when it is pressed.
class Button : public ImageView {
public:
    explicit Button(std::string_view imageName = {});

    void setPressedImage(std::string_view name) { pressedImage_ = Image::named(name); }
    /// Shown while the button is not touchable.
    void setDisabledImage(std::string_view name) { disabledImage_ = Image::named(name); }
    /// Draws the picture a little larger while it is pressed.
    void setPressedZoom(bool zoom) { pressedZoom_ = zoom; }
    /// The caption in the middle; it is made on first use.
    Text& title();

protected:
    void draw(Painter& painter, const Brush& brush) override;
    void eachOwnPicture(const PictureVisitor& visit) const override;
    Ref<Node> copy() const override { return new Button(*this); }

private:
    Image pressedImage_;
    Image disabledImage_;
    bool pressedZoom_ = false;
};

/// A picture of which only a share is shown, from the left unless told otherwise.
class ProgressBar : public ImageView {
public:
    using ImageView::ImageView;

    float percent() const { return percent_; }
    void setPercent(float percent);
    void setFromRight(bool fromRight) { fromRight_ = fromRight; }

protected:
    void draw(Painter& painter, const Brush& brush) override;
    Ref<Node> copy() const override { return new ProgressBar(*this); }

private:
    float percent_ = 100;
    bool fromRight_ = false;
};

}  // namespace velmora
