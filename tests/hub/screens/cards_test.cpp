/*
 * Checks the cards and list rows that describe guns, outfits, bosses and items by drawing them
 * into a separate draw list and reading back the recorded commands. The fixture's helpers form a
 * chain: a card is stepped, drawn, turned into captions and destroyed, and the captions may then
 * go on to a check that they do not overlap. Other tests press and release on the running game to
 * see what closes a card, or search the commands for the colour of a letter or panel. The last
 * test feeds a tilt filter by hand and needs no game.
 */
#include <gtest/gtest.h>

#include <ranges>

#include "assets/pictures.h"
#include "frame/ids.h"
#include "frame/palette.h"
#include "harness/lettering.h"
#include "harness/sitting.h"
#include "hub/screens/dictionary_entry.h"
#include "hub/screens/gun_card.h"
#include "hub/screens/info_card.h"

namespace td {
namespace {

// The comparisons are strict, so boxes that merely share an edge do not overlap: one that ends at
// 10 and one that begins at 10 are apart.
bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class Cards : public testing::Test, public Sitting {
protected:
    void SetUp() override { launch_to_title(); }

    static std::vector<Lettering> expect_readable_within(const Box& limits, auto draw) {
        constexpr double smallest_letters = 17.5;
        DrawList list;
        Canvas canvas(list, {});
        draw(canvas);
        const std::vector<Lettering> captions = lettering_in(list);
        // A drawing without any text would otherwise pass, since the loop below would have nothing
        // to check.
        EXPECT_FALSE(captions.empty());
        for (const auto& [text, box, on_screen, size] : captions) {
            EXPECT_GE(size, smallest_letters) << text;
            // Two opposite corners inside the limits put the whole upright box inside them.
            EXPECT_TRUE(limits.contains({box.left, box.top}) && limits.contains({box.right, box.bottom})) << text;
        }
        return captions;
    }

    // Destroys the card that it is given, so the reference is dead afterwards and a loop over many
    // ids leaves no cards behind. The captions returned are copies and outlive it.
    static std::vector<Lettering> expect_card_readable(const Box& limits, par_info& card) {
        for (int tick = 0; tick < 20; ++tick) card.step();
        const auto captions = expect_readable_within(limits, [&](Canvas& canvas) { card.draw(canvas); });
        card.destroy();
        return captions;
    }

    // Each caption also meets itself here, and equal text excuses that pair. It equally excuses
    // the same words drawn twice in nearly the same place.
    static void expect_apart(const std::vector<Lettering>& captions) {
        for (const Lettering& a : captions) {
            for (const Lettering& b : captions) {
                EXPECT_TRUE(a.text == b.text || !overlap(a.box, b.box)) << a.text << " runs into " << b.text;
            }
        }
    }
};

TEST_F(Cards, EveryGunsCaptionsFit) {
    for (int gun = 1; gun <= gun_count; ++gun) {
        expect_apart(expect_card_readable(screen_box.grown(-16), open_gun_card(gun)));
    }
}

TEST_F(Cards, EveryOutfitsBossesAndTreasuresCaptionsFitTheirPanelsAndRows) {
    constexpr Box panel{12, 30, 318, 380};
    constexpr Box row{-120, -75, 570, 75};
    // The items are bounded by their highest id where the others have a count, so an item numbered
    // above the soul pearl would go untested until this bound moves.
    const struct {
        ui_3dinfo& (*open)(int);
        DictionaryEntry (*entry)(int);
        int count;
    } catalogues[] = {{open_outfit_card, DictionaryEntry::of_outfit, outfit_count},
                      {open_boss_card, DictionaryEntry::of_boss, boss_count},
                      {open_item_card, DictionaryEntry::of_item, item::soul_pearl}};
    for (const auto& catalogue : catalogues) {
        for (int id = 1; id <= catalogue.count; ++id) {
            // The card's captions are checked for size and place alone; only those of the row must
            // also keep apart.
            expect_card_readable(panel, catalogue.open(id));
            expect_apart(
                expect_readable_within(row, [&](Canvas& canvas) { catalogue.entry(id).draw_row(canvas, 0, 1); }));
        }
    }
}

TEST_F(Cards, TheHoldThatOpensACardDoesNotCloseIt) {
    // The finger goes down before either card exists and is lifted after both have been up for 40
    // ticks, so neither may take that release for a press of its own.
    press({360, 1270});
    open_item_card(item::soul_pearl);
    open_gun_card(gun::starter);
    tick(40);
    release();
    tick(40);
    EXPECT_EQ(count<par_info>(), 2);
    // With no soul collected, the first tier is 51 souls away.
    EXPECT_TRUE(shows("再收集 51 个灵魂"));

    tap({360, 1270});
    EXPECT_TRUE(tick_until_no<par_info>());
}

/// The last text or sprite that a card draws as asked, over any shadow of it, in the colour that it was drawn in.
template <class Command>
std::optional<Colour> colour_drawn(par_info& card, auto matches) {
    for (int tick = 0; tick < 20; ++tick) card.step();
    DrawList list;
    Canvas canvas(list, {});
    card.draw(canvas);
    card.destroy();
    for (const DrawList::Command& command : std::ranges::reverse_view(list.commands)) {
        const auto* drawn = std::get_if<Command>(&command);
        if (drawn != nullptr && matches(list, *drawn)) return drawn->paint.colour;
    }
    // An empty result equals no colour, so a card that never draws the wanted thing fails the
    // comparison.
    return std::nullopt;
}

TEST_F(Cards, GradesAndColoursFollowTheTiers) {
    // Guns 8 and 9, and 40 and 41, are neighbours on either side of a tier's edge, so a limit that
    // is off by one shows up here.
    for (const auto& [gun, letter, colour] : {std::tuple{1, "D", colours::white},
                                              {8, "C", col_green},
                                              {9, "B", col_blue},
                                              {40, "S", col_gold},
                                              {41, "X", col_red}}) {
        const auto is_letter = [&](const DrawList& list, const DrawList::Text& text) {
            // The list keeps the characters of its texts in one string, and a text is a slice of
            // it. The whole slice must match, so a "C" inside a longer caption is passed over.
            return list.characters.substr(text.first, text.length) == letter;
        };
        EXPECT_EQ(colour_drawn<DrawList::Text>(open_gun_card(gun), is_letter), colour) << gun;
    }

    const auto is_panel = [](const DrawList&, const DrawList::Sprite& sprite) {
        return sprite.picture == Pic::info_panel;
    };
    // Bosses 10 and 11, outfits 5 and 6, and items 40 and 41 lie on either side of a change of
    // colour.
    struct Case {
        ui_3dinfo& (*open)(int);
        int id;
        Colour colour;
    };
    // clang-format off
    for (const auto& [open, id, colour] : std::to_array<Case>({
        {open_boss_card,    1, colours::silver}, {open_boss_card,   10, colours::silver},
        {open_boss_card,   11, col_green},       {open_boss_card,   41, col_gold},
        {open_outfit_card,  5, col_green},       {open_outfit_card,  6, col_blue},
        {open_outfit_card, 16, col_gold},        {open_outfit_card, 26, col_red},
        {open_item_card,    1, col_blue},        {open_item_card,   40, col_red},
        {open_item_card,   41, col_yellow},      {open_item_card,   59, col_violet},
    })) EXPECT_EQ(colour_drawn<DrawList::Sprite>(open(id), is_panel), colour) << id;
    // clang-format on
}

// With a threshold of 0.08, 0.05 is ignored but 0.2 is taken. The small step on to 0.21 continues
// that movement and is followed, while the turn back to 0.15 is only 0.06 away and is held at
// 0.21. At 0.1 the distance is 0.11, so the filter follows again.
TEST(TiltFilter, IgnoresATremorButFollowsAMovement) {
    TiltFilter filter(0, 0.08);
    EXPECT_EQ(filter.follow(0.05), 0);
    EXPECT_EQ(filter.follow(0.2), 0.2);
    EXPECT_EQ(filter.follow(0.21), 0.21);
    EXPECT_EQ(filter.follow(0.15), 0.21);
    EXPECT_EQ(filter.follow(0.1), 0.1);
}

}  // namespace
}  // namespace td
