/*
 * Lays exhibits out from left to right in rows, each clipped to its bounds beneath its caption,
 * and measures the sheet as it grows.
 */
#include "sheet.h"

#include "engine/ui/text.h"

namespace velmora {
namespace {

constexpr float kGap = 8;
constexpr TextStyle kCaptionStyle{.fontSize = 11, .outline = kBlack, .outlineWidth = 1};

Ref<Node> framed(const Exhibit& exhibit) {
    const auto frame = make<Panel>(exhibit.bounds.size());
    frame->setClipping(true);
    // Moves the bounds' origin onto the panel's: an origin of (-20, -5) shifts the node by (20,
    // 5).
    frame->add(exhibit.node).moveBy(-exhibit.bounds.origin());
    return frame;
}

}  // namespace

Ref<Node> makeSheet(const std::vector<Exhibit>& exhibits, float maxWidth) {
    if (exhibits.size() == 1) return framed(exhibits[0]);

    const auto sheet = make<Node>();
    // Rows hang down from y = 0 until the sheet's height is known.
    Node& rows = sheet->add(make<Node>());
    Vec2 topLeft{kGap, -kGap};
    Size used;
    for (const Exhibit& exhibit : exhibits) {
        Text& caption = rows.add(make<Text>(exhibit.caption, kCaptionStyle), 1);
        const Size cell{std::max(exhibit.bounds.width, caption.size().width),
                        exhibit.bounds.height + caption.size().height};
        // The first cell of a row never wraps, however wide. The used height already includes a
        // gap, so after a 100-point row the next starts at -116.
        if (topLeft.x > kGap && (exhibit.startsRow || topLeft.x + cell.width > maxWidth))
            topLeft = {kGap, -used.height};
        caption.setAnchor({0, 1});
        caption.setPosition(topLeft);
        rows.add(framed(exhibit)).setPosition(topLeft - Vec2{0, cell.height});
        topLeft.x += cell.width + kGap;
        used = {std::max(used.width, topLeft.x), std::max(used.height, cell.height + kGap - topLeft.y)};
    }
    // Lifts the rows so that they span from 0 up to the sheet's height.
    rows.setY(used.height);
    sheet->setSize(used);
    return sheet;
}

}  // namespace velmora
