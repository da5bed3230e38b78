/*
 * Writes goods data into the widgets of a sheet that the caller passes in, finding numbered
 * widgets by stem and number. attributeLines and the strengthen window both build on
 * listedAttributes, so they share its filter, order and limit. showDetails starts with showHeading
 * and then picks its texts by the kind of goods. Level marks and prices have functions of their
 * own, because other windows show them without the full sheet.
 */
#include "inventory/common/goods_sheet.h"

#include <fmt/format.h>

#include "battle/effects/ui_effect.h"
#include "data/global.h"
#include "data/ui/goods_icon.h"
#include "engine/ui/text.h"

namespace velmora {
namespace {

constexpr std::string_view kName = "label_0";
constexpr std::string_view kCount = "label_3";
// The six attribute lines take label_4 to label_9, which is why the remark comes at label_10.
constexpr std::size_t kFirstLine = 4;
constexpr std::string_view kRemark = "label_10";
constexpr std::string_view kLevelMet = "label_11";
constexpr std::string_view kLevelUnmet = "label_12";

constexpr std::array<std::size_t, 5> kSmallMarks{3, 8, 9, 10, 11};
constexpr std::size_t kGreatMark = 12;
constexpr int kGreatLevel = kSmallMarks.size();

constexpr Color kUnaffordable{255, 120, 110};

void showAttributeLines(Node& sheet, const Attributes& attributes) {
    std::vector<std::string> lines = attributeLines(attributes);
    // Padding with empty texts clears lines left over from goods with more attributes that the
    // sheet showed before.
    lines.resize(kAttributeLineCount);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        sheet.get<Label>(numbered("label", kFirstLine + line)).setText(lines[line]);
    }
}

Node& addEffect(Node& mark, UIEffectKind kind) {
    // The effect becomes a sibling of the mark, so the mark's position can be copied unchanged.
    // The mark must already have a parent.
    Node& effect = mark.parent()->add(make<UIEffect>(kind));
    effect.setPosition(mark.position());
    return effect;
}

}  // namespace

std::string numbered(std::string_view stem, std::size_t number) {
    return fmt::format("{}_{}", stem, number);
}

std::vector<AttributeField> listedAttributes(const Attributes& attributes) {
    std::vector<AttributeField> fields;
    for (const AttributeField& field : kAttributeFields) {
        // Fields keep the order of kAttributeFields, so when more than six are above 0, the later
        // ones drop out.
        if (attributes.*field.member > 0 && fields.size() < kAttributeLineCount) fields.push_back(field);
    }
    return fields;
}

std::vector<std::string> attributeLines(const Attributes& attributes) {
    std::vector<std::string> lines;
    for (const AttributeField& field : listedAttributes(attributes)) {
        lines.push_back(fmt::format("{}+{}", field.label, attributes.*field.member));
    }
    return lines;
}

void showHeading(Node& sheet, const Belonging& goods) {
    showGoods(sheet.get<ImageView>("frame"), goods.type, goods.id);
    sheet.get<Label>(kName).setText(goods.record().name);
}

void showDetails(Node& sheet, const Belonging& goods, int count) {
    showHeading(sheet, goods);
    sheet.get<Label>(kCount).setNumber(count);
    if (const Equip* piece = goods.piece()) {
        showAttributeLines(sheet, piece->attributes());
        showLevelMarks(sheet, piece->getLv());
        const std::string effect = piece->getEffectDisc();
        // The piece's own effect text comes first; the record's description stands in when that is
        // empty.
        sheet.get<Label>(kRemark).setText(effect.empty() ? piece->record().disc : effect);
    } else if (const Gem* gem = goods.gem()) {
        showAttributeLines(sheet, gem->attributes());
        sheet.get<Label>(kRemark).setText(gem->record().disc);
    } else {
        sheet.get<Label>(numbered("label", kFirstLine)).setText(goods.record().disc);
    }
}

bool showUseLevel(Node& sheet, std::string_view caption, int useLevel) {
    // Both heroes always have the same level.
    const bool met = global().property(HeroId::Warrior).getCurrentLevel() >= useLevel;
    // Only the label about to be shown gets the text. Reaching the level exactly counts as met.
    sheet.get<Label>(met ? kLevelMet : kLevelUnmet).setText(fmt::format("{}{}", caption, useLevel));
    sheet.get(kLevelMet).setVisible(met);
    sheet.get(kLevelUnmet).setVisible(!met);
    return met;
}

void showLevelMarks(Node& sheet, int level, std::string_view stem) {
    for (int mark = 0; mark < kGreatLevel; ++mark) {
        // The remainder counts from 0, hence the <=. Level 0 lights one small mark and level 4 all
        // five; level 7 leaves 2, so three are lit beside the great one.
        sheet.get(numbered(stem, kSmallMarks[mark])).setVisible(mark <= level % kGreatLevel);
    }
    sheet.get(numbered(stem, kGreatMark)).setVisible(level >= kGreatLevel);
}

void celebrateLevelMarks(Node& sheet, int level) {
    // The great mark lights up only on the step to level 5. As 5 % 5 is 0, the first small mark,
    // image_3, sparkles along with it.
    if (level == kGreatLevel) addEffect(sheet.get(numbered("image", kGreatMark)), UIEffectKind::BigStar);
    sparkleOn(sheet.get(numbered("image", kSmallMarks[level % kGreatLevel])));
}

void sparkleOn(Node& mark, float scale) {
    addEffect(mark, UIEffectKind::SmallStar).setScale(scale);
}

void showAmount(Label& label, const Price& price) {
    label.setNumber(price.amount);
    // The timer keeps this callback after the function returns, so the price is captured by value.
    const auto tint = [&label, price](float) { label.setColor(canAfford(price) ? kWhite : kUnaffordable); };
    // Sets the colour at once instead of leaving it to the timer.
    tint(0);
    // The gold exchange may open on top at any time.
    label.every("watch the purse", 0.2f, tint);
}

void showPrice(Label& label, Node& coin, Node& diamond, const Price& price) {
    showAmount(label, price);
    coin.setVisible(price.currency == Currency::Gold);
    diamond.setVisible(price.currency == Currency::Diamond);
}

}  // namespace velmora
