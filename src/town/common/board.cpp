/*
 * Builds a board that shows either its menu or one page. A page button hides the menu and has its
 * callback fill a fresh page node; going back deletes that node and shows the menu again. The
 * page's tag is the only record of which state the board is in.
 */
#include "town/common/board.h"

#include "data/global.h"
#include "data/ui/button.h"
#include "data/ui/common_use_action.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/ui/layout.h"
#include "town/common/screen_parts.h"

namespace velmora {
namespace {

constexpr TextStyle kPageStyle{.fontSize = 22, .color = {90, 55, 38}};
constexpr int kPageTag = 19;
constexpr float kMargin = 30;
const ButtonOptions kSilent{.click = ClickSound::Never};

Ref<ImageView> makePanel(std::string_view image, Rect slice) {
    auto panel = make<ImageView>(image);
    panel->setSlice(slice);
    return panel;
}

}  // namespace

// The menu is a child of the panel, so panel_ must stay declared before menu_ in the class.
Board::Board(const Look& look) : panel_(add(makePanel(look.image, look.slice))), menu_(panel_.add(make<Widget>())) {
    const Size screen = windowSize();
    panel_.setSize({look.share.width * screen.width, look.share.height * screen.height});
    panel_.setPosition({look.centreX * screen.width, screen.height / 2});
    // Order -1 puts the dimming layer behind the panel.
    add(make<ColorLayer>(kBlack, 100), -1);
    listen(touchBlocker());
    bindButton(
        addBackBar(*this), [this] { goBack(); }, kSilent);

    Node& title = panel_.add(make<Sprite>(look.title), 1);
    title.setPosition(at(1) - Vec2{0, 4});
    title.setScale(global().uiScale);

    Button& close = panel_.add(make<Button>("u0145.png"), 1);
    close.setName("close");
    close.setScale(0.5f);
    close.setPosition({panel_.size().width - 25, panel_.size().height - 25});
    bindButton(
        close, [this] { closeWindow(); }, kSilent);
}

Vec2 Board::at(float height) const {
    return {panel_.size().width / 2, height * panel_.size().height};
}

Button& Board::addPageButton(std::string_view image, float height, float scale, std::function<void(Node& page)> fill) {
    Button& button = menu_.add(make<Button>(image));
    button.setPosition(at(height));
    button.setScale(scale);
    const auto open = [this, fill = std::move(fill)] {
        // Allows one page at a time, since goBack() removes a single one.
        if (panel_.child(kPageTag)) return;
        menu_.setVisible(false);
        fill(panel_.add(make<Widget>(), 0, kPageTag));
    };
    bindButton(button, open, kSilent);
    return button;
}

void Board::addText(Node& parent, std::string_view text, float headroom) {
    // On a panel 600 high, a headroom of 140 leaves 600 - 30 - 140 = 430.
    const Size room{panel_.size().width - 2 * kMargin, panel_.size().height - kMargin - headroom};
    ScrollView& view = parent.add(make<ScrollView>(room));
    view.setName("page");
    view.setPosition({kMargin, kMargin});
    view.setBounce(true);

    Text& words = view.add(make<Text>(text, kPageStyle));
    words.setName("words");
    words.setSize({room.width, 0});
    // The width must be set before this, because it decides where lines wrap and so how high the
    // text is.
    view.setContentSize(words.size());
    // Hangs the text from the top of the content, so that reading starts at the first line.
    words.setAnchor({0, 1});
    words.setY(view.contentSize().height);
}

void Board::goBack() {
    if (!panel_.child(kPageTag)) return closeWindow();
    panel_.removeChild(kPageTag);
    menu_.setVisible(true);
}

void Board::closeWindow() {
    // The board remains until the animation ends, so further presses can still come; only the
    // first starts the closing.
    if (!std::exchange(closing_, true)) closeWindowTrembleAction(panel_, 1, [this] { removeFromParent(); });
}

}  // namespace velmora
