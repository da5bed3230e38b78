#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "inventory/rules/belonging.h"
#include "inventory/rules/prices.h"

// Fills in the widgets that the layouts about goods have in common. Each looks them up by name inside `sheet`.

namespace velmora {

class Label;
class Node;

/// The most attribute lines that any layout has room for.
inline constexpr std::size_t kAttributeLineCount = 6;

/// The widget "STEM_NUMBER".
std::string numbered(std::string_view stem, std::size_t number);

/// The attributes that get a line: the first few that are above 0.
std::vector<AttributeField> listedAttributes(const Attributes& attributes);

/// One text such as "力量+20" for each of those.
std::vector<std::string> attributeLines(const Attributes& attributes);

/// The framed icon and the name.
void showHeading(Node& sheet, const Belonging& goods);
/// The heading, `count`, and all else that there is to say about that kind of goods.
void showDetails(Node& sheet, const Belonging& goods, int count);
/// "`caption`LEVEL", in red while the heroes are below it. Says whether they have reached it.
bool showUseLevel(Node& sheet, std::string_view caption, int useLevel);

/// The strengthening level: one to five small marks, which start again beside a great one from level 5.
void showLevelMarks(Node& sheet, int level, std::string_view stem = "image");
/// Sparkles on the marks that `level` has just lit.
void celebrateLevelMarks(Node& sheet, int level);
void sparkleOn(Node& mark, float scale = 1);

/// Shows the amount, in red for as long as the player cannot pay it.
void showAmount(Label& label, const Price& price);
/// The same, beside the one of the two icons that fits.
void showPrice(Label& label, Node& coin, Node& diamond, const Price& price);

}  // namespace velmora
