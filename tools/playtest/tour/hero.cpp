/*
 * Photographs the hero's own states: slow motion, ailments, lock-on, a dodge and rage. Every scene
 * begins with start_quiet_fight, whose frozen foe adds no shots of its own, so a scene decides
 * what comes at the hero. States are mostly written straight into fields, and a few ticks then let
 * the game act on them.
 */
#include "combat/bullets/enemy_bullet.h"
#include "playtest/tour.h"

namespace td {
namespace {

/// The second floor, on the left, against an enemy that neither falls nor fires unless the scene says so.
void start_quiet_fight(Tour& tour) {
    tour.start_run();
    // The first foe has to fall before the second is made to last, and both waits come before
    // foe() is used again.
    tour.foe().hp = 0;
    tour.tick_until([] { return current_floor() == 2; });
    tour.await_fight();
    tour.foe().hp = tour.foe().hpmax = 1e6;
    tour.foe().freeze = 1e6;
    set_v2s(slot_hp, 999);
}

// The bullet starts at the offset and aims back at the body. An offset of {120, -40} puts it 120
// to the right and 40 above, flying left and slightly down.
ob_bu2& bullet_towards_hero(Tour& tour, Vec2 offset) {
    const Vec2 from = tour.hero().body_point() + offset;
    ob_bu2& bullet = fire_bu_e(from, direction_to(from, tour.hero().body_point()));
    bullet.rsp = 3;
    return bullet;
}

const Scene slow_motion("hero_slow_motion", [](Tour& tour) {
    start_quiet_fight(tour);
    tour.give_gun(gun::sky_eye);
    for (const Vec2 offset : {Vec2{120, -40}, Vec2{160, 30}, Vec2{210, -90}}) bullet_towards_hero(tour, offset);
    tour.jump();
    tour.tick(20);
    tour.snap("hero_slow_motion");
});

const Scene statuses("hero_statuses", [](Tour& tour) {
    start_quiet_fight(tour);
    player& hero = tour.hero();
    hero.ice = 200;
    tour.tick(10);
    tour.snap("hero_iced");

    // The earlier ailment is cleared by hand, as it would otherwise carry over into the next
    // picture. Poison has a value of its own for none, player::no_poison.
    hero.ice = 0;
    hero.ffire = 100;
    hero.poison = 100;
    tour.tick(10);
    tour.snap("hero_burning_and_poisoned");

    hero.ffire = 0;
    hero.poison = player::no_poison;
    hero.freeze = 50;
    hero.blind = 120;
    tour.tick(10);
    tour.snap("hero_frozen_and_blind");
});

const Scene lock_on("hero_lock_on", [](Tour& tour) {
    start_quiet_fight(tour);
    tour.wear(outfit::sure_shot_kai, outfit::sure_shot_kai);
    tour.tick(40);
    tour.fire();
    tour.tick(6);
    tour.snap("hero_lock_on");
});

const Scene dodge("hero_dodge", [](Tour& tour) {
    start_quiet_fight(tour);
    tour.foe().hp = 0;
    // Felling the foe sends the hero climbing, and the wait stops partway, once x is below 480.
    // The bullet is placed only then, because its start depends on where the hero is.
    tour.tick_until([&] { return tour.hero().pp == player::phase_climb && tour.hero().x < 480; });
    bullet_towards_hero(tour, {-60, -20}).rsp = 0;
    tour.tick(14);
    tour.snap("hero_dodge");
});

const Scene devil("hero_devil_rage", [](Tour& tour) {
    start_quiet_fight(tour);
    tour.wear(outfit::devil, outfit::devil);
    tour.give_gun(gun::succubus_heart);
    tour.hero().devil.charge = 950;
    tour.jump();
    tour.tick(45);
    tour.snap("hero_devil_rage");
});

}  // namespace
}  // namespace td
