/*
 * Checks line breaking and word filtering on literal texts, after a launch that provides the font
 * and the fake files.
 */
#include "frame/text_layout.h"

#include <gtest/gtest.h>

#include "harness/sitting.h"

namespace td {
namespace {

struct TextLayout : testing::Test, Sitting {
    TextLayout() { launch(); }
};

TEST_F(TextLayout, ALineBreaksAfterTheCharacterThatMakesItTooWide) {
    // Chinese characters are 20 wide here, and Latin ones 10.
    const struct {
        std::string_view text;
        double width;
        std::string_view broken;
    } cases[] = {
        {"", 0, ""},
        {"一二三四五\n六", 100, "一二三四五\n六"},
        {"一二三四五六七八九十百千", 100, "一二三四五六\n七八九十百千"},
        {"一二三", 0, "一\n二\n三"},
        {"一二\n三", 30, "一二\n\n三"},
        {"tower", 20, "tow\ner"},
        {"\xe4\xb8", 0, "\xe4\n\xb8"},
    };
    // At width 100 five Chinese characters just fit. The sixth makes 120 and stays on the line,
    // with the break after it. A break already in the text is kept, so one inserted right before
    // it leaves an empty line.
    for (const auto& [text, width, broken] : cases) EXPECT_EQ(s_strbreak(Font::t_font, text, width), broken);
}

TEST_F(TextLayout, TheFilterStarsOutListedWordsInTheListsOrder) {
    fake.files.assets.erase("mgc.txt");
    EXPECT_EQ(str_mgc("笨蛋"), "笨蛋");

    fake.files.assets["mgc.txt"] = "笨蛋\r\n\r\nbc\nab";
    EXPECT_EQ(str_mgc("小明"), "小明");
    EXPECT_EQ(str_mgc("大笨蛋笨蛋"), "大**");
    // The listed bc is replaced before ab, so abc becomes a* and not *c.
    EXPECT_EQ(str_mgc("abc ab AB"), "a* * AB");

    fake.files.assets["mgc.txt"] = std::string(4037, '\n') + "last\nlate\n";
    EXPECT_EQ(str_mgc("last late"), "* late");
}

}  // namespace
}  // namespace td
