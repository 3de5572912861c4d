/*
 * Photographs foes and their shots, from ordinary enemies through bosses and giants to the final
 * one. Scenes force the state they want by jumping to a floor with a chosen affix, making the foe
 * fire or writing to its fields. Where the start of a pose is known, tick_and_snap counts ticks
 * from it; where the foe picks its own moment, snap_barrage waits for a kind of shot to appear and
 * counts from there.
 */
#include "combat/bullets/enemy_bullet.h"
#include "combat/enemy/bosses.h"
#include "playtest/tour.h"
#include "runtime/canvas.h"

namespace td {
namespace {

/// A run whose hero outlasts whatever is being photographed.
void start_sturdy_run(Tour& tour) {
    tour.start_run();
    set_v2s(slot_hp, 9999);
}

void tick_and_snap(Tour& tour, int ticks, std::string_view name) {
    tour.tick(ticks);
    tour.snap(name);
}

const Scene ordinary("enemy_ordinary", [](Tour& tour) {
    start_sturdy_run(tour);
    tour.foe().fire_e(gun::wasp);
    tick_and_snap(tour, 14, "enemy_fires");
    tour.foe().hp = 0;
    tick_and_snap(tour, 10, "enemy_falls");
    // The fallen foe has to be gone first, so that foe() below is its successor.
    tour.tick_until_no<enemy>();
    tour.await_fight();
    tour.foe().fire_e(gun::shotgun);
    tick_and_snap(tour, 20, "enemy_fires_a_fan");
});

const Scene bullets("enemy_bullets", [](Tour& tour) {
    start_sturdy_run(tour);
    for (const int hue : {32, 90, 145, 220, 244}) {
        tour.run().tower.paint(hue);
        // The new hue gets 90 ticks before the first shot. The five guns then fire 7 ticks apart,
        // so in the picture the first volley is 35 ticks old and the last 7.
        tour.tick(90);
        for (const int gun_id : {gun::big_head, gun::silencer, gun::formless, gun::gold_tooth, gun::wasp}) {
            tour.foe().fire_e(gun_id);
            tour.tick(7);
        }
        tour.snap(numbered_key("enemy_bullets_on_hue_", hue));
    }
});

const Scene bosses("enemy_bosses", [](Tour& tour) {
    start_sturdy_run(tour);
    tour.skip_to_floor(245, affix::super_defence);
    tick_and_snap(tour, 40, "enemy_boss_behind_rings");

    // skip_to_floor jumps rather than climbs, so floors can come in any order: here 245, 195, 10
    // and 305.
    tour.skip_to_floor(195, affix::turrets);
    tour.foe().ffire = 200;
    tick_and_snap(tour, 125, "enemy_boss_burning");

    tour.skip_to_floor(10, affix::life_1);
    tour.foe().freeze = 120;
    tour.give_gun(gun::future_eye);
    tick_and_snap(tour, 45, "enemy_boss_frozen");

    // Changed before the jump, so the next boss is met with the new difficulty already set.
    set_v2s(slot_diff, diff_nightmare);
    tour.skip_to_floor(305, affix::attack_3);
    tour.foe().crazy_time = enemy::full_rage;
    tick_and_snap(tour, 60, "enemy_boss_raging");
});

const Scene line_up("enemy_line_up", [](Tour& tour) {
    tour.start_run();
    tour.skip_to_floor(171);
    DrawList strip;
    Canvas canvas(strip, {});
    // Drawn first so that it lies under the line-up and dims the game behind it. The strip is a
    // list of its own, which snap draws over the world.
    canvas.rectangle(screen_box, {.colour = colours::black, .alpha = 0.7});
    s_draw_bossline(canvas, 620, 1);
    tour.snap("enemy_line_up", strip);
});

void meet_giant(Tour& tour, int giant) {
    start_sturdy_run(tour);
    tour.skip_to_floor(5, giant);
}

/// Waits for the first shot of a kind, and then for the barrage to fill the screen.
void snap_barrage(Tour& tour, EnemyBulletKind kind, int ticks, std::string_view name) {
    // A shot of this kind that is left over from earlier also satisfies the wait.
    tour.tick_until([&] {
        for (const ob_bu2& shot : all<ob_bu2>()) {
            if (shot.type == kind) return true;
        }
        return false;
    });
    tick_and_snap(tour, ticks, name);
}

const Scene awakened("enemy_giant_awakened", [](Tour& tour) {
    meet_giant(tour, affix::giant_awakened);
    snap_barrage(tour, ebu_sun, 400, "enemy_giant_sun");
    tour.tick(500);
    // Clears what the first barrage left, so that it neither shows among the orbs nor cuts their
    // wait short.
    destroy_all<ob_bu2>();
    snap_barrage(tour, ebu_orb, 180, "enemy_giant_orbs");
    snap_barrage(tour, ebu_pillar_up, 140, "enemy_giant_rising_pillars");
});

const Scene rampaging("enemy_giant_rampaging", [](Tour& tour) {
    meet_giant(tour, affix::giant_rampaging);
    snap_barrage(tour, ebu_pillar_down, 225, "enemy_giant_falling_pillars");
    tick_and_snap(tour, 300, "enemy_giant_big_shots");
    snap_barrage(tour, ebu_wave_aim, 60, "enemy_giant_aimed_waves");
    snap_barrage(tour, ebu_wave, 35, "enemy_giant_leaping");
});

const Scene final_boss("enemy_final_boss", [](Tour& tour) {
    start_sturdy_run(tour);
    tour.skip_to_floor(499);
    // The final boss is reached by felling the foe before it, not by jumping to its floor.
    tour.foe().hp = 0;
    tour.tick_until_no<enemy>();
    tour.await_fight();
    tick_and_snap(tour, 200, "enemy_final_boss");
});

}  // namespace
}  // namespace td
