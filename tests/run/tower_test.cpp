/*
 * Checks the scenery of the tower: one ledge for each floor near the screen, the pieces on the
 * ledges, and the colours of the scene. The scroll game().gy moves the ledges, and heights grow
 * downwards, so a larger scroll brings higher floors into view. Ledges are made above the screen
 * and dropped below it as the scroll changes. Painting the tower sets a new hue, which ledges in
 * view approach over several ticks.
 */
#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "combat/bullets/enemy_bullet.h"
#include "combat/bullets/player_bullet.h"
#include "frame/effects/particles.h"
#include "harness/drawn.h"
#include "harness/duel.h"
#include "run/loadout/firing.h"
#include "run/run_end.h"
#include "run/scenery/ledge.h"
#include "run/scenery/tower.h"

namespace td {
namespace {

struct Ledges : testing::Test, Duel {
    Ledges() { launch_to_title(); }

    /// Where floor `index` stands at the present scroll.
    double line_of(int index) {
        // Floor 0 stands at 1000 when nothing is scrolled, and floor 2 stands above it by the
        // heights of floors 0 and 1. Summing from the ground each time shows up any drift in the
        // heights that the ledges keep themselves.
        double line = 1000 + game().gy;
        for (int below = 0; below < index; ++below) line -= run().tower.floor_height(below);
        return line;
    }

    /// Checks that the ledges are one run of floors, each once and in its place, which fills the window.
    void expect_window_kept() {
        std::map<int, double> lines;
        for (const bg& ledge : all<bg>()) ASSERT_TRUE(lines.emplace(ledge.index, ledge.y).second) << ledge.index;
        ASSERT_FALSE(lines.empty());
        const auto [lowest, lowest_line] = *lines.begin();
        const int highest = lines.rbegin()->first;
        // The indices are distinct, so this equality means there is no gap: floors 3 to 8 must be
        // six ledges.
        ASSERT_EQ(highest - lowest + 1, std::ssize(lines));
        for (const auto& [index, line] : lines) ASSERT_NEAR(line, line_of(index), 1e-6) << index;

        // The first floor without a ledge has to be 300 to 600 above the top of the screen. Any
        // closer and its ledge would come too late, any further and ledges are made too early.
        const double next_line = line_of(highest + 1);
        EXPECT_TRUE(next_line <= -300 && next_line >= -600) << next_line;
        EXPECT_LE(lowest_line, 1880);
        // The lowest ledge is either the ground or at least 1580 down, so none is dropped while it
        // is still near the screen.
        EXPECT_TRUE(lowest == 0 || lowest_line >= 1580) << lowest_line;
    }
};

TEST_F(Ledges, StandOnEachFloorOnceWhicheverWayTheTowerScrolls) {
    expect_window_kept();
    std::set<int> at_the_start;
    for (const bg& ledge : all<bg>()) at_the_start.insert(ledge.index);

    // Each pair goes up and comes back by the same amount, 600 * 5 = 3000 and then 600 * 40 =
    // 24,000, so the scroll ends at 0 where it began.
    for (const double step : {5.0, -5.0, 40.0, -40.0}) {
        for (int i = 0; i < 600; ++i) {
            game().gy = std::max(game().gy + step, 0.0);
            tick();
            expect_window_kept();
            // A failed ASSERT leaves only the helper, so the loop has to stop by itself or it
            // would repeat the failure for every later tick.
            if (HasFailure()) return;
        }
    }
    std::set<int> at_the_end;
    for (const bg& ledge : all<bg>()) at_the_end.insert(ledge.index);
    EXPECT_EQ(at_the_end, at_the_start);
}

TEST_F(Ledges, APieceSmashedByTheHeroPaysGoldAndOtherwiseNothing) {
    start_run();
    bg* const ledge = [] {
        for (bg& candidate : all<bg>()) {
            if (candidate.index == 1) return &candidate;
        }
        // The cast gives this return the same type as the one above, which the lambda's deduced
        // return type requires.
        return static_cast<bg*>(nullptr);
    }();
    ASSERT_NE(ledge, nullptr);
    const auto piece = [&] {
        // Bullets left from the strike before could break the new piece before its own strike.
        destroy_all<o_bu>();
        destroy_all<ob_bu2>();
        const Handle<bg_part> made = create<bg_part>({360, ledge->y}, *ledge, 0.35);
        tick();
        return made;
    };
    const auto gold_for = [&](auto&& strike) {
        const double before = get_v2s(slot_gold);
        const Handle<bg_part> target = piece();
        EXPECT_TRUE(target);
        // EXPECT_TRUE doesn't stop the lambda. The -1 fails both kinds of check below, the range
        // from 1 to 50 and the 0.
        if (!target) return -1.0;
        strike(*target.get());
        tick();
        EXPECT_FALSE(target);
        return get_v2s(slot_gold) - before;
    };

    const double paid = gold_for([](const bg_part& target) { fire_bu({target.x, target.y - 30}); });
    EXPECT_TRUE(paid >= 1 && paid <= 50) << paid;
    EXPECT_EQ(gold_for([](const bg_part& target) { fire_bu_e({target.x, target.y - 30}, 90); }), 0);
    // This comes last because piece() needs the ledge for its height and its owner.
    EXPECT_EQ(gold_for([&](const bg_part&) { ledge->destroy(); }), 0);
}

TEST_F(Ledges, AreBrighterTheLowerTheyStandAndTheirPiecesTakeTheirColourHighUpToo) {
    const auto value_of = [](Colour colour) { return std::max({colour.red, colour.green, colour.blue}); };
    for (bg& ledge : all<bg>()) {
        if (!within(ledge.y, -100, 1000)) continue;
        const Handle<bg_part> piece = create<bg_part>({360, ledge.y}, ledge, 0.35);
        tick();
        ASSERT_TRUE(piece) << ledge.index;
        // The largest channel is the brightness: 100 for a ledge at 640, halfway down the screen,
        // and 0 for one at or above the top.
        EXPECT_NEAR(value_of(ledge.tint), std::max(ledge.y, 0.0) / 1280 * 200, 1) << ledge.index;
        EXPECT_EQ(piece.get()->tint, ledge.tint) << ledge.index;
        piece.get()->destroy();
    }
}

TEST_F(Ledges, AboveTheScreenKeepTheirColourUntilTheyComeIntoViewAndThenEaseIntoTheScene) {
    const auto ledge_at = [](auto&& better) {
        Handle<bg> found;
        for (bg& ledge : all<bg>()) {
            if (!found || better(ledge, *found.get())) found = ledge;
        }
        return found;
    };
    const Handle<bg> lowest = ledge_at([](const bg& a, const bg& b) { return a.y > b.y; });
    const Handle<bg> waiting = ledge_at([](const bg& a, const bg& b) { return a.y < b.y; });
    ASSERT_TRUE(lowest && waiting);
    ASSERT_LT(waiting.get()->y, -100);

    const double old_hue = lowest.get()->tint.hue();
    // Moves the hue by 100 towards the side with room, so 40 becomes 140 and 200 becomes 100. It
    // never wraps round, and the way between the two can be measured by plain subtraction.
    const double new_hue = old_hue < 128 ? old_hue + 100 : old_hue - 100;
    run().tower.paint(new_hue);
    tick(60);
    EXPECT_NEAR(lowest.get()->tint.hue(), new_hue, 3);

    // Scrolls by just the distance that brings the waiting ledge to 500, well inside the screen.
    game().gy += 500 - waiting.get()->y;
    tick();
    ASSERT_TRUE(waiting);
    // One tick covers a tenth of the way, so from 40 to 140 the hue is now 50. Had the ledge been
    // easing during the 60 ticks above the screen, it would be close to the new hue already.
    EXPECT_NEAR(waiting.get()->tint.hue(), old_hue + (new_hue - old_hue) / 10, 3);
    tick(60);
    EXPECT_NEAR(waiting.get()->tint.hue(), new_hue, 3);
}

TEST_F(Ledges, ANewTowerRecoloursTheSparksAtOnceAndLeavesTheMotesInTheLastScenesColour) {
    const auto hue_of_tower = [] {
        // The world holds only the finished colour, so the hue is found by building the colour of
        // each scene and comparing.
        for (const double hue : {32, 50, 63, 90, 113, 120, 132, 145, 220, 244, 76}) {
            if (world().background == Colour::from_hsv(hue, 110, 210)) return hue;
        }
        return -1.0;
    };
    const auto colour_of_new = [&](ParticleKind kind, Pic picture) {
        constexpr Vec2 spot{100, 100};
        emit(_p_OBJ, kind, spot);
        tick();
        for (const DrawList::Sprite& sprite : drawn(picture)) {
            // Other sprites may use the same picture, so only one within 20 of the spot counts.
            if (std::hypot(sprite.at.x - spot.x, sprite.at.y - spot.y) < 20) return sprite.paint.colour;
        }
        ADD_FAILURE() << "no particle near the spot";
        return Colour{};
    };
    const auto expect_near = [](Colour seen, Colour meant) {
        for (const auto& [a, b] : {std::pair(seen.red, meant.red), {seen.green, meant.green}, {seen.blue, meant.blue}})
            EXPECT_NEAR(a, b, 3);
    };

    s_change_color();
    // A new scene may draw hue 32 again, and then old and new colours could not be told apart. The
    // loop draws again until the hue differs, at most 20 times.
    for (int tries = 0; tries < 20 && hue_of_tower() == 32; ++tries) {
        s_game_re();
        tick();
    }
    ASSERT_NE(hue_of_tower(), 32);
    ASSERT_NE(hue_of_tower(), -1);
    expect_near(colour_of_new(_p_bl_t, Pic::p_dust), Colour::from_hsv(hue_of_tower(), 255, 255));
    expect_near(colour_of_new(_p_normal_t, Pic::p_mote), Colour::from_hsv(32, 110, 210));
}

TEST_F(Ledges, EveryFiftiethFloorRepaintsTheSceneAndTopsUpWhicheverOfAttackAndLifeLags) {
    start_run();
    struct Case {
        Mode mode;
        int floor;
        double life, attack;
        bool repainted;
        double life_after, attack_after;
    };
    // clang-format off
    for (const auto& [mode, floor, life, attack, repainted, life_after, attack_after] : {
             // At floor 51 a life of 10 leaves the attack to gain 20, while a life of 5 gains 10
             // itself. The gain grows with each fifty floors: floor 451 is the ninth, so the
             // attack rises by 9 * 20, from 30 to 210. The speed and daily modes repaint at floors
             // of their own and top up nothing.
             Case{mode_normal, 51,  10,  30, true,  10,  50},
             Case{mode_normal, 51,   5,  30, true,  15,  30},
             Case{mode_arcade, 101,  5,  30, true,  25,  30},
             Case{mode_normal, 451, 100, 30, true,  100, 210},
             Case{mode_normal, 50,  10,  30, false, 10,  30},
             Case{mode_normal, 52,  10,  30, false, 10,  30},
             Case{mode_normal, 100, 10,  30, false, 10,  30},
             Case{mode_speed,  51,  10,  30, true,  10,  30},
             Case{mode_speed,  101, 10,  30, false, 10,  30},
             Case{mode_daily,  11,  10,  30, true,  10,  30},
             Case{mode_daily,  21,  10,  30, true,  10,  30},
             Case{mode_daily,  51,  10,  30, false, 10,  30},
         }) {
        // clang-format on
        game().g_mode = mode;
        // Starts each case from hue 90, so that a background of hue 32 can only come from the
        // scene change.
        run().tower.paint(90);
        set_v2s(slot_hp, life);
        set_v2s(slot_atk, attack);
        s_scene_change(floor);
        const std::string which = "mode " + std::to_string(mode) + ", floor " + std::to_string(floor);
        EXPECT_EQ(world().background, Colour::from_hsv(repainted ? 32 : 90, 110, 210)) << which;
        EXPECT_EQ(get_v2s(slot_hp), life_after) << which;
        EXPECT_EQ(get_v2s(slot_atk), attack_after) << which;
    }
}

}  // namespace
}  // namespace td
