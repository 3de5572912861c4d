/*
 * Checks the final boss's arena: the skyline and night sky that come with floor 499, and the fight
 * that begins once that floor is won. The tests climb there through the Sparring fixture, then
 * read the world's instances, its background and what the last tick drew. Drawing is looked at
 * only after a tick, since a change of state shows in the draw list no sooner.
 */
#include "run/scenery/arena.h"

#include "assets/pictures.h"
#include "frame/app.h"
#include "harness/drawn.h"
#include "run/scenery/ledge.h"
#include "run/scenery/tower.h"
#include "run/sparring.h"

namespace td {
namespace {

struct Arena : Sparring {
    // The rows of 10, 12 and 14 make the 36 window panels that the lighting test counts; one more
    // piece brings the sum to 37.
    static constexpr int skyline_pieces = 10 + 12 + 14 + 1;

    /// Climbs from floor 498 to the final boss.
    void reach_the_final_boss() {
        skip_to_floor(498);
        win_floor();
        ASSERT_TRUE(exists<sys_boss>());
        // The first win brings sys_boss along with floor 499; only this second one starts the
        // fight and sets boss_time.
        win_floor();
        ASSERT_TRUE(hero().boss_time);
        ASSERT_EQ(foe().boss, affix::chaos);
    }
};

TEST_F(Arena, RisesWithItsSkylineAtFloor499AndTheFinalBossWaitsOnItsLine) {
    skip_to_floor(498);
    EXPECT_EQ(count<bbg>(), 0);
    win_floor();
    EXPECT_EQ(current_floor(), 499);
    EXPECT_EQ(count<bbg>(), skyline_pieces);
    EXPECT_EQ(world().background, (Colour{11, 11, 42}));
    EXPECT_FALSE(hero().boss_time);

    win_floor();
    EXPECT_TRUE(hero().boss_time && app().boss_time);
    EXPECT_EQ(current_floor(), 500);
    EXPECT_NEAR(foe().y, player::location_y - 191, 1);
    EXPECT_GT(find<sys_boss>()->line() - hero().y, -10);
}

TEST_F(Arena, ARunSavedInsideItContinuesThere) {
    reach_the_final_boss();
    const double line = find<sys_boss>()->line();
    kill_and_continue();
    ASSERT_TRUE(exists<player>());
    tick(3);

    EXPECT_EQ(current_floor(), 500);
    EXPECT_TRUE(hero().boss_time);
    EXPECT_TRUE(foe().big_boss);
    ASSERT_EQ(count<sys_boss>(), 1);
    // Compared exactly, since the line must come back from the save as it was, not be worked out
    // afresh from where the hero stands.
    EXPECT_EQ(find<sys_boss>()->line(), line);
    EXPECT_EQ(count<bbg>(), skyline_pieces);
    for (const bg& ledge : all<bg>()) EXPECT_GT(ledge.y, line) << "a ledge rises into the arena";
    EXPECT_EQ(count<bg_part>(), 0);
}

TEST_F(Arena, ARepaintTakesTheNightAwayUntilTheFinalFightHasBegun) {
    skip_to_floor(498);
    win_floor();
    ASSERT_TRUE(exists<sys_boss>());
    const auto night_shows = [&] {
        tick();
        return world().background == Colour{11, 11, 42} && !drawn(Pic::arena_sky).empty();
    };
    ASSERT_TRUE(night_shows());
    s_change_color();
    EXPECT_EQ(world().background, Colour::from_hsv(32, 110, 210));
    tick();
    EXPECT_TRUE(drawn(Pic::arena_sky).empty());

    // Puts the night back by hand, so that the last check shows whether a repaint during the fight
    // leaves it alone.
    world().background = Colour{11, 11, 42};
    win_floor();
    ASSERT_TRUE(app().boss_time);
    s_change_color();
    EXPECT_TRUE(night_shows());
}

TEST_F(Arena, WindowsLightUpWhiteAfterAMomentAndStayLitAWhile) {
    // The panels behind the windows of the three rows, by their sizes.
    const auto windows = [] {
        std::map<std::string, int> panels;
        for (const DrawList::RoundBox& box : drawn<DrawList::RoundBox>()) {
            const double width = box.rect.right - box.rect.left;
            const double height = box.rect.bottom - box.rect.top;
            // The scales give widths of 135, 90 and 72, too far apart for one box to match twice,
            // so each panel is counted once at most. A colour that no panel has gets no entry, so
            // comparing whole maps also rules out strays.
            for (const double scale : {1.5, 1.0, 0.8}) {
                const bool panel = std::abs(width - 90 * scale) < 0.01 &&
                                   std::ranges::any_of(std::array{255.0, 305.0, 340.0}, [&](double tall) {
                                       return std::abs(height - tall * scale) < 0.01;
                                   });
                if (!panel) continue;
                const Colour colour = box.paint.colour;
                ++panels[colour == colours::white ? "lit" : colour == colours::near_black ? "dark" : "other"];
            }
        }
        return panels;
    };
    raise_skyline(800, 90);
    tick();
    EXPECT_EQ(windows(), (std::map<std::string, int>{{"dark", 36}}));
    tick(33);
    EXPECT_EQ(windows(), (std::map<std::string, int>{{"lit", 36}}));
    tick(100);
    EXPECT_EQ(windows(), (std::map<std::string, int>{{"lit", 36}}));
}

TEST_F(Arena, EachSwapSlidesTheHeroToAWallWhileTheViewFollows) {
    reach_the_final_boss();
    hero().wudi = 1e9;  // The final boss must not end the run, whose death would zoom the view in.
    // A swap is refused until the gun is announced loaded.
    tick_until([&] { return hero().nofire == player::loaded; });
    // Read before the swap changes gun_no. Both places are 75 from an edge of the 720 wide field.
    const double towards = hero().gun_no == 0 ? 645 : 75;
    press_space();
    // The condition runs a tick of its own and holds once that tick leaves x unchanged, so the
    // hero has come to rest before the exact check.
    tick_until([&] {
        const double x = hero().x;
        tick();
        return hero().x == x;
    });
    EXPECT_EQ(hero().x, towards);
    tick(120);
    // The view has closed in to 0.925 of 720 by 1280.
    EXPECT_EQ(view().width, 666);
    EXPECT_EQ(view().height, 1184);
}

}  // namespace
}  // namespace td
