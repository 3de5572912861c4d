/*
 * Checks the bag screen: how treasure bubbles spread and answer touches, which cards open from it,
 * and what it says about guns and outfits. Each test fills the run controller's loadout and then
 * calls open(), which builds a new bag and lets it settle. Texts are mostly checked through
 * shows(); where colour, size or position matters, the bag is drawn into a DrawList and the
 * recorded commands are examined.
 */
#include "hub/screens/bag.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "frame/palette.h"
#include "frame/texts/texts.h"
#include "harness/duel.h"
#include "harness/lettering.h"
#include "hub/screens/gun_card.h"
#include "hub/screens/info_card.h"

namespace td {
namespace {

/// The bag as a pause opens it: there is no hero, only the run controller's copy of its loadout.
class Bag : public testing::Test, public Duel {
protected:
    // The point that is tapped to reach the figure wearing the outfit.
    static constexpr Vec2 figure{360, 1050};

    void SetUp() override { launch_to_title(); }

    // Replaces any bag that is open, so the new one takes up the current loadout, and gives the
    // bubbles 60 ticks to settle. The returned span is a view into that bag: do not use it after
    // another open().
    std::span<const ui_item> open() {
        destroy_all<ui_bag>();
        const ui_bag& bag = create<ui_bag>();
        tick(60);
        return bag.bubbles().all();
    }
};

TEST_F(Bag, CopiesThatStartOnOnePointSpreadOut) {
    run().db_item[item::ice_crystal] = 3;
    for (int item = 1; item <= 15; ++item) run().db_item[item] = 1;
    run().db_item[item::sprite_mark] = 1;

    // Repeated so that a spread that works in just some openings is noticed.
    for (int opening = 0; opening < 20; ++opening) {
        const auto bubbles = open();
        ASSERT_EQ(bubbles.size(), 18U);
        for (const ui_item& a : bubbles) {
            for (const ui_item& b : bubbles) {
                if (&a == &b) continue;
                // Copies of one treasure may lie closer together, 60 apart, than different
                // treasures, which need 81.
                EXPECT_GE(distance(a.at, b.at), a.type == b.type ? 60 : 81);
            }
        }
    }
}

// With 300 copies nothing is asked about spacing, just that every bubble stays inside the box.
TEST_F(Bag, AHoardTooLargeToSpreadOutStaysWithinReach) {
    run().db_item[item::ice_crystal] = 300;
    for (const ui_item& bubble : open()) EXPECT_TRUE((Box{35, 150, 685, 850}.contains(bubble.at)));
}

TEST_F(Bag, ATapNamesATreasureAndOnlyASteadyHoldOpensItsCard) {
    run().db_item[item::ice_crystal] = 1;
    const Vec2 bubble = open().front().at;
    tap(bubble);
    tick(15);
    EXPECT_TRUE(shows("冰晶"));
    tap({5, 5});
    tick(15);
    EXPECT_FALSE(shows("冰晶"));

    // The finger slides off the bubble and comes back. Although it then rests for 40 ticks, twice
    // what a hold needs, the movement has spoiled the hold.
    press(bubble);
    drag(bubble + Vec2{50, 0});
    drag(bubble);
    tick(40);
    release();
    EXPECT_FALSE(exists<ui_3dinfo>());

    press(bubble);
    // The card opens on the twentieth tick of a steady hold, not on the nineteenth.
    tick(19);
    EXPECT_FALSE(exists<ui_3dinfo>());
    tick();
    EXPECT_TRUE(exists<ui_3dinfo>());
}

TEST_F(Bag, WhereTwoCopiesAreInReachTheFirstToAppearTakesTheTap) {
    run().db_item[item::ice_crystal] = 2;
    const auto bubbles = open();
    ASSERT_EQ(bubbles.size(), 2U);
    const Vec2 first = bubbles[0].at;
    const Vec2 second = bubbles[1].at;
    ASSERT_LT(distance(first, second), 68);
    // A point 33 from the first bubble on the line to the second. With the two 62 apart it is 29
    // from the second, so choosing by distance would pick the wrong one.
    const Vec2 nearer_the_second = first + (second - first) * (33 / distance(first, second));
    ASSERT_LT(distance(nearer_the_second, second), distance(nearer_the_second, first));

    tap(nearer_the_second);
    tick(10);
    EXPECT_GT(bubbles[0].str_alpha, 0);
    EXPECT_EQ(bubbles[1].str_alpha, 0);
}

// `out1` is the body and `out2` the head. Unlike pieces list a bonus each and open nothing; two
// pieces of the same outfit show its name and open its card.
TEST_F(Bag, TheFigureOpensACardOnlyForAWholeSet) {
    run().out1 = outfit::nurse;
    run().out2 = outfit::barbarian;
    open();
    EXPECT_TRUE(shows("头:攻击+5衣:生命+5"));
    tap(figure);
    EXPECT_FALSE(exists<par_info>());

    run().out2 = outfit::nurse;
    open();
    EXPECT_TRUE(shows("[护士]"));
    tap(figure);
    EXPECT_TRUE(exists<ui_3dinfo>());
}

TEST_F(Bag, TheSecondGunShowsWhatASwapWouldGive) {
    run().gun2 = gun::green_rind;
    run().gun_lv2 = 7;
    run().out_lv = 8;
    set_v2s(slot_atk, 100);
    open();
    // The attack slot already includes the gun in hand, so a swap takes that gun's attack off
    // before adding the second's.
    const double swapped = 100 - gun_stats(gun::starter).attack + gun_stats(gun::green_rind).attack;
    EXPECT_TRUE(shows("攻击:100暴击率:0%"));
    EXPECT_TRUE(shows("攻击:" + number_text(swapped) + "暴击率:7%"));
    EXPECT_TRUE(shows("格挡率:8%"));

    tap({570, 1050});
    ASSERT_TRUE(exists<ui_guninfo>());
    EXPECT_EQ(find<ui_guninfo>()->gunid, gun::green_rind);
}

TEST_F(Bag, TheBackKeyPutsTheBagAwayWithTheCardOpenedFromIt) {
    run().gun2 = gun::green_rind;
    open();
    tap({570, 1050});
    tick(30);
    ASSERT_TRUE(exists<ui_guninfo>());
    // A single press has to close both, the card and the bag beneath it.
    press_back();
    tick(40);
    EXPECT_FALSE(exists<ui_guninfo>());
    EXPECT_FALSE(exists<ui_bag>());
}

// Each half is rounded down on its own: 7 / 2 = 3 and 11 / 2 = 5, with the run's 5 making 13.
// Halving the sum of 18 would give 14.
TEST_F(Bag, WithAHeroEachPieceAddsHalfItsOwnLevelToTheBlockChance) {
    player& present = create<player>();
    present.db_out[outfit::nurse] = 7;
    present.db_out[outfit::veteran] = 11;
    present.body_id = outfit::nurse;
    present.head_id = outfit::veteran;
    run().p_block = 5;
    create<ui_bag>();
    // The hero goes before any tick passes, so the figure shown must come from levels read when
    // the bag was created.
    present.destroy();
    tick(60);
    EXPECT_TRUE(shows("格挡率:13%"));
}

TEST_F(Bag, EachGunIsNamedInItsTiersColourTheStartingGunToo) {
    for (const auto& [gun, colour] :
         {std::pair<int, Colour>{gun::starter, col_green}, {gun::wasp, col_green}, {41, col_red}}) {
        run().gun1 = gun;
        // Gun 9 is in tier B, so the second gun's colour should not be mistaken for the green or
        // red expected of the first.
        run().gun2 = 9;
        open();
        DrawList list;
        Canvas canvas(list, {});
        find<ui_bag>()->draw(canvas);
        const std::string name = fmt::format("[{}]", s_get_str(txt_gun_name, gun));
        // Stays empty if the name is never drawn, and an empty optional does not equal any colour,
        // so a missing name fails too.
        std::optional<Colour> drawn;
        for (const DrawList::Command& command : list.commands) {
            const auto* text = std::get_if<DrawList::Text>(&command);
            if (text != nullptr && list.characters.substr(text->first, text->length) == name)
                drawn = text->paint.colour;
        }
        EXPECT_EQ(drawn, colour) << gun;
    }
}

TEST_F(Bag, EveryGunOutfitAndTreasureReadsWellInIt) {
    constexpr double smallest_letters = 17.5;
    // A tooltip lies on a box of its own, over whatever it covers.
    const auto expect_readable = [&](std::string_view what, bool tooltip = false) {
        DrawList list;
        Canvas canvas(list, {});
        find<ui_bag>()->draw(canvas);
        const std::vector<Lettering> texts = lettering_in(list);
        // An ASSERT leaves just the lambda, so the loops that call it carry on with the next
        // loadout.
        ASSERT_FALSE(texts.empty()) << what;
        for (const Lettering& a : texts) {
            EXPECT_GE(a.size, smallest_letters) << what << ": " << a.text;
            EXPECT_TRUE(a.on_screen.left >= 0 && a.on_screen.right <= screen_width) << what << ": " << a.text;
            for (const Lettering& b : texts) {
                const Box& x = a.on_screen;
                const Box& y = b.on_screen;
                // Two boxes are apart if one ends before the other begins in either direction;
                // touching edges count as apart.
                const bool apart = x.right <= y.left || y.right <= x.left || x.bottom <= y.top || y.bottom <= x.top;
                // A tooltip is excused from overlapping only; its letters must still be large
                // enough and within the screen's width.
                EXPECT_TRUE(&a == &b || apart || tooltip) << what << ": " << a.text << " runs into " << b.text;
            }
        }
    };
    for (int gun = 1; gun <= gun_count; ++gun) {
        run().gun1 = gun;
        // The second gun runs through the list from the other end, so each gun appears in both
        // places.
        run().gun2 = gun_count + 1 - gun;
        // A whole set first, then a head with a body 17 further on. The remainder plus 1 keeps
        // both ids within 1 to outfit_count.
        for (const auto& [head, body] : {std::pair{gun % outfit_count + 1, gun % outfit_count + 1},
                                         {gun % outfit_count + 1, (gun + 17) % outfit_count + 1}}) {
            run().out2 = head;
            run().out1 = body;
            open();
            expect_readable(fmt::format("gun {}, head {}, body {}", gun, head, body));
        }
    }

    for (int item = 1; item <= item::soul_pearl; ++item) {
        // Emptied first, so that the one bubble at the front is the treasure being tried.
        run().db_item = {};
        run().db_item[item] = 1;
        tap(open().front().at);
        tick(15);
        expect_readable(fmt::format("treasure {}", item), true);
    }

    run().db_item[item::manifold_heart] = 300;
    const auto bubbles = open();
    // The leftmost and rightmost bubbles of a large hoard are where a tooltip is most likely to
    // run off the screen.
    for (const auto& edge : {std::ranges::min_element(bubbles, {}, [](const ui_item& b) { return b.at.x; }),
                             std::ranges::max_element(bubbles, {}, [](const ui_item& b) { return b.at.x; })}) {
        tap(edge->at);
        tick(15);
        expect_readable(fmt::format("a treasure at {}", edge->at.x), true);
    }
}

}  // namespace
}  // namespace td
