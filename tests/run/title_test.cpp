/*
 * Plays the title screen by touch and checks what starts a run, what is refused and what is asked
 * first. Each test stores its settings, launches to the title, taps, and then reads the run, the
 * mode and the stored values. Ticks between taps matter, because the band that starts a run
 * ignores a tap while the veil is down or a chosen mode has yet to land. The speed and daily modes
 * also need a server.
 */
#include <gtest/gtest.h>

#include "frame/app.h"
#include "frame/dialog.h"
#include "harness/duel.h"
#include "harness/local_server.h"
#include "harness/places.h"
#include "hub/theatre/theatre.h"
#include "online/league_screen.h"
#include "online/net.h"
#include "run/run_end.h"

namespace td {
namespace {

struct Title : testing::Test, Duel {
    Title() { skip_tutorial(); }
};

TEST_F(Title, TheBandStartsARunWithFiveContinuesAndAFreeRevive) {
    store("free_ad_gift_num_2", 1);
    launch_to_title();
    EXPECT_TRUE(shows("游戏开始"));
    tap(start_band);

    EXPECT_TRUE(run().playing());
    EXPECT_EQ(count<player>(), 1);
    EXPECT_EQ(count<enemy>(), 1);
    EXPECT_EQ(SC_INI_R("free_ad_gift_num_2", 1), 0);
    // The default of 5 differs from the expected 0, so a missing entry would fail here.
    EXPECT_EQ(SC_INI_R("d_continue", 5), 0) << "the saved run is still the last one";
    await_fight();
    EXPECT_EQ(SC_INI_R("d_continue", 0), 5) << "once the first floor is saved";
}

TEST_F(Title, AFingerThatSlidesOffChoosesNothing) {
    launch_to_title();
    for (const Vec2 from : {start_band, places::mode_button[mode_arcade]}) {
        press(from);
        // The finger goes down on a button but lifts elsewhere. The ticks after it leave time for
        // a wrongly taken choice to land.
        drag({700, 880});
        release();
        tick(20);
    }
    EXPECT_EQ(run().pp, system::phase_title);
    EXPECT_EQ(game().g_mode, mode_normal);
}

TEST_F(Title, TheBandWaitsForTheVeilAndForAChoiceToLand) {
    launch_to_title();
    s_game_re();
    tick(45);
    // The veil is still lifting after 45 ticks. The tap must be dropped and not kept, so the title
    // still stands 5 ticks later.
    tap(start_band);
    tick(5);
    EXPECT_EQ(run().pp, system::phase_title);

    tap(places::mode_button[mode_arcade]);
    // The band is tapped in the same moment as the mode. The same tap works 15 ticks later, and
    // then starts the arcade mode.
    tap(start_band);
    EXPECT_EQ(run().pp, system::phase_title);

    tick(15);
    tap(start_band);
    EXPECT_TRUE(run().playing());
    EXPECT_EQ(game().g_mode, mode_arcade);
}

TEST_F(Title, TheVeilStaysDownWhileABoxIsOpen) {
    launch_to_title();
    s_game_re();
    s_call_info(info_message, "你好");
    // Without a box 60 ticks would be more than enough, as the 50 after closing it show.
    tick(60);
    EXPECT_EQ(run().veil(), 1);

    close_boxes();
    tick(50);
    EXPECT_EQ(run().veil(), 0);
}

TEST_F(Title, EachModeSetsItsGoldDifficultyAndStanding) {
    const LocalServer server(fake);
    store("g_hard", diff_nightmare);
    struct Case {
        Mode mode;
        double gold;
        Difficulty played_on;
        bool counts;
        const char* counter;
    };
    for (const Case& c :
         {Case{mode_normal, 30, diff_nightmare, true, "分数"}, Case{mode_speed, 30, diff_easy, false, "竞速"},
          Case{mode_daily, 250, diff_easy, false, "挑战"}, Case{mode_arcade, 30, diff_nightmare, true, "分数"}}) {
        SCOPED_TRACE(c.mode);
        launch_to_title();
        choose_mode(c.mode);
        EXPECT_EQ(get_v2s(slot_gold), c.gold);
        tap(start_band);
        EXPECT_EQ(difficulty(), c.played_on);
        EXPECT_EQ(app().pass_level, c.counts);
        EXPECT_TRUE(shows(c.counter));
        // Speed and daily are played on easy, but the player's stored choice must survive them.
        EXPECT_EQ(SC_INI_R("g_hard", 0), diff_nightmare);
        // A saved run left here would make the next round's tap on the band bring up the offer
        // instead of a new run.
        SC_INI_W("d_continue", 0);
    }
}

TEST_F(Title, TheServersModesAreRefusedOffline) {
    launch_to_title();
    for (const Mode mode : {mode_speed, mode_daily}) {
        choose_mode(mode);
        EXPECT_TRUE(shows("请检查网络"));
        EXPECT_EQ(game().g_mode, mode_normal);
        close_boxes();
    }
}

TEST_F(Title, AJoinedLeaguesModeWaitsForItsData) {
    launch_to_title();
    SC_INI_W("battle_id_2", 7);
    choose_mode(mode_arcade);
    EXPECT_TRUE(shows("正在尝试获取比赛数据"));
    EXPECT_EQ(game().g_mode, mode_normal);

    close_boxes();
    // The hero of the league is the data that was awaited, and the same choice now goes through.
    online().r_hero = hero_cube;
    choose_mode(mode_arcade);
    EXPECT_EQ(game().g_mode, mode_arcade);
}

TEST_F(Title, TheDifficultyGoesRoundAndIsStored) {
    launch_to_title();
    for (const Difficulty expected : {diff_hard, diff_nightmare, diff_easy}) {
        tap(places::difficulty);
        tick(15);
        EXPECT_EQ(difficulty(), expected);
        EXPECT_EQ(SC_INI_R("g_hard", -1), expected);
    }
}

TEST_F(Title, ASavedRunIsOfferedBeforeANewOneStarts) {
    launch_to_title();
    SC_INI_W("d_continue", 3);
    tap(start_band);
    tick(10);
    EXPECT_TRUE(shows("还有[ 3 ]次"));
    EXPECT_FALSE(exists<player>());

    // Declining gives up the saved run, so the next tap on the band starts a new one without
    // asking.
    answer_box(box_no);
    tap(start_band);
    EXPECT_TRUE(exists<player>());
    await_fight();
    EXPECT_EQ(SC_INI_R("d_continue", 0), 5);
}

TEST_F(Title, AnOpenScreenKeepsTapsFromTheTitle) {
    launch_to_title();
    tap(places::leagues);
    ASSERT_TRUE(exists<ui_high>());
    tick(20);
    tap(start_band);
    EXPECT_FALSE(exists<player>());
}

TEST_F(Title, TheTheatreButtonLeavesTheRoom) {
    launch_to_title();
    tap(places::theatre);
    tick(16);
    EXPECT_TRUE(exists<sys_level>());
    EXPECT_FALSE(exists<system>());
}

}  // namespace
}  // namespace td
