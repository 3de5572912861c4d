/*
 * Plays the tutorial in a launched game, tapping hints as a player would and checking what else
 * gets through while a lesson is on. Tests start with start_at(), which stores a step and launches
 * into the duel, then use follow_hints_until() to tap forward to the lesson they examine. The step
 * lives in the game's g_guide, so it has to be stored before the launch, and step() then tells
 * where the game really resumed.
 */
#include "run/tutorial.h"

#include <gtest/gtest.h>

#include "assets/sounds.h"
#include "harness/shopping.h"
#include "hub/screens/bag.h"

namespace td {
namespace {

struct Tutorial : testing::Test, Duel {
    static int step() { return game().g_guide; }

    // The step afterwards may differ from the stored one, because the launch can move an
    // unfinished lesson: 7 comes back as 5.
    void start_at(int stored_step) {
        store("g_guide", stored_step);
        store("d_continue", 0);
        launch_to_title();
        tap(start_band);
        tick_until([] { return exists<player>() && exists<enemy>(); });
        // The step is read after the launch, which may have changed it. The hints of the first two
        // lessons hold GAME_SPEED at 0, so no fight is awaited there.
        if (step() > tut_jump) await_fight();
    }

    /// Taps each hint's box until that of `last` is on screen, or none is left.
    void follow_hints_until(int last) {
        // Steps are consecutive numbers, and one tap must add exactly 1. A failed ASSERT leaves
        // just this helper, and the calling test runs on.
        while (step() < tut_done) {
            ASSERT_TRUE(await_hint(*this)) << "step " << step() << " never came";
            const int shown = step();
            if (shown == last) return;
            tap(guide_box()->centre());
            ASSERT_EQ(step(), shown + 1);
        }
    }
};

TEST_F(Tutorial, TappingTheHintsLeadsThroughEveryStep) {
    start_at(tut_fire);
    follow_hints_until(tut_swap_gun);
    EXPECT_EQ(game().g_gunid, gun::rifle);
    follow_hints_until(tut_done);
    EXPECT_TRUE(hero().outre[outfit::barbarian]);
    EXPECT_TRUE(exists<ui_bag>());
    EXPECT_EQ(SC_INI_R("g_guide", 0), 12);
    EXPECT_FALSE(guide_now());
}

TEST_F(Tutorial, TheFirstHintsStopTimeAndFollowTheChosenControls) {
    store("control_mode", 0);
    start_at(tut_fire);
    for (const int lesson : {tut_fire, tut_jump}) {
        follow_hints_until(lesson);
        const Vec2 asked = guide_box()->centre();
        // The same height mirrored across the screen. Neither this tap nor the back key may end
        // the lesson or pause the game.
        tap({screen_width - asked.x, asked.y});
        press_back();
        EXPECT_EQ(step(), lesson);
        EXPECT_EQ(game().GAME_SPEED, 0);
        EXPECT_FALSE(game().GAME_STOP);
    }
    tap(guide_box()->centre());
    EXPECT_TRUE(hero().airborne());
    EXPECT_EQ(game().GAME_SPEED, 1);
}

TEST_F(Tutorial, TheFirstLessonsHoldTheSwapButtonButNotTheSpaceKey) {
    constexpr Vec2 swap_button{670, 1230};
    const auto refused = [&] {
        return std::ranges::any_of(fake.mixer.played, [](const auto& cue) { return cue.sound == Sound::ui_refuse; });
    };
    start_at(tut_fire);
    for (const int lesson : {tut_fire, tut_jump}) {
        follow_hints_until(lesson);
        // A gun still reloading would sound the refusal by itself, so the silent case needs a
        // loaded one.
        tick_until([&] { return hero().nofire == player::loaded; });
        // Read anew for each lesson, since Space swaps the gun at the end of the round before.
        const int gun_in_hand = hero().gun_no;
        fake.mixer.played.clear();
        tap(swap_button);
        EXPECT_EQ(hero().gun_no, gun_in_hand) << lesson;
        EXPECT_FALSE(refused()) << lesson;

        hero().nofire = 5;
        tap(swap_button);
        EXPECT_TRUE(refused()) << "a gun still reloading says so, lesson or not: " << lesson;

        tick_until([&] { return hero().nofire == player::loaded; });
        press_space();
        EXPECT_NE(hero().gun_no, gun_in_hand) << lesson;
        EXPECT_EQ(step(), lesson);
        EXPECT_EQ(game().GAME_SPEED, 0);
    }
}

TEST_F(Tutorial, AHintInTheShopLetsNothingElseThrough) {
    start_at(tut_buy_stat);
    for (const int lesson : {tut_buy_stat, tut_buy_gun, tut_refresh, tut_buy_head, tut_buy_body, tut_set_bonus,
                             tut_boss_line, tut_boss_skills, tut_bag}) {
        follow_hints_until(lesson);
        const bool bosses_shown = shop().bossline;
        const int gun_in_hand = hero().gun_no;
        // The unary plus turns the named buttons into ints, so that the list has a single type.
        for (const int button : {1, +sys_choose::btn_keep, +sys_choose::btn_leave}) {
            // A press inside the hint's box is the lesson's answer and would move the step on.
            if (!guide_box()->contains(shop().button_at(button))) click(*this, button);
        }
        tap({670, 1230});
        if (lesson == tut_set_bonus) tap({685, 140}), tap({360, 232});
        if (lesson == tut_boss_skills) tap({705, 670}), tap({360, 802});
        press_back();
        EXPECT_EQ(step(), lesson);
        EXPECT_TRUE(shop().pp == sys_choose::open && !shop().closed(1) && kept_offer(0).type == offer_none) << lesson;
        EXPECT_TRUE(shop().bossline == bosses_shown && hero().gun_no == gun_in_hand) << lesson;
    }
}

TEST_F(Tutorial, TheShopsBandLessonsHoldTheirPressesWithTheirHintGone) {
    start_at(tut_buy_stat);
    for (const int lesson : {tut_set_bonus, tut_boss_skills}) {
        follow_hints_until(lesson);
        // Hides the hint without ending its lesson, so the step alone has to hold the presses.
        find<sys_guide>()->_guide_show = false;
        set_v2s(slot_gold, 9999);
        click(*this, 1);  // Where the bosses are shown, this only puts them away.
        click(*this, 1);
        EXPECT_FALSE(shop().closed(1)) << lesson;
        EXPECT_EQ(step(), lesson);
        // Brings the hint back, as follow_hints_until() needs its box to tap on the way to the
        // next lesson.
        guide_show(static_cast<TutorialStep>(lesson));
    }
}

TEST_F(Tutorial, ALessonCutShortByClosingTheGameStartsOverAndCanBeFinished) {
    // Pairs of stored and resumed steps: 3, 6, 7 and 10 fall back to an earlier one, while 8 goes
    // on to 9.
    for (const auto [closed_at, resumed_at] : {std::array{3, 2}, {6, 5}, {7, 5}, {8, 9}, {10, 9}}) {
        start_at(closed_at);
        EXPECT_EQ(step(), resumed_at);
        follow_hints_until(tut_done);
        EXPECT_EQ(step(), tut_done);
    }
}

TEST_F(Tutorial, TheLastStepCannotTrapThePlayerAmongTheComingBosses) {
    start_at(tut_bag);
    visit_shop(*this);
    click(*this, sys_choose::btn_bag);
    destroy_all<ui_bag>();
    tap(screen_centre);
    EXPECT_FALSE(shop().bossline);

    click(*this, sys_choose::btn_boss_line);
    follow_hints_until(tut_done);
    EXPECT_EQ(step(), tut_done);
}

TEST_F(Tutorial, AHintGoesWhenTheHeroDies) {
    start_at(tut_swap_gun);
    follow_hints_until(tut_swap_gun);
    hero().die = die_dying;
    tick();
    EXPECT_FALSE(guide_now());
    EXPECT_EQ(step(), tut_swap_gun);
}

}  // namespace
}  // namespace td
