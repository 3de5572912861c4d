#include <gtest/gtest.h>

#include "combat/bullets/enemy_bullet.h"
#include "combat/bullets/player_bullet.h"
#include "harness/duel.h"
#include "run/loadout/firing.h"
#include "run/scenery/ledge.h"
#include "run/scenery/tower.h"

namespace td {
namespace {

struct Ledges : testing::Test, Duel {
    Ledges() { launch_to_title(); }

    /// Where floor `index` stands at the present scroll.
    double line_of(int index) {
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
        ASSERT_EQ(highest - lowest + 1, std::ssize(lines));
        for (const auto& [index, line] : lines) ASSERT_NEAR(line, line_of(index), 1e-6) << index;

        const double next_line = line_of(highest + 1);
        EXPECT_TRUE(next_line <= -300 && next_line >= -600) << next_line;
        EXPECT_LE(lowest_line, 1880);
        EXPECT_TRUE(lowest == 0 || lowest_line >= 1580) << lowest_line;
    }
};

TEST_F(Ledges, StandOnEachFloorOnceWhicheverWayTheTowerScrolls) {
    expect_window_kept();
    std::set<int> at_the_start;
    for (const bg& ledge : all<bg>()) at_the_start.insert(ledge.index);

    for (const double step : {5.0, -5.0, 40.0, -40.0}) {
        for (int i = 0; i < 600; ++i) {
            game().gy = std::max(game().gy + step, 0.0);
            tick();
            expect_window_kept();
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
        return static_cast<bg*>(nullptr);
    }();
    ASSERT_NE(ledge, nullptr);
    const auto piece = [&] {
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
        if (!target) return -1.0;
        strike(*target.get());
        tick();
        EXPECT_FALSE(target);
        return get_v2s(slot_gold) - before;
    };

    const double paid = gold_for([](const bg_part& target) { fire_bu({target.x, target.y - 30}); });
    EXPECT_TRUE(paid >= 1 && paid <= 50) << paid;
    EXPECT_EQ(gold_for([](const bg_part& target) { fire_bu_e({target.x, target.y - 30}, 90); }), 0);
    EXPECT_EQ(gold_for([&](const bg_part&) { ledge->destroy(); }), 0);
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
