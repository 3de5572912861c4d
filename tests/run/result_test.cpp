/*
 * Ends runs by death, by clearing the last floor or by calling game_over directly, then checks the
 * stars paid, the price of a revive, what is stored, and how the result screen's buttons behave.
 * The helpers wait for the result phase and close the notes that open over it, so that a following
 * tap reaches a button. Payment happens once for a run, which is why cases that need several
 * payments reset starget or revive first.
 */
#include <gtest/gtest.h>

#include "frame/app.h"
#include "harness/drawn.h"
#include "harness/duel.h"
#include "harness/local_server.h"
#include "harness/places.h"
#include "online/net.h"
#include "run/run_end.h"
#include "run/snapshot/snapshot.h"

namespace td {
namespace {

struct Result : testing::Test, Duel {
    void await_result() {
        tick_until([&] { return run().pp == system::phase_result; });
        // Gives the buttons time to finish sliding in before they are tapped.
        tick(50);
        close_boxes();
    }
    void die() {
        run().settle();
        await_result();
    }
    void clear_last_floor() {
        // Changing the enemy on the last floor leaves no next one to climb to, so the run ends as
        // cleared.
        set_v2s(slot_floor, last_floor(game().g_mode));
        hero().change_enemy();
        await_result();
    }

    /// Ends the run as if it had been of another kind, and returns its stars.
    double stars_for(Mode mode, int floor) {
        run().n_mode = game().g_mode = mode;
        // Marks the run as unpaid; otherwise a second game_over would add nothing.
        run().starget = -1;
        set_v2s(slot_floor, floor);
        game_over();
        return run().starget;
    }

    Callback question() const { return exists<ui_info>() ? find<ui_info>()->my_back_id : back_none; }
};

TEST_F(Result, StarsComeFromScoreAndLateGold) {
    start_run();
    struct Case {
        Mode mode;
        int floor;
        double score, gold, factor, stars;
    };
    // clang-format off
    constexpr Case cases[] = {
        {mode_normal, 100, 1200,  400, 1,    2},
        {mode_normal, 101, 1200,  400, 2,   24},
        {mode_normal, 120,  600,  300, 0.5,  1},
        {mode_normal,   9, 1500,    0, 1.5,  4},
        {mode_arcade, 120,  600,  150, 1,    8},
        {mode_speed,  101,  800, 2000, 1,   52},
        {mode_daily,    5, 9000, 2000, 1,    0},
    };
    // clang-format on
    for (const Case& c : cases) {
        set_v2s(slot_score, c.score);
        set_v2s(slot_gold, c.gold);
        online().g_starAdd = c.factor;
        // Rows one and two show gold starting to count above floor 100. In row four 1500 points
        // are 3 stars, and the factor 1.5 makes 4.5, paid as 4. The daily challenge pays nothing
        // for score or gold.
        EXPECT_EQ(stars_for(c.mode, c.floor), c.stars) << "case " << &c - cases;
    }
}

TEST_F(Result, EachMilestoneIsPaidOnceADay) {
    start_run();
    online().reward = {100, 20, 3};
    EXPECT_EQ(stars_for(mode_daily, 10), 0);
    // Floor 25 passes the first two milestones together, 100 + 20. Floor 30 adds none, 31 reaches
    // the third for 3, and asking again pays 0.
    EXPECT_EQ(stars_for(mode_daily, 25), 120);
    EXPECT_EQ(stars_for(mode_daily, 30), 0);
    EXPECT_EQ(stars_for(mode_daily, 31), 3);
    EXPECT_EQ(stars_for(mode_daily, 31), 0);
    EXPECT_EQ(online().temp_creward, 3);
}

TEST_F(Result, ARevivesPriceClimbsWithTheFloor) {
    launch_to_title();
    // Up to floor 100 the price is a third of the floor, at least 10: 99 gives 33. Then it is half
    // up to 200, the floor itself up to 250, and one and a half times beyond: 251 gives 376. A
    // daily floor costs 5, again at least 10.
    const std::tuple<Mode, int, double> cases[] = {
        {mode_normal, 5, 10},    {mode_normal, 99, 33},   {mode_normal, 100, 33},  {mode_normal, 101, 50},
        {mode_arcade, 200, 100}, {mode_arcade, 201, 201}, {mode_normal, 250, 250}, {mode_normal, 251, 376},
        {mode_daily, 1, 10},     {mode_daily, 30, 150},   {mode_speed, 3, 200},
    };
    for (const auto& [mode, floor, price] : cases) {
        game().g_mode = mode;
        set_v2s(slot_floor, floor);
        EXPECT_EQ(get_reborn_num(), price) << "floor " << floor;
    }
}

TEST_F(Result, ARunIsPaidOnceAndCanNoLongerBeContinued) {
    store("d_score1", 7000);
    start_run();
    set_v2s(slot_score, 5000);
    die();
    EXPECT_TRUE(shows("排行高分:7000") && shows("死因:杂兵") && shows("模式:常规(简单)"));

    game_over();
    EXPECT_EQ(SC_INI_R("d_star", 0), 250);
    EXPECT_EQ(SC_INI_R("d_continue", 5), 0);
    // The stored count is cleared so the run cannot be continued, while the 5 is kept aside for a
    // revive to restore.
    EXPECT_EQ(online().temp_d_continue, 5);
}

TEST_F(Result, AReviveTakesTheGrantBackAndTheNextDeathPaysAgain) {
    store("d_star", 10);
    start_run();
    set_v2s(slot_score, 5000);
    die();
    tap(places::revive);
    tick(10);
    EXPECT_TRUE(shows("-拥有星星:10-是否消耗[10]星星"));
    // In this box the second button means paying with stars, not refusing.
    const Vec2 pay_with_stars = box_no;
    answer_box(pay_with_stars);

    EXPECT_TRUE(run().playing() && hero().alive());
    // Death paid 10 on top of the 10 owned. The revive takes that grant back and charges 10,
    // leaving 0; the next death pays 12 for 6000 points.
    EXPECT_EQ(get_v2s(slot_star), 0);
    EXPECT_EQ(SC_INI_R("d_continue", 0), 5);

    set_v2s(slot_score, 6000);
    die();
    EXPECT_EQ(SC_INI_R("d_star", 0), 12);
}

TEST_F(Result, AReviveThatCannotLoadCostsNothingAndGoesHome) {
    store("d_star", 100);
    start_run();
    set_v2s(slot_score, 5000);
    die();
    // Replaces the saved run with one that cannot be loaded, after the death has paid its 10
    // stars.
    fake.files.stored[std::string(snapshot_file)] = "[global]\n1=\"r1;\"\n";
    tap(places::revive);
    answer_box(box_no);

    EXPECT_TRUE(shows("无法继续"));
    EXPECT_EQ(SC_INI_R("d_star", 0), 110);
    EXPECT_EQ(SC_INI_R("d_continue", -1), 0);
    close_boxes();
    EXPECT_TRUE(tick_until([&] { return run().pp == system::phase_title && !exists<player>(); }));
    EXPECT_EQ(get_v2s(slot_star), 110);
}

TEST_F(Result, DarkensTheTowerAndLeavesThePauseIconAsItWas) {
    start_run();
    const double icon = text_opacity("暂停");
    die();
    EXPECT_NEAR(screen_shade(), 0.6, 0.01);
    EXPECT_EQ(text_opacity("暂停"), icon);
    tap(places::pause_icon);
    EXPECT_FALSE(game().GAME_STOP);
}

TEST_F(Result, ButtonsKeepTheirReachUnderTheDeathZoom) {
    start_run();
    die();
    view().width = screen_width / 3.6;
    view().height = screen_height / 3.6;
    // A button reaches between 79 and 81 units to the side, measured on the screen and not in the
    // zoomed view.
    tap(places::home + Vec2{81, 0});
    EXPECT_FALSE(run().RE);
    tap(places::home + Vec2{79, 0});
    tick(12);
    EXPECT_EQ(run().pp, system::phase_title);
    EXPECT_EQ(view().scale(), 1);
}

TEST_F(Result, ButtonsAnswerWhereTheyAreWhileSlidingIn) {
    start_run();
    run().settle();
    tick_until([&] { return run().pp == system::phase_result; });
    tick(25);
    destroy_all<ui_info>();  // Offline, the run's uploads end in a note.
    // Halfway through the slide the button is still 110 units below its resting place, so a tap
    // there must miss.
    tap(places::home);
    EXPECT_FALSE(run().RE);
    tap(places::home + Vec2{0, 110});
    EXPECT_TRUE(run().RE);
}

TEST_F(Result, AdvertisementsAreOfferedOnlyWhileTheServiceIsOpen) {
    start_run();
    app().noad = ads_open;
    // Worth 101 stars at 500 points a star.
    set_v2s(slot_score, 101 * 500);
    die();
    EXPECT_TRUE(shows("免费复活"));
    tap(places::revive);
    EXPECT_EQ(find<ui_info>()->type, info_two_choice);
    answer_box(box_close);
    tap(places::home);
    EXPECT_EQ(question(), back_ad_extra_stars);
    destroy_all<ui_info>();

    app().noad = ads_closed;
    tap(places::home);
    EXPECT_TRUE(run().RE);
}

TEST_F(Result, ALostSpeedRunHasNothingToUpload) {
    const LocalServer server(fake);
    start_run(mode_speed);
    die();
    EXPECT_TRUE(shows("未通过"));
    tap(places::upload);
    EXPECT_FALSE(exists<ui_info>());
}

TEST_F(Result, AClearedSpeedRunSubmitsItsTimeAndOffersNoRevive) {
    const LocalServer server(fake);
    start_run(mode_speed);
    set_v2s(slot_time, 6'543'200);
    clear_last_floor();
    // The slot counts 10,000 to the second, so 6,543,200 is shown and stored as 654.32.
    EXPECT_TRUE(shows("排行竞速:654.32") && shows("通关"));
    EXPECT_NEAR(SC_INI_R("d_score2", -1), 654.32, 0.01);

    tap(places::revive);
    EXPECT_FALSE(exists<ui_info>());
    tap(places::upload);
    EXPECT_EQ(question(), back_post_time);
}

TEST_F(Result, TheDailyChallengeHasNoRanking) {
    const LocalServer server(fake);
    start_run(mode_daily);
    clear_last_floor();
    EXPECT_EQ(milestones_paid(), 3);
    tap(places::upload);
    tap(places::result_leagues);
    EXPECT_FALSE(exists<par_ui>());
}

}  // namespace
}  // namespace td
