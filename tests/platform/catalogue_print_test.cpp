/*
 * Checks the game's texts against its real fonts: every character used must have a glyph in both,
 * and every story must fit its card in width and lines. Both tests walk the tables through
 * s_get_str with indices from 0 to last_index.
 */
#include <gtest/gtest.h>

#include <set>

#include "frame/texts/texts.h"
#include "harness/sitting.h"
#include "platform/render/typefaces.h"

namespace td {
namespace {

constexpr int last_index = 130;  ///< Of the longest table.

TEST(CataloguePrint, EveryCharacterOfEveryTableHasAGlyph) {
    std::set<char32_t> characters;
    for (int table = txt_gun_sp; table <= txt_boss_info; ++table) {
        // Shorter tables are asked past their end too, so one bound serves for all of them.
        for (int index = 0; index <= last_index; ++index) {
            std::string_view text = s_get_str(static_cast<TextTable>(table), index);
            while (!text.empty()) characters.insert(take_character(text));
        }
    }
    // Blanks leave no ink and would fail the check for an empty glyph below.
    characters.erase(U' ');
    characters.erase(U'\n');

    Typefaces typefaces(TOWERDUEL_ASSET_DIR);
    for (const Font font : {Font::t_font, Font::f_text}) {
        const auto ink = [&](char32_t character) {
            return typefaces.rasterise(font, character, GlyphLayer::fill, 24).coverage;
        };
        // The font draws the same picture for any character it lacks. U+10FFFD is a private-use
        // character, so its picture serves as the sample to compare with.
        const auto missing_glyph = ink(U'\U0010FFFD');
        for (const char32_t character : characters) {
            const auto glyph = ink(character);
            EXPECT_TRUE(!glyph.empty() && glyph != missing_glyph) << "U+" << std::hex << std::uint32_t{character};
        }
    }
}

// The stories break their own lines, where the joke wants it; a card that had to wrap one would spoil that.
TEST(CataloguePrint, EveryStoryFitsItsCardAsWritten) {
    Typefaces typefaces(TOWERDUEL_ASSET_DIR);
    Sitting sitting;
    // Widths are now measured with the real fonts. The sitting holds a pointer to the typefaces,
    // which are declared first and so outlive it.
    sitting.fake.glyphs.real = &typefaces;
    sitting.launch();

    const struct {
        TextTable table;
        double width;
        int lines;
    } cards[] = {{txt_gun_detail, 730, 5}, {txt_out_detail, 690, 7}, {txt_item_info, 670, 5}, {txt_boss_info, 690, 5}};
    for (const auto& card : cards) {
        for (int id = 0; id <= last_index; ++id) {
            const std::string_view story = s_get_str(card.table, id);
            EXPECT_LE(text_width(Font::f_text, story), card.width) << story;
            EXPECT_LE(line_count(story), card.lines) << story;
        }
    }
}

}  // namespace
}  // namespace td
