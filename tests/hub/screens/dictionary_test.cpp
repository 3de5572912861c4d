/*
 * Drives the dictionary with simulated touches and the back key, and judges it by the objects that
 * exist and the text last drawn. A tap on a list row opens a card, and the id on that card tells a
 * test which row lay under the finger, hence how far the list has moved. Cards are cleared between
 * such probes so that an old one is not found in place of a new one. The manual is tested at the
 * end in a sitting of its own, mostly by how dark its veil is.
 */
#include "hub/screens/dictionary.h"

#include <gtest/gtest.h>

#include "frame/texts/texts.h"
#include "harness/drawn.h"
#include "harness/lettering.h"
#include "harness/sitting.h"
#include "hub/screens/gun_card.h"
#include "hub/screens/info_card.h"
#include "hub/screens/manual.h"
#include "hub/screens/manual_pages.h"

namespace td {
namespace {

class Dictionary : public testing::Test, public Sitting {
protected:
    // The game is launched here, so a test that needs stored values, such as gun levels, stores
    // them before this call.
    void open(sys_dic::Tab tab) {
        launch_to_title();
        open_dictionary(tab);
        tick(130);
    }

    void swipe(double from_y, double to_y) {
        press({360, from_y});
        for (int step = 1; step <= 15; ++step) drag({360, from_y + (to_y - from_y) * step / 15});
        release();
    }

    // Returns 0 if the tap opens no card, which no boss can be mistaken for, as their ids start at
    // 1. The id is copied out before the cards are destroyed, because the pointer ends with them.
    int boss_at(Vec2 point) {
        tap(point);
        const ui_3dinfo* const card = find<ui_3dinfo>();
        const int boss = card == nullptr ? 0 : card->type;
        destroy_all<par_info>();
        return boss;
    }
};

TEST_F(Dictionary, ATapOpensTheCardOfWhatItsTabLists) {
    open(sys_dic::Tab::guns);
    tap({280, 500});
    ASSERT_TRUE(exists<ui_guninfo>());
    EXPECT_EQ(find<ui_guninfo>()->gunid, 6);

    using enum ui_3dinfo::Kind;
    for (const auto& [tab_x, kind] : {std::pair{288.0, boss}, {432.0, outfit}, {576.0, item}}) {
        // A card still open would take the press meant for the tab, and close.
        destroy_all<par_info>();
        tap({tab_x, 100});
        tap({600, 620});
        ASSERT_TRUE(exists<ui_3dinfo>());
        EXPECT_EQ(find<ui_3dinfo>()->kind, kind);
        EXPECT_EQ(find<ui_3dinfo>()->type, 3);
    }
}

TEST_F(Dictionary, APressOnACardOrTheBackKeyOnAGunCardClosesOnlyTheCard) {
    open(sys_dic::Tab::guns);
    // The back key on a boss card is absent here because it closes the dictionary as well, which
    // the next test covers.
    for (const auto& [gun_card, by_key] : {std::pair{true, true}, {true, false}, {false, false}}) {
        gun_card ? void(open_gun_card(1)) : void(open_boss_card(1));
        tick(25);
        by_key ? press_back() : press({120, 300});
        tick(30);
        // The finger is lifted only after the card has had 30 ticks to close, so the release must
        // do nothing to the dictionary below.
        release();
        tick(30);
        EXPECT_FALSE(exists<par_info>());
        ASSERT_TRUE(exists<sys_dic>());
    }
    press_back();
    EXPECT_TRUE(tick_until_no<sys_dic>());
}

TEST_F(Dictionary, TheBackKeyOnAnInfoCardClosesTheDictionaryWithIt) {
    open(sys_dic::Tab::bosses);
    open_boss_card(1);
    tick(25);
    press_back();
    EXPECT_TRUE(tick_until_no<sys_dic>());
    EXPECT_FALSE(exists<par_info>());
}

TEST_F(Dictionary, TheListSpringsBackFromBothEnds) {
    open(sys_dic::Tab::bosses);
    swipe(300, 1000);
    tick(200);
    EXPECT_EQ(boss_at({360, 300}), 1);

    // Boss 1 sits at 300 and boss 3 at 620, so a row is 160 high and 50 rows take 8000. Twenty
    // swipes of 950 make 19000, well past the end.
    for (int swipes = 0; swipes < 20; ++swipes) {
        swipe(1200, 250);
        destroy_all<par_info>();
    }
    tick(300);
    EXPECT_EQ(boss_at({360, 940}), 50);
    // One row of 160 below boss 50 there is nothing left to open.
    EXPECT_EQ(boss_at({360, 1100}), 0);
    EXPECT_EQ(boss_at({20, 140}), 0) << "this row has slid under the header";
}

TEST_F(Dictionary, ARowJustBelowTheHeaderTakesAPressFromTheTabAboveIt) {
    open(sys_dic::Tab::bosses);
    const std::string name(s_get_str(txt_boss_sp, 1));
    const auto name_height = [&] {
        const auto texts = lettering_in(world().draw_list());
        const auto found = std::ranges::find(texts, name, &Lettering::text);
        // Text that is not drawn counts as far above the screen, which ends the loop below and
        // then fails the assertion, so the missing entry is never dereferenced.
        return found == texts.end() ? -1e9 : found->on_screen.centre().y;
    };
    // The first row rests at 300, and its name keeps a fixed distance from the row's middle.
    // Adding that distance to the name's height later gives the row's position while it moves.
    const double row_below_name = 300 - name_height();

    // Push the first row up, bit by bit, until it lies just below the header.
    double finger = 700;
    press({360, finger});
    // The second condition ends the loop after 100 steps if the list does not follow the finger.
    while (name_height() + row_below_name > 240 && finger > 600) {
        drag({360, --finger});
        tick(60);
    }
    release();
    tick(60);
    const double row = name_height() + row_below_name;
    ASSERT_TRUE(row > 230 && row <= 240) << row;

    // With the row between 230 and 240, this point is at 165 to 175, which is 65 to 75 below the
    // tab's centre. Both could claim the press, and the row has to win.
    const Vec2 under_the_guns_tab{144, row - 65};
    ASSERT_LT(distance(under_the_guns_tab, {144, 100}), 80);
    EXPECT_EQ(boss_at(under_the_guns_tab), 1);
    EXPECT_EQ(find<sys_dic>()->type, sys_dic::Tab::bosses);
}

TEST_F(Dictionary, OnlyTheCollectionIsUnlockedAndOnlyLevelsAboveZeroAreMarked) {
    store("s_db_initial", 1);
    store("db_gun1", 0);
    store("db_gun2", 7);
    open(sys_dic::Tab::guns);
    EXPECT_TRUE(shows("+7"));
    EXPECT_FALSE(shows("+0"));
    // Nothing was stored for gun 3, and a level below zero sets it apart from gun 1, which is in
    // the collection at level 0 and merely has no mark.
    EXPECT_LT(DictionaryEntry::of_gun(3).level, 0);
}

/// How much the black veil over the whole screen darkens it.
double veil() {
    double alpha = 0;
    for (const DrawList::RoundBox& box : drawn<DrawList::RoundBox>()) {
        const DrawList::Rect& r = box.rect;
        const bool whole_screen = r.left <= 0 && r.top <= 0 && r.right >= screen_width && r.bottom >= screen_height;
        // The last matching box counts, and without one the result is 0. An alpha of 153 gives
        // 0.6.
        if (whole_screen && box.paint.colour.packed() == colours::near_black.packed()) alpha = box.paint.alpha / 255.0;
    }
    return alpha;
}

TEST(Manual, ItsPagesFormARingAndItsButtonsWorkWhileHidden) {
    Sitting sitting;
    sitting.launch_to_title();
    const obj_ui_guide& manual = create<obj_ui_guide>();
    sitting.tick(40);
    EXPECT_NEAR(veil(), 0.6, 0.01) << "the page dims while the controls show";
    sitting.tap({360, 500});
    EXPECT_LT(veil(), 0.1) << "a tap lifts the controls afresh from nothing";
    sitting.tick(8);
    EXPECT_GT(veil(), 0.2);
    EXPECT_LT(veil(), 0.55);
    sitting.tick(30);
    EXPECT_NEAR(veil(), 0.6, 0.01);
    // Left untouched for this long, the controls and their veil fade out by themselves.
    sitting.tick(170);
    EXPECT_FALSE(sitting.shows("下一页"));
    EXPECT_LT(veil(), 0.05);

    // The left side steps back from page 0 to the last page, and the right side then steps from
    // the last page to 0, both with the first tap.
    sitting.tap({100, 800});
    EXPECT_EQ(manual.page(), manual_page_count - 1);
    sitting.tick(30);
    EXPECT_TRUE(sitting.shows("下一页"));
    sitting.tap({620, 800});
    EXPECT_EQ(manual.page(), 0);

    sitting.press_back();
    EXPECT_TRUE(sitting.tick_until_no<obj_ui_guide>());
}

}  // namespace
}  // namespace td
