/*
 * Checks text from line breaking up to finished pixels. The table test hands breakLines an advance
 * of 1 for each character, so no font takes part and widths read as character counts. The drawing
 * tests use real glyphs: they measure in points, then paint through a TestHost and read back quad
 * counts or the captured frame.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/gfx/line_breaks.h"
#include "support/pictures.h"
#include "support/test_host.h"

namespace velmora {
namespace {

TEST(LineBreaks, FollowTheRulesOfEachScript) {
    const struct {
        std::u32string_view text;
        float width;
        std::vector<std::u32string_view> lines;
    } cases[] = {
        {U"每击造成伤害", 3, {U"每击", U"造成", U"伤害"}},
        {U"可以增加很多基础属性", 7, {U"可以增加很多", U"基础属性"}},
        {U"购买4个碎片", 4, {U"购买4个", U"碎片"}},
        {U"快去提升战力吧！", 6, {U"快去提升", U"战力吧！"}},
        {U"一起把星空点亮吧！", 8, {U"一起把星空", U"点亮吧！"}},
        {U"一二三四五六七八九十", 4, {U"一二三四", U"五六七", U"八九十"}},
        {U"一二三四，五六七八九十", 9, {U"一二三四，", U"五六七八九十"}},
        {U"一二，三四五六七八九", 9.5f, {U"一二，三四五六", U"七八九"}},
        {U"受到攻击时，有2%的几率不被打断。", 16, {U"受到攻击时，", U"有2%的几率不被打断。"}},
        {U"一，二三四五六七八", 6, {U"一，二三四五", U"六七八"}},
        {U"一二三四\n五六", 4, {U"一二三四", U"五六"}},
        {U"一二三，四", 3, {U"一二", U"三，四"}},
        {U"一二（三）", 3, {U"一二", U"（三）"}},
        {U"攻击+120%点", 6, {U"攻击", U"+120%点"}},
        {U"ab cd efg", 5, {U"ab cd", U"efg"}},
        {U"abcdef", 4, {U"abcd", U"ef"}},
        {U"一二", 0.5f, {U"一", U"二"}},
        {U"a b\n\n c", 0, {U"a b", U"", U" c"}},
    };
    // With an advance of 1, a width of 3 holds three characters. For 一二三，四 the comma may not begin
    // a line, so 三 moves down with it and the result is 一二 and 三，四. A width of 0 turns wrapping
    // off and leaves just the newlines, while 0.5 still puts one character on each line.
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(breakLines(text, width, [](char32_t) { return 1; }), lines);
}

TEST(TextDrawing, MeasuresInPointsAndSurvivesAnyBytes) {
    EXPECT_EQ(measureText("星砂物语", {.fontSize = 20}, 0), (Size{80, 24}));
    // Three characters would fit into 70, but the break is balanced into two and two, hence 40
    // wide and two lines of 24.
    EXPECT_EQ(measureText("星砂物语", {.fontSize = 20}, 70), (Size{40, 48}));
    // Neither byte sequence is valid UTF-8, yet the text still measures as two lines.
    EXPECT_EQ(measureText("\xed\xa0\x80\xf7\xbf\xbf\xbf", {.fontSize = 20}, 1).height, 48);
    EXPECT_FALSE(renderText("", {}, 0));

    TestHost host;
    // A cut-off sequence, stray bytes, a control character and 5000 letters without a break must
    // still end up as one quad.
    host.show(make<Text>("\xe6\x98 \xff\x80\xf7\xbf\xbf\xbf\x01" + std::string(5000, 'w')));
    EXPECT_EQ(host.draw().quads, 1);
}

TEST(TextDrawing, IsPaintedAnewForTheScaleItIsDrawnAtAndRingedByItsOutline) {
    constexpr Color kOutline{255, 0, 0};
    TestHost host({800, 480});
    Text& text = host.show(make<Text>("一", TextStyle{.fontSize = 10, .outline = kOutline, .outlineWidth = 1}));
    text.setPosition({400, 240});
    host.draw();
    // The first draw has already painted the text at scale 1. Enlarging that picture would blur
    // its edges, so sharp ones show that it was painted again.
    text.setScale(10);
    const Bitmap frame = host.capture();

    int fill = 0, above = 0, below = 0, blurred = 0;
    for (int y = 0; y < 480; ++y) {
        const Color color = frame.at(400, y).color;
        // Walks down a column through the single stroke. Outline pixels count as above until the
        // first white one and as below afterwards; other colours count as blurred, and the next
        // line takes the black background out again.
        ++(color == kWhite ? fill : color == kOutline ? (fill ? below : above) : blurred);
        blurred -= color == kBlack;
    }
    EXPECT_GT(fill, 3);
    EXPECT_NEAR(above, 10, 1);
    EXPECT_NEAR(below, 10, 1);
    EXPECT_LE(blurred, 4);
}

}  // namespace
}  // namespace velmora
