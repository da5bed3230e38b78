/*
 * Pins down how JSON text is parsed, read, edited and dumped again. Strict parsing refuses bad
 * input with a reason, while lenient parsing puts nulls in place of values it cannot hold and
 * counts them, yet still refuses broken syntax. Most checks compare a dump with the expected text,
 * so they cover reading and writing together.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "support/errors.h"
#include "support/folders.h"

namespace velmora {
namespace {

TEST(Json, KeepsOrderTextAndWholeNumbersThroughARoundTrip) {
    // 9007199254740993 is 2^53 + 1, which a double would round, and the last number is the lowest
    // 64-bit integer, so both must be kept as integers.
    const std::string text =
        R"({"z":9007199254740993,"a":[true,null,-0.1,"星\n\u0000"],"m":{},"n":-9223372036854775808})";
    const Json json = Json::parse(text).value();
    EXPECT_EQ(json.dump(), text);
    EXPECT_EQ(json["z"].asInt64(), 9007199254740993);
    // The star takes three bytes in UTF-8, and the newline and the embedded zero one each.
    EXPECT_EQ(json["a"][3].asString().size(), 5u);
}

TEST(Json, ReadsSpacingEscapesAndEveryFormOfNumber) {
    // 9223372036854775808 is one more than a signed 64-bit integer holds, so it becomes a real
    // number. A plain -0 is the integer 0, while -0.0 stays real and keeps its sign.
    const std::pair<std::string, std::string> cases[] = {
        {" {\"a\" : [ 1 , 2 ] ,\"b\":{}}\t\r\n", R"({"a":[1,2],"b":{}})"},
        {R"("\ud83d\ude00\/\b\f\n\r\t\u00e9")", "\"😀/\\b\\f\\n\\r\\té\""},
        {"[999999999999999999,-9223372036854775807,9223372036854775808,1E2,-0.5e-1,-0]",
         "[999999999999999999,-9223372036854775807,9223372036854776000.0,100.0,-0.05,0]"},
        {"[0.1,-12.345,0.000001234,123456789.012345,-0.0]", "[0.1,-12.345,0.000001234,123456789.012345,-0.0]"},
    };
    for (const auto& [text, dumped] : cases) EXPECT_EQ(Json::parse(text).value_or(Json()).dump(), dumped) << text;
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::parse(nested(Json::kMaxDepth)));
    EXPECT_FALSE(Json::parse(nested(Json::kMaxDepth + 1)));
}

TEST(Json, WhatIsAbsentMistypedOrTooLargeReadsAsTheFallback) {
    const Json json = Json::parse(R"({"text":"7","big":3000000000,"huge":1e300,"real":-2.9,"list":[1]})").value();
    // The string "7" is not converted, and 3000000000 does not fit an int, so neither is read as a
    // number or cut short.
    for (const char* key : {"absent", "text", "big", "huge", "list"}) EXPECT_EQ(json[key].asInt(-1), -1) << key;
    EXPECT_EQ(json["real"].asInt(), -2);
    EXPECT_EQ(json["huge"].asFloat(4), 4);
    // Index 1 is past the end of the list, and looking further into what is absent is allowed at
    // any step.
    EXPECT_EQ(json["list"][1]["deeper"][0].asString("none"), "none");
    EXPECT_TRUE(json["text"].items().empty());
}

TEST(Json, RefusesMalformedTextWithAReason) {
    // The exponent -2147483639 fits 32 bits, but the digits after the point push it below the
    // 32-bit minimum. The million brackets must be refused without using up the stack.
    const std::string cases[] = {"",
                                 "{",
                                 "[1,]",
                                 "{\"a\"}",
                                 "1 2",
                                 "\"\\ud800\"",
                                 "1e999",
                                 "0.00000000000000000001e-2147483639",
                                 std::string(1'000'000, '[')};
    for (const std::string& text : cases) {
        std::string error;
        EXPECT_FALSE(Json::parse(text, &error)) << text.substr(0, 40);
        EXPECT_FALSE(error.empty());
    }
}

TEST(Json, ALenientReadingPutsANullWhereAValueCannotBeHeld) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const auto nestedAround = [](int depth, std::string_view inner) {
        return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
    };
    struct Case {
        std::string text;
        std::string dumped;
        int dropped;
    };
    // An object around kMaxDepth arrays is one level too deep, so only the innermost array turns
    // null. A key that is not valid text takes its whole member with it, as no null can stand for
    // a key.
    const Case cases[] = {
        {R"({"a":1e400,"b":[-1e-400,2,"1e400"],"c":1.5e+308})", R"({"a":null,"b":[null,2,"1e400"],"c":1.5e308})", 2},
        {"[" + std::string(400, '7') + "]", "[null]", 1},
        {R"({"deep":)" + nested(Json::kMaxDepth) + R"(,"next":1})",
         R"({"deep":)" + nestedAround(Json::kMaxDepth - 1, "null") + R"(,"next":1})", 1},
        {R"(["\ud800","a\uDBFF\u0041","\udc00","\ud83d\ude00","\\ud800","\ud800)", "", 0},
        {R"(["\ud800","a\uDBFF\u0041","\udc00","\ud83d\ude00","\\ud800"])", R"([null,null,null,"😀","\\ud800"])", 3},
        {"[\"ok\",\"\xC3(\",\"\xC0\xAF\",\"\xED\xA0\x80\",\"\xF4\x90\x80\x80\",\"\xE6\x98\x9F\"]",
         "[\"ok\",null,null,null,null,\"星\"]", 4},
        {"{\"\xFF\":1,\"k\":{\"\\ud800\":2}}", R"({"k":{}})", 2},
        {std::string(1'000'000, '['), "", 0},
        {"[1,]", "", 0},
    };
    for (const auto& [text, dumped, dropped] : cases) {
        int count = -1;
        const auto json = Json::parseLeniently(text, count);
        EXPECT_EQ(json ? json->dump() : "", dumped) << text.substr(0, 80);
        // The count is compared only when parsing succeeds, so the zeros beside refused texts are
        // not checked.
        if (json) {
            EXPECT_EQ(count, dropped) << text.substr(0, 80);
        }
    }
    int count = 0;
    // Everything below the depth limit goes as a single value, hence a count of 1 and not one for
    // each bracket.
    EXPECT_EQ(Json::parseLeniently(nested(200'000), count).value_or(Json()).dump(),
              nestedAround(Json::kMaxDepth, "null"));
    EXPECT_EQ(count, 1);
}

TEST(Json, EditsInPlace) {
    Json json = Json::object({{"a", 1}, {"b", "two"}, {"c", 3}});
    json.set("a", Json::array({1, 2.5}));
    // Pushing turns the string "two" into an array, and editing the absent "d" creates it.
    json.edit("b").push(false);
    json.edit("d").set("e", json["a"]);
    json.erase("c");
    EXPECT_EQ(json.dump(), R"({"a":[1,2.5],"b":[false],"d":{"e":[1,2.5]}})");
    // The new value is part of the old one, so it must outlive the contents it replaces.
    json = json["d"];
    EXPECT_EQ(json.dump(), R"({"e":[1,2.5]})");
}

TEST(Json, AMissingOrMalformedAssetIsAnErrorThatNamesIt) {
    writeAsset("broken.json", "{\"a\": ");
    for (const char* name : {"broken.json", "absent.json"}) {
        EXPECT_TRUE(readJsonAsset(name).isNull());
        EXPECT_TRUE(loggedError(name));
    }
}

}  // namespace
}  // namespace velmora
