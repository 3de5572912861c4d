/*
 * Pauses a run in its different ways and checks that the duel is put aside whole, comes back
 * unchanged, and can be left by abandoning or settling. Pausing removes the player and other
 * objects from the game, so hero() is used before a pause or after resuming, and run() holds what
 * the menus need meanwhile.
 */
#include <gtest/gtest.h>

#include "combat/loot.h"
#include "frame/dialog.h"
#include "harness/drawn.h"
#include "harness/duel.h"
#include "harness/local_server.h"
#include "harness/places.h"
#include "hub/screens/bag.h"
#include "run/run_end.h"

namespace td {
namespace {

struct Pause : testing::Test, Duel {
    void send_to_background() {
        // The flag belongs to the next input, so it has no effect until the tick delivers it.
        next_input.sent_to_background = true;
        tick();
    }
};

TEST_F(Pause, TheIconTheBackKeyAndLeavingTheAppEachFreezeTheRun) {
    start_run();
    const std::function<void()> ways[] = {[&] { tap(places::pause_icon); }, [&] { press_back(); },
                                          [&] { send_to_background(); }};
    for (const auto& pause : ways) {
        const Handle<o_gold> coin = create<o_gold>({600, 200});
        pause();
        EXPECT_TRUE(game().GAME_STOP);
        EXPECT_EQ(game().GAME_SPEED, 0);
        // The handle reads as empty during the pause and finds the same coin after resuming, so
        // the coin is set aside and not made anew.
        EXPECT_FALSE(exists<player>() || coin);

        tap(places::resume);
        EXPECT_EQ(game().GAME_SPEED, 1);
        EXPECT_TRUE(exists<player>() && coin);
    }
}

TEST_F(Pause, TappingTheIconWastesNoShot) {
    start_run();
    // Starting from a loaded gun makes a stray shot visible, as it would change nofire.
    tick_until([&] { return hero().nofire == player::loaded; });
    tap(places::pause_icon);
    tap(places::resume);
    EXPECT_EQ(hero().nofire, player::loaded);
}

TEST_F(Pause, SlowMotionCarriesOnAfterwards) {
    start_run();
    hero().s_do_supertime();
    const double slow = game().GAME_SPEED;
    ASSERT_LT(slow, 1);
    press_back();
    // Leaving the app while already paused must not overwrite the remembered slow speed with the
    // pause's 0.
    send_to_background();
    tick(300);
    tap(places::resume);
    EXPECT_EQ(game().GAME_SPEED, slow);
}

TEST_F(Pause, IsRefusedWhileAFloorIsSavedAndWhileTheHeroFalls) {
    start_run();
    game().g_save_pause = true;
    press_back();
    EXPECT_FALSE(game().GAME_STOP);

    game().g_save_pause = false;
    hero().die = die_dying;
    press_back();
    EXPECT_FALSE(game().GAME_STOP);
}

TEST_F(Pause, TheMenuHalfDarkensTheDuelAndLiftsWithIt) {
    start_run();
    tap(places::pause_icon);
    tick(10);
    EXPECT_NEAR(screen_shade(), 0.5, 0.01);
    tap(places::resume);
    tick(10);
    EXPECT_EQ(screen_shade(), 0);
}

TEST_F(Pause, TheBackKeyAsksToQuitRatherThanResuming) {
    start_run();
    press_back();
    press_back();
    EXPECT_TRUE(game().GAME_STOP);
    EXPECT_TRUE(exists<ui_info>());
}

TEST_F(Pause, TheBagGetsTheLoadoutAndCoversTheMenu) {
    start_run();
    ++hero().db_item[item::red_hat];
    press_back();
    tap(places::bag);
    ASSERT_TRUE(exists<ui_bag>());
    // The hero is away while the bag is open, so its treasures have to be copied to run().
    EXPECT_EQ(run().db_item[item::red_hat], 1);

    // The bag lies over the resume button, so this tap must not end the pause.
    tap(places::resume);
    EXPECT_TRUE(game().GAME_STOP);
}

TEST_F(Pause, AbandoningPaysNothingAndLeavesAFreshTitle) {
    start_run(mode_arcade);
    set_v2s(slot_score, 5000);
    press_back();
    tap(places::abandon);
    answer_box(box_yes);
    tick(60);

    EXPECT_TRUE(shows("游戏开始") && shows("常规模式进行"));
    // The score of 5000 would be worth 10 stars, as in the settling case below, but the balance
    // stays at 240.
    EXPECT_EQ(get_v2s(slot_star), 240);
    EXPECT_EQ(SC_INI_R("d_continue", 5), 0);

    tap(start_band);
    await_fight();
    EXPECT_EQ(count<player>(), 1);
    EXPECT_EQ(current_floor(), 1);
    EXPECT_EQ(get_v2s(slot_score), 0);
    EXPECT_EQ(game().GAME_SPEED, 1);
}

TEST_F(Pause, SettlingIsPaidLikeADeath) {
    start_run();
    set_v2s(slot_score, 5000);
    press_back();
    tap(places::settle);
    answer_box(box_yes);
    ASSERT_TRUE(tick_until(get_player_die));
    tick();
    EXPECT_TRUE(shows("星星获取:10") && shows("复活"));
    EXPECT_EQ(SC_INI_R("d_star", 0), 250);
}

TEST_F(Pause, TheSpeedRunsClockFollowsTheTimeScale) {
    const LocalServer server(fake);
    start_run(mode_speed);
    const auto seconds_in = [&](int ticks) {
        const double before = run_seconds();
        tick(ticks);
        return run_seconds() - before;
    };
    EXPECT_NEAR(seconds_in(60), 1, tolerance);
    hero().s_do_supertime();
    // Six ticks are a tenth of a second; at a time scale near 0.3 the clock gains about 0.03.
    EXPECT_NEAR(seconds_in(6), 0.03, 0.01);
    press_back();
    EXPECT_EQ(seconds_in(60), 0);
}

}  // namespace
}  // namespace td
