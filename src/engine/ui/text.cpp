#include "engine/ui/text.h"

#include <algorithm>
#include <map>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/gfx/painter.h"
#include "engine/scene/director.h"

namespace velmora {
namespace {

constexpr float kSmallestFontSize = 8;
constexpr float kShrinkFactor = 0.92f;
constexpr std::uint8_t kPlaceholderAlpha = 130;

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::vector<std::string_view> charactersOf(std::string_view utf8) {
    std::vector<std::string_view> characters;
    while (!utf8.empty()) {
        const auto length = std::find_if_not(utf8.begin() + 1, utf8.end(), continuesCharacter) - utf8.begin();
        characters.push_back(utf8.substr(0, length));
        utf8.remove_prefix(length);
    }
    return characters;
}

/// 0, ½ or 1 for the first, middle or last of three alignments.
template <class Alignment>
float share(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    onTextChanged();
}

Text::Text(std::string_view text, TextStyle style) : style_(style) {
    setText(text);
}

void Text::setStyle(const TextStyle& style) {
    style_ = style;
    onTextChanged();
}

void Text::setFontSize(float fontSize) {
    style_.fontSize = fontSize;
    onTextChanged();
}

void Text::setTextColor(Color color) {
    if (color == style_.color) return;
    style_.color = color;
    picture_.reset();
}

void Text::setSize(Size box) {
    box_ = box;
    onTextChanged();
}

void Text::onTextChanged() {
    const std::string shown = shownText();
    TextStyle fitted = style_;
    textSize_ = measureText(shown, fitted, box_.width);
    // One line may be a little taller than its box, as a font leaves room above and below its letters.
    const auto overflows = [&] { return textSize_.height > box_.height + fitted.fontSize / 4; };
    while (box_.height > 0 && overflows() && fitted.fontSize > kSmallestFontSize) {
        fitted.fontSize = static_cast<float>(static_cast<int>(fitted.fontSize * kShrinkFactor));
        textSize_ = measureText(shown, fitted, box_.width);
    }
    fittedFontSize_ = fitted.fontSize;
    Label::setSize({box_.width > 0 ? box_.width : textSize_.width, box_.height > 0 ? box_.height : textSize_.height});
    picture_.reset();
}

void Text::draw(Painter& painter, const Brush& brush) {
    if (textSize_.width <= 0 || !brush.transform.bounds(localBox()).intersects(painter.visibleArea())) return;
    if (!picture_) {
        TextStyle fitted = style_;
        fitted.fontSize = fittedFontSize_;
        picture_ = renderText(shownText(), fitted, box_.width);
    }
    const Vec2 corner{(size().width - textSize_.width) * share(style_.align),
                      (size().height - textSize_.height) * (1 - share(verticalAlign_))};
    painter.draw(*picture_, Rect::around(corner + textSize_.center(), picture_->size()), brush);
}

TextField::TextField() {
    setTouchable(true);
}

void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    onTextChanged();
}

void TextField::beginEditing() {
    director().input().captureText(*this, [this](const std::string& typed) { insert(typed); });
    onTextChanged();
}

void TextField::endEditing() {
    director().input().releaseText(*this);
    onTextChanged();
}

bool TextField::isEditing() const {
    return director().input().capturesText(*this);
}

void TextField::onEnter() {
    Text::onEnter();
    listenForKeys([this](Key key) { handleKey(key); });
}

void TextField::onTouchWithin(Widget&, TouchPhase phase) {
    if (phase == TouchPhase::Ended) beginEditing();
}

std::string TextField::shownText() const {
    if (isEditing()) return text() + "|";
    return text().empty() ? placeholder_ : text();
}

void TextField::draw(Painter& painter, const Brush& brush) {
    const bool hinting = text().empty() && !isEditing();
    Text::draw(painter, {brush.transform, hinting ? brush.tint * Tint{kWhite, kPlaceholderAlpha} : brush.tint});
}

void TextField::insert(std::string_view typed) {
    std::string edited = text();
    auto count = std::ssize(charactersOf(edited));
    for (const std::string_view character : charactersOf(typed)) {
        const bool printable = static_cast<unsigned char>(character[0]) >= ' ';
        if (!printable || (maxLength_ > 0 && count >= maxLength_)) continue;
        edited += character;
        ++count;
    }
    setText(edited);
}

void TextField::handleKey(Key key) {
    if (!isEditing()) return;
    if (key != Key::Backspace) return endEditing();
    if (!text().empty()) setText(text().substr(0, text().size() - charactersOf(text()).back().size()));
}

DigitText::DigitText(std::string_view text, std::string_view imageName, Size cell, char first)
    : strip_(Image::named(imageName)), cell_(cell), advance_(cell.width), first_(first) {
    setText(text);
}

void DigitText::setAdvance(float advance) {
    advance_ = advance;
    onTextChanged();
}

void DigitText::onTextChanged() {
    cells_.clear();
    for (const char character : text()) {
        const int cell = character - first_;
        if (cell >= 0 && (static_cast<float>(cell) + 0.5f) * cell_.width < strip_.size().width) cells_.push_back(cell);
    }
    const float width = cells_.empty() ? 0 : cell_.width + advance_ * static_cast<float>(cells_.size() - 1);
    setSize({width, cell_.height});
}

void DigitText::draw(Painter& painter, const Brush& brush) {
    Rect target = Rect::of(cell_);
    for (const int cell : cells_) {
        painter.draw(strip_, Rect::of(cell_).moved({static_cast<float>(cell) * cell_.width, 0}), target, brush);
        target.x += advance_;
    }
}

struct BitmapText::Font {
    float height = 0;
    std::map<std::string, Glyph, std::less<>> glyphs;
};

BitmapText::BitmapText(std::string_view text, std::string_view fontFile) {
    static std::map<std::string, Font, std::less<>> fonts;
    const auto [entry, isNew] = fonts.try_emplace(std::string(fontFile));
    Font& font = entry->second;
    if (isNew) {
        const Json json = readJsonAsset(fontFile);
        font.height = json["height"].asFloat();
        for (const auto& [character, glyph] : json["glyphs"].members()) {
            font.glyphs[character] = {Image::named(glyph["image"].asString()), glyph["advance"].asFloat()};
        }
        if (!json.isNull() && font.glyphs.empty()) logError("{}: no glyphs", fontFile);
    }
    font_ = &font;
    setText(text);
}

void BitmapText::onTextChanged() {
    if (!font_) return;
    line_.clear();
    float width = 0;
    for (const std::string_view character : charactersOf(text())) {
        const auto found = font_->glyphs.find(character);
        if (found != font_->glyphs.end()) width += line_.emplace_back(found->second).advance;
    }
    setSize({width, font_->height});
}

void BitmapText::eachOwnPicture(const PictureVisitor& visit) const {
    for (const Glyph& glyph : line_) visit(glyph.image);
}

void BitmapText::draw(Painter& painter, const Brush& brush) {
    float x = 0;
    for (const Glyph& glyph : line_) {
        painter.draw(glyph.image, Rect::around({x + glyph.advance / 2, size().height / 2}, glyph.image.size()), brush);
        x += glyph.advance;
    }
}

}  // namespace velmora
