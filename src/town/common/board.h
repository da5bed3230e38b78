#pragma once

#include "engine/ui/widget.h"

namespace velmora {

class Button;

/// A modal parchment board whose buttons each lead to a page. Back leaves the page first, and then the board.
class Board : public Layer {
protected:
    struct Look {
        std::string_view image;
        Rect slice;
        Size share;     ///< Of the screen's size.
        float centreX;  ///< Likewise.
        std::string_view title;
    };

    explicit Board(const Look& look);

    Widget& panel() const { return panel_; }
    /// What is hidden while a page is open.
    Node& menu() const { return menu_; }
    /// The point at that share of the board's height, midway across.
    Vec2 at(float height) const;

    /// `fill` is given the empty page.
    Button& addPageButton(std::string_view image, float height, float scale, std::function<void(Node& page)> fill);
    /// Text that scrolls in all the room but `headroom` at the board's top.
    void addText(Node& parent, std::string_view text, float headroom);

private:
    void goBack();
    void closeWindow();

    Widget& panel_;
    Node& menu_;
    bool closing_ = false;
};

}  // namespace velmora
