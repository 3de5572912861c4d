/*
 * Checks the application from its start to its exit: splash, offer of a saved run, stored
 * settings, changes of room, screen shake and the question before leaving. App first writes a save
 * file through store_continues(), and skip_splash() then brings the program to the point where it
 * reads it. The tests look at which objects exist, at stored values and at what the fake host,
 * files and mixer recorded.
 */
#include "frame/app.h"

#include <gmock/gmock.h>

#include "build_settings.h"
#include "combat/enemy/enemy.h"
#include "frame/rooms.h"
#include "frame/slots.h"
#include "frame/splash.h"
#include "harness/lettering.h"
#include "harness/sitting.h"
#include "hub/theatre/theatre.h"
#include "online/net.h"
#include "run/controller.h"
#include "run/hero/player.h"
#include "run/snapshot/snapshot.h"
#include "run/tutorial.h"

namespace td {
namespace {

struct App : testing::Test, Sitting {
    /// A registered player's file, so that being offline raises no question of its own.
    void store_continues(int continues, int version = version_code) {
        launch();
        SC_INI_STR_W("d_name", "小明");
        SC_INI_STR_W("d_net_id", "id");
        SC_INI_W("isNewUser", 1);
        // A saved run is offered only if this matches the running version; any other value
        // forfeits the continues.
        SC_INI_W("nKAVCODE2", version);
        SC_INI_W("d_continue", continues);
    }
};

TEST_F(App, AFirstStartPlaysTheSplashAndReachesTheTitleRoom) {
    launch();
    // One tap and the back key must not cut the splash short: 150 ticks later the services are
    // still not there.
    tap(screen_centre);
    press_back();
    tick(150);
    EXPECT_FALSE(exists<sys_ALL>());

    ASSERT_TRUE(tick_until([] { return exists<system>(); }, 200));
    EXPECT_FALSE(exists<ui_logo>());
    EXPECT_THAT(fake.files.stored["savedata.ini"], testing::HasSubstr("\nnKAVCODE2=51\n"));
    EXPECT_EQ(get_v2s(slot_star), 240);
    EXPECT_EQ(get_v2s(slot_hp), 6);
    EXPECT_EQ(get_v2s(slot_atk), 20);
    EXPECT_EQ(get_v2s(slot_gold), 30);
    EXPECT_EQ(fake.host.window_size, std::pair(540, 960));
    EXPECT_EQ(fake.mixer.loops.size(), 4);
}

TEST_F(App, TheSecondTapSkipsTheSplashAndMoreTapsStartNothingTwice) {
    store_continues(3);
    skip_splash();
    EXPECT_TRUE(exists<sys_ALL>());
    // Repeats the skipping after the splash is over; a second sys_ALL would mean that the start
    // ran twice.
    skip_splash();
    EXPECT_EQ(count<sys_ALL>(), 1);
}

TEST_F(App, DecliningTheSavedRunForfeitsItsContinues) {
    fake.http.silent = true;
    store_continues(3);
    skip_splash();
    tick(30);
    EXPECT_TRUE(shows("本局游戏还有[ 3 ]次继续的机会"));

    answer_box(box_no);
    // The default of -1 tells a stored 0 from an entry that is missing.
    EXPECT_EQ(SC_INI_R("d_continue", -1), 0);
    EXPECT_TRUE(exists<system>());
    EXPECT_FALSE(exists<ui_logo>());
}

TEST_F(App, AcceptingTheSavedRunSpendsAContinueAndPlaysOnInPlace) {
    skip_tutorial();
    launch_to_title();
    tap({360, 800});
    ASSERT_TRUE(tick_until([] { return exists<enemy>(); }));
    set_v2s(slot_floor, 3);
    // The run is saved on floor 3 before the new launch, so finding floor 3 afterwards proves that
    // it was loaded and not begun again.
    save_now();

    store_continues(3);
    skip_splash();
    // Other boxes are put away first, so that the yes goes to the offer of the saved run.
    close_boxes();
    answer_box(box_yes);
    EXPECT_EQ(SC_INI_R("d_continue", -1), 2);
    EXPECT_EQ(current_floor(), 3);
    EXPECT_TRUE(exists<player>() && !exists<ui_logo>());
}

// Even one version back is enough: the title appears without a question and the continues drop to
// 0.
TEST_F(App, ARunSavedByAnotherVersionIsNotOffered) {
    store_continues(3, version_code - 1);
    skip_splash();
    EXPECT_TRUE(exists<system>());
    EXPECT_EQ(SC_INI_R("d_continue", -1), 0);
}

// The first two values are valid and must be obeyed. The rest are out of range, and each ends on
// something usable: a gain of 7 becomes 1, and difficulty 9 becomes nightmare.
TEST_F(App, StoredSettingsComeIntoForceAndWildOnesAreTamed) {
    store("control_mode", 0);
    store("off_fps", 0);
    store("sound_gain", 7);
    store("g_hero", 99);
    store("g_hard", 9);
    store("g_guide", 99);
    store("window_size", 9);
    launch_to_title();

    EXPECT_FALSE(app().control_mode);
    const auto lettering = lettering_in(world().draw_list());
    const auto frame_rate = std::ranges::find(lettering, "实际帧:60", &Lettering::text);
    // Stops the test here if the text is missing, as the next line reads through the iterator.
    ASSERT_NE(frame_rate, lettering.end());
    EXPECT_NEAR(frame_rate->size, 16, 0.01) << "the overlay's letters are small";
    EXPECT_EQ(app().sound_gain, 1);
    EXPECT_EQ(game().g_hero, hero_cube);
    EXPECT_EQ(difficulty(), diff_nightmare);
    EXPECT_EQ(game().g_guide, tut_done) << "a step past the last would have no hint to show";
    EXPECT_EQ(fake.host.window_size, std::pair(540, 960)) << "an unknown size counts as none";
}

TEST_F(App, TheLastingServicesSurviveChangesOfRoom) {
    launch_to_title();
    go_to_game_room();
    // The change of room is complete only after a tick.
    tick();
    EXPECT_TRUE(exists<sys_level>() && !exists<system>());
    go_to_ui_room();
    tick();
    EXPECT_TRUE(exists<system>() && !exists<sys_level>());
    EXPECT_TRUE(exists<sys_ALL>() && exists<sys_ban>() && exists<net>() && exists<sys_guide>());
}

TEST_F(App, AShakeDiesDownAndSparesTheFinalArena) {
    launch_to_title();
    const auto widest_offset_in = [this](int ticks) {
        double widest = 0;
        for (; ticks > 0; --ticks) {
            tick();
            widest = std::max({widest, std::abs(view().left), std::abs(view().top)});
        }
        return widest;
    };
    app().shake_timer.set(10);
    // The three spans make up the 10 ticks of the timer: 4 of strong shaking, 5 of weak, and a
    // last one at rest. Each call goes on where the one before stopped, so their order matters.
    EXPECT_PRED3(within, widest_offset_in(4), 2, 10);
    EXPECT_PRED3(within, widest_offset_in(5), 0.01, 2);
    EXPECT_EQ(widest_offset_in(1), 0);

    // With boss_time set, the same timer must not move the view at all.
    app().boss_time = true;
    app().shake_timer.set(10);
    EXPECT_EQ(widest_offset_in(10), 0);
}

TEST_F(App, LeavingAsksOnceAndWaitsForAYes) {
    launch_to_title();
    game_to_end();
    game_to_end();
    EXPECT_EQ(count<ui_info>(), 1);
    answer_box(box_no);
    EXPECT_FALSE(fake.host.exited);

    // A no closes the question without blocking it, so it can be asked again.
    game_to_end();
    answer_box(box_yes);
    EXPECT_TRUE(fake.host.exited);
}

}  // namespace
}  // namespace td
