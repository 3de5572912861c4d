#pragma once

#include <gtest/gtest.h>

#include "combat/bullets/enemy_bullet.h"
#include "combat/bullets/player_bullet.h"
#include "harness/duel.h"

namespace td {

/// The first floor of a run, against an enemy that neither falls nor fires unless the test says so.
struct Sparring : testing::Test, Duel {
    Sparring() {
        start_run();
        set_v2s(slot_hp, 100);
        foe().hp = foe().hpmax = 1e9;
        foe().freeze = 1e9;
    }

    /// Puts an enemy bullet right on the hero, and lets it land.
    void take_hit(double attack, EnemyBulletKind kind = ebu_plain) {
        ob_bu2& bullet = fire_bu_e(hero().body_point(), 180);
        bullet.atk = attack;
        bullet.type = kind;
        tick();
    }

    /// Beats the enemy of this floor, and waits for the fight on the next.
    void win_floor() {
        foe().hp = 0;
        tick_until([&] { return hero().pp == player::phase_climb; });
        await_fight();
    }

    /// Ends the game where it stands, starts it again and takes the offer to continue the saved run.
    void kill_and_continue() {
        launch();
        skip_splash();
        close_boxes();
        answer_box(box_yes);
    }

    /// Ticks until `done()` holds, and says how many ticks that took.
    template <class Condition>
    long ticks_until(Condition done) {
        const long start = ticks_played;
        EXPECT_TRUE(tick_until(done));
        return ticks_played - start;
    }

    /// Pulls the trigger once and returns the attack of each bullet that comes of it.
    std::vector<double> volley() {
        tick_until([&] { return hero().nofire <= 0; });
        std::vector<double> attacks;
        press(fire_half);
        tick_until([&] {
            for (o_bu& bullet : all<o_bu>()) {
                attacks.push_back(bullet.atk);
                bullet.destroy();
            }
            return !hero().burst.running();
        });
        release();
        return attacks;
    }
};

}  // namespace td
