/*
 * Feeds the JSON reader, the save-text codec and the time parser with good and bad input, without
 * starting a game. None of them is expected to throw: bad input gives an absent or empty result,
 * which the callers can test for.
 */
#include <gtest/gtest.h>

#include "online/wire/json.h"
#include "online/wire/save_text.h"
#include "online/wire/server_time.h"

namespace td {
namespace {

TEST(Wire, JsonBeyondItsLimitsIsAbsentButMarksInsideTextsDontCount) {
    std::string many_values = "[0";
    // Together with the first 0 this makes max_values + 2 values, safely past the limit.
    for (int value = 0; value <= Json::max_values; ++value) many_values += ",0";

    EXPECT_FALSE(Json::parse(many_values + "]").present());
    EXPECT_FALSE(Json::parse(std::string(9, '[') + std::string(9, ']')).present());
    EXPECT_FALSE(Json::parse('"' + std::string(Json::max_bytes, 'x') + '"').present());
    // The 13 brackets stand inside a text and do not count as nesting, although nine real ones are
    // too deep.
    EXPECT_EQ(Json::parse(R"({"a\\":"\"[[[[[[[[[[[[["})")["a\\"].text(), "\"[[[[[[[[[[[[[");
}

TEST(Wire, ANumberMayComeAsATextButMustBeSane) {
    EXPECT_EQ(Json::parse(R"("-12.5")").number(), -12.5);
    for (const char* text : {R"("12 stars")", R"("")", R"("inf")", R"("nan")", "1e300", "true", "[1]", "null"}) {
        EXPECT_EQ(Json::parse(text).number(), std::nullopt) << text;
    }
}

TEST(Wire, TheCloudSaveTextIsBase64OfCrLfLinesWithTwoMarksSwapped) {
    // Line ends become CR LF before encoding. Standard Base64 would give YT0+ and Pz8/; here +
    // becomes ! and / becomes -.
    EXPECT_EQ(url_64encode("a=>>>\nb=???"), "YT0!Pj4NCmI9Pz8-DQo=");
    for (const std::string file : {"", "签\r\n", "签名\r\n1\r\n", "签名\r\n12\r\n"}) {
        EXPECT_EQ(url_64decode(url_64encode(file)), file);
    }
    for (const char* text : {"YT0", "YT0+", "Y=0!", "Y===", "YT0!\r\n\r\n"}) EXPECT_FALSE(url_64decode(text)) << text;
}

TEST(Wire, OnlyARealMomentIsATime) {
    // Times are read as UTC, and the marks between the numbers may vary.
    EXPECT_EQ(s_time("2018-09-02 12:00:00"), 1'535'889'600);
    EXPECT_EQ(s_time("2018/09/02T12.00.01Z"), 1'535'889'601);
    for (const char* text : {"2018-09-02", "2018-02-30 12:00:00", "2018-09-02 24:00:00", "20xx-09-02 12:00:00"}) {
        EXPECT_FALSE(s_time(text)) << text;
    }
}

}  // namespace
}  // namespace td
