/*
 * Shows a piece's level, marks, price and attribute gains, and redraws them after each successful
 * press. The constructor and press both go through refresh, which reads everything from the piece
 * and keeps no copy of the level. The callback then tells the opener that the hero's equipment has
 * changed.
 */
#include "inventory/common/strengthen_window.h"

#include <fmt/format.h>

#include "data/ui/fade_tips.h"
#include "inventory/common/dialogs.h"
#include "inventory/common/goods_sheet.h"
#include "inventory/rules/growth.h"

namespace velmora {

StrengthenWindow::StrengthenWindow(const Belonging& piece, std::function<void()> onStrengthened)
    : Window("u15_1.json", kDialog), piece_(piece), onStrengthened_(std::move(onStrengthened)) {
    setName("Strengthen");
    showHeading(get("heading"), piece_);
    bind("Button_0", [this] { close(); });
    bind("Button_2", [this] { press(); });
    get("rays").run(act::forever(act::rotateBy(1, 12)));
    // The piece is dereferenced unchecked here, so the window may only be opened for equipment
    // that exists.
    refresh(*piece_.piece());
}

void StrengthenWindow::refresh(const Equip& piece) {
    const bool full = piece.getLv() >= kMaxEquipLevel;
    show("image_19", full);
    show("image_20", !full);
    show("cost", !full);
    setNumber("currentLevel", piece.getLv());
    setNumber("atlasLabel_0", piece.getLv() + 1);
    showPrice(get<Label>("label_13"), get("image_15"), get("image_14"), strengthenPrice(piece));
    showLevelMarks(*this, piece.getLv());
    showGains(piece);
}

void StrengthenWindow::showGains(const Equip& piece) {
    const Attributes now = piece.attributes();
    // Capping the level makes next equal to now at the maximum, which leaves the gains empty
    // below.
    const Attributes next = piece.attributesAt(std::min(piece.getLv() + 1, kMaxEquipLevel));
    const std::vector<AttributeField> fields = listedAttributes(now);
    Node& lines = get("lines");
    for (std::size_t line = 0; line < kAttributeLineCount; ++line) {
        std::string value, gain;
        if (line < fields.size()) {
            const auto member = fields[line].member;
            value = fmt::format("{}:{}", fields[line].label, now.*member);
            if (next != now) gain = fmt::format("+{}", next.*member - now.*member);
        }
        lines.get<Label>(numbered("label", 2 * line)).setText(value);
        lines.get<Label>(numbered("label", 2 * line + 1)).setText(gain);
    }
}

void StrengthenWindow::press() {
    Equip* piece = piece_.piece();
    if (!piece) return;
    if (piece->getLv() >= kMaxEquipLevel) return showTip(gameUI(), "强化已满");
    // A shortage that leads to the exchange offer, or a refused strengthening, ends the press with
    // no redraw and no callback.
    if (offerExchangeIfShort(strengthenPrice(*piece)) || !strengthen(*piece)) return;
    refresh(*piece);
    celebrateLevelMarks(*this, piece->getLv());
    onStrengthened_();
}

}  // namespace velmora
