/*
 * Checks how printable() renders untrusted text for the log.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace std::string_literals;

TEST(Log, TextFromOutsideKeepsItsCharactersAndEscapesWhatCouldBreakOrFoolALine) {
    // The s suffix keeps the zero byte inside the string. Backslashes are doubled so that a
    // literal \x41 cannot pass for an escape; valid line-breaking characters show as code points,
    // invalid bytes singly.
    const std::pair<std::string, std::string> cases[] = {
        {"星砂 {\"ret\":0}", "星砂 {\"ret\":0}"},
        {"a\0b\xff\n\r\t\x7f"s, R"(a\x00b\xff\n\x0d\x09\x7f)"},
        {"\\x41 \xc2\x85 \xe2\x80\xa8", R"(\\x41 \u0085 \u2028)"},
        // Overlong, surrogate, beyond U+10FFFF, five bytes, and cut short.
        {"\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xf8\x88\x80\x80\x80 \xe6\x98",
         R"(\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xf8\x88\x80\x80\x80 \xe6\x98)"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(printable(text), shown);
}

}  // namespace
}  // namespace velmora
