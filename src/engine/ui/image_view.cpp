/*
 * Draws picture widgets: plain, sliced, cropped, as a button or as a partly filled bar. ImageView
 * keeps the picture and the size in step until setSize is called from outside, after which the
 * given size stays through later pictures. Its drawImage takes the picture as an argument, so
 * Button can pick one by state and reuse the same drawing. ProgressBar goes to the painter
 * directly, so a slice or texture rect does not affect it.
 */
#include "engine/ui/image_view.h"

#include <array>

#include "engine/gfx/painter.h"
#include "engine/ui/text.h"

namespace velmora {
namespace {

constexpr float kPressedZoom = 1.08f;
constexpr std::string_view kTitleName = "(title)";

/// The four cuts along one axis, in the picture and in the widget.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

// For a picture 30 long with its middle at 10 for 10, a widget of 100 gives source cuts 0, 10, 20,
// 30 and target cuts 0, 10, 90, 100. In a widget of 10 the rims are halved, the cuts are 0, 5, 5,
// 10, and the middle vanishes.
Cuts cutAxis(float middleStart, float middleLength, float pictureLength, float widgetLength) {
    const float before = std::clamp(middleStart, 0.0f, pictureLength);
    const float after = std::clamp(pictureLength - middleStart - middleLength, 0.0f, pictureLength - before);
    // The rim gives way when the widget is too small for it.
    const float squeeze = before + after > widgetLength ? widgetLength / (before + after) : 1;
    return {{0, before, pictureLength - after, pictureLength},
            {0, before * squeeze, widgetLength - after * squeeze, widgetLength}};
}

void drawSliced(Painter& painter, const Brush& brush, const Image& image, const Rect& middle, Size size) {
    const Cuts across = cutAxis(middle.x, middle.width, image.size().width, size.width);
    const Cuts down = cutAxis(middle.y, middle.height, image.size().height, size.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source{across.source[column], down.source[row],
                              across.source[column + 1] - across.source[column],
                              down.source[row + 1] - down.source[row]};
            // The cuts run down from the top while the widget's y runs up, so a row starts at its
            // lower cut. With height 100 and cuts 0, 10, 90, 100 the top row lies at y 90.
            const Rect target{across.target[column], size.height - down.target[row + 1],
                              across.target[column + 1] - across.target[column],
                              down.target[row + 1] - down.target[row]};
            if (!source.empty() && !target.empty()) painter.draw(image, source, target, brush);
        }
    }
}

}  // namespace

ImageView::ImageView(std::string_view imageName) {
    setImage(imageName);
}

void ImageView::setImage(std::string_view name) {
    imageName_ = name;
    image_ = Image::named(name);
    // The area was measured on the previous picture. The slice is kept.
    textureRect_.reset();
    // Calls the base directly, since ImageView::setSize would mark the view as stretched.
    if (!stretched_) Widget::setSize(image_.size());
}

void ImageView::setSize(Size size) {
    stretched_ = true;
    Widget::setSize(size);
}

void ImageView::setTextureRect(Rect area) {
    textureRect_ = area;
    Widget::setSize(area.size());
}

void ImageView::drawImage(Painter& painter, const Brush& brush, const Image& image) const {
    if (!image || localBox().empty()) return;
    // A texture rect takes precedence over a slice.
    if (textureRect_) return painter.draw(image, *textureRect_, localBox(), brush);
    if (slice_) return drawSliced(painter, brush, image, *slice_, size());
    painter.draw(image, localBox(), brush);
}

Button::Button(std::string_view imageName) : ImageView(imageName) {
    setTouchable(true);
}

Text& Button::title() {
    if (auto* existing = dynamic_cast<Text*>(find(kTitleName))) return *existing;
    Text& text = add(make<Text>("", TextStyle{.align = Align::Center}));
    text.setName(std::string(kTitleName));
    // Centred just once, so the button needs its size before the first call.
    text.setPosition(size().center());
    return text;
}

void Button::eachOwnPicture(const PictureVisitor& visit) const {
    for (const Image* picture : {&image(), &pressedImage_, &disabledImage_}) visit(*picture);
}

void Button::draw(Painter& painter, const Brush& brush) {
    const Image& shown = !isTouchable() && disabledImage_ ? disabledImage_
                         : isPressed() && pressedImage_   ? pressedImage_
                                                          : image();
    Brush zoomed = brush;
    if (pressedZoom_ && isPressed()) {
        // Scales about the centre: at width 100 the shift is 50 * -0.08 = -4, and the picture
        // spans -4 to 104. size() is unchanged.
        zoomed.transform =
            brush.transform * Transform::placing(size().center() * (1 - kPressedZoom), 0, {kPressedZoom, kPressedZoom});
    }
    drawImage(painter, zoomed, shown);
}

void ProgressBar::setPercent(float percent) {
    // Written so that NaN, like a negative value, gives 0.
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void ProgressBar::draw(Painter& painter, const Brush& brush) {
    // Cuts the same share from picture and widget, so the picture is revealed and not squeezed. At
    // 25 percent, a picture 200 wide in a widget of 100 shows 50 on 25, from x 150 and 75 if
    // filled from the right.
    const auto filled = [this](Size whole) {
        const float width = whole.width * percent_ / 100;
        return Rect{fromRight_ ? whole.width - width : 0, 0, width, whole.height};
    };
    if (percent_ > 0) painter.draw(image(), filled(image().size()), filled(size()), brush);
}

}  // namespace velmora
