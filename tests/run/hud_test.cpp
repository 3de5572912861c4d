/*
 * Starts a run and reads the head-up display back from the draw list, comparing hearts, hints,
 * corner guns and the boss bar with the state that should produce them. Each helper filters what
 * was drawn by picture, so a case changes the state, ticks, and then asks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "assets/pictures.h"
#include "combat/enemy/bosses.h"
#include "frame/app.h"
#include "harness/drawn.h"
#include "harness/duel.h"
#include "run/catalogue.h"

namespace td {
namespace {

struct HeadUpDisplay : testing::Test, Duel {
    HeadUpDisplay() { start_run(); }

    /// "O" for each whole heart and "c" for each half, with "/" between the rows.
    static std::string hearts() {
        std::string rows;
        float row = 0;
        for (const DrawList::Sprite& heart : drawn(Pic::heart)) {
            // The exchange returns the previous heart's height while storing this one's; the check
            // for empty rows keeps a slash from leading the first row.
            if (std::exchange(row, heart.at.y) != heart.at.y && !rows.empty()) rows += '/';
            rows += heart.frame == 0 ? 'O' : 'c';
        }
        return rows;
    }

    /// The opacities of the two guns in the corner, the one in hand first.
    static std::vector<double> guns_in_the_corner() {
        std::vector<double> shown;
        for (const DrawList::Sprite& gun : drawn(s_getgun(gun::starter))) {
            // The height limit keeps the guns near the bottom and drops the same picture drawn
            // elsewhere, such as in the hero's hand.
            if (gun.at.y > 1100) shown.push_back(gun.paint.alpha / 255.0);
        }
        std::ranges::sort(shown, std::greater());
        return shown;
    }

    static double boss_bar_fill() {
        for (const DrawList::Patch& patch : drawn<DrawList::Patch>()) {
            if (patch.picture == Pic::boss_bar_fill) return patch.part.right;
        }
        return 0;
    }
};

TEST_F(HeadUpDisplay, LifeIsTwoRowsOfHeartsAtMost) {
    // A heart is worth two points and a row holds nine, so 19 is nine whole hearts and a half
    // below. Past 36 a single heart is left, with the number written out.
    const std::pair<double, const char*> cases[] = {
        {1, "c"}, {6, "OOO"}, {18, "OOOOOOOOO"}, {19, "OOOOOOOOO/c"}, {36, "OOOOOOOOO/OOOOOOOOO"}, {37, "O"},
    };
    for (const auto& [life, expected] : cases) {
        set_v2s(slot_hp, life);
        tick();
        EXPECT_EQ(hearts(), expected);
        // A half heart is drawn as wide as a whole one, so every row is centred by its whole pictures.
        std::map<float, std::pair<double, int>> rows;
        for (const DrawList::Sprite& heart : drawn(Pic::heart)) {
            rows[heart.at.y].first += heart.at.x;
            ++rows[heart.at.y].second;
        }
        for (const auto& [y, row] : rows) EXPECT_NEAR(row.first / row.second, 360, 0.5) << life << " at " << y;
    }
    EXPECT_TRUE(shows("37"));
}

TEST_F(HeadUpDisplay, TheHintFollowsTheControlsAndEndsWithTheFirstClimb) {
    EXPECT_TRUE(shows("开火跳跃") && shows("∞"));
    app().control_mode = false;
    tick();
    EXPECT_TRUE(shows("跳跃开火"));
    game().gy = 20;
    tick();
    EXPECT_FALSE(shows("开火"));
}

TEST_F(HeadUpDisplay, TheGunsInTheCornerDimWhileTheGunReloads) {
    tick(60);
    EXPECT_THAT(guns_in_the_corner(), testing::Pointwise(testing::DoubleNear(0.01), {0.8, 0.4}));
    fire();
    tick(40);
    ASSERT_GT(hero().nofire, 0);
    // During the reload both opacities fall to a quarter: 0.8 to 0.2 and 0.4 to 0.1.
    EXPECT_THAT(guns_in_the_corner(), testing::Pointwise(testing::DoubleNear(0.01), {0.2, 0.1}));
}

TEST_F(HeadUpDisplay, TheBossBarFollowsTheBossAndOutlivesItByThreeSeconds) {
    run().bosshpmax = 800;
    boss_event(400, colours::cyan);
    tick(120);
    EXPECT_EQ(boss_bar_fill(), 313);

    boss_event(-5, colours::cyan);
    // Three seconds are 180 ticks; the bar's phase still holds on the last of them and ends one
    // tick later.
    tick(180);
    EXPECT_EQ(run().pp, system::phase_boss_bar);
    tick();
    EXPECT_EQ(run().pp, system::phase_run);
}

}  // namespace
}  // namespace td
