#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/text.h"
#include "engine/ui/widget.h"

namespace velmora {

enum class VerticalAlign { Top, Center, Bottom };

/// Any widget that shows a string. Code that only sets the string needs to know no more of it than this.
class Label : public Widget {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setNumber(std::int64_t number) { setText(std::to_string(number)); }

protected:
    virtual void onTextChanged() {}

private:
    std::string text_;
};

/// Text in the system font. It is as large as its text, or else wraps in a given box and shrinks until it fits.
class Text : public Label {
public:
    explicit Text(std::string_view text = {}, TextStyle style = {});

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setFontSize(float fontSize);
    void setTextColor(Color color);
    void setVerticalAlign(VerticalAlign align) { verticalAlign_ = align; }
    /// Sets the box. With a height of 0 the widget grows with its text.
    void setSize(Size box) override;

protected:
    void onTextChanged() override;
    void draw(Painter& painter, const Brush& brush) override;
    Ref<Node> copy() const override { return new Text(*this); }
    virtual std::string shownText() const { return text(); }

private:
    TextStyle style_;
    VerticalAlign verticalAlign_ = VerticalAlign::Center;
    Size box_;
    float fittedFontSize_ = 0;
    Size textSize_;
    std::optional<Image> picture_;
};

/// Text that the player edits after tapping it.
class TextField : public Text {
public:
    TextField();

    void setPlaceholder(std::string placeholder);
    /// In characters; 0 is no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    void beginEditing();
    void endEditing();
    bool isEditing() const;

protected:
    void onEnter() override;
    void onTouchWithin(Widget& touched, TouchPhase phase) override;
    void draw(Painter& painter, const Brush& brush) override;
    Ref<Node> copy() const override { return new TextField(*this); }
    std::string shownText() const override;

private:
    void insert(std::string_view typed);
    void handleKey(Key key);

    std::string placeholder_;
    int maxLength_ = 0;
};

/// Digits cut from a strip of equal cells; characters that the strip lacks are left out.
class DigitText : public Label {
public:
    DigitText() = default;
    DigitText(std::string_view text, std::string_view imageName, Size cell, char first = '0');

    /// The distance from one digit to the next, when it is not the cell's width.
    void setAdvance(float advance);

protected:
    void onTextChanged() override;
    void draw(Painter& painter, const Brush& brush) override;
    void eachOwnPicture(const PictureVisitor& visit) const override { visit(strip_); }
    Ref<Node> copy() const override { return new DigitText(*this); }

private:
    Image strip_;
    Size cell_;
    float advance_ = 0;
    char first_ = '0';
    std::vector<int> cells_;
};

/// One line in a bitmap font of the pack.
class BitmapText : public Label {
public:
    BitmapText() = default;
    BitmapText(std::string_view text, std::string_view fontFile);

protected:
    void onTextChanged() override;
    void draw(Painter& painter, const Brush& brush) override;
    void eachOwnPicture(const PictureVisitor& visit) const override;
    Ref<Node> copy() const override { return new BitmapText(*this); }

private:
    struct Font;
    struct Glyph {
        Image image;
        float advance = 0;
    };

    const Font* font_ = nullptr;
    std::vector<Glyph> line_;
};

}  // namespace velmora
