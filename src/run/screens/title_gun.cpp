/*
 * The title's large gun slides in from the left, fires at a given point and backs out once a
 * player exists. Its shot is an object of its own, which flies straight to the target and bursts
 * there.
 */
#include "run/screens/title_gun.h"

#include "assets/pictures.h"
#include "assets/sounds.h"
#include "frame/app.h"
#include "frame/depths.h"
#include "frame/effects/particles.h"
#include "frame/effects/spawners.h"
#include "frame/game.h"
#include "run/hero/player.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr double gun_length = 400;
constexpr double muzzle_distance = 280;
constexpr double shot_speed = 60;
constexpr double flash_scale = 3;
constexpr double glow_scale = 1;

}  // namespace

void o_biggun::on_create() {
    sprite = s_getgun(random_int(1, gun_count));
    // Brings every gun to the same length: a picture 200 high is doubled.
    set_scale(gun_length / info(sprite).height);
    rotation = -90;
    depth = depths::title_decorations;
}

void o_biggun::shoot_at(Vec2 target) {
    const double heading = direction_to(position(), target);
    const Vec2 muzzle = position() + polar(muzzle_distance, heading);
    // The pictures point up, so a heading of 0 needs a rotation of -90, as in `on_create`.
    rotation = heading - 90;

    app().shake_timer.set(10);
    c_ef_fire(muzzle, flash_scale, heading);
    c_ef_glow(muzzle, glow_scale);
    SC_Sound(Sound::title_gun, 1.3);
    create<o_bigbu>(muzzle, target);
}

// The glow spreads to several times its size as it fades, and the confetti that the shot bursts into lands around a
// ring that grows as large.
void o_biggun::expect_shot(Canvas& canvas) {
    canvas.expect(Pic::muzzle_flash, 0, flash_scale);
    canvas.expect(Pic::bullet, 0, 1);
    canvas.expect(Pic::glow, 0, glow_scale, 6 * glow_scale);
    for (const double size : {0.7, 1.1}) canvas.expect(Pic::p_confetti, 0, size);
    canvas.expect(Pic::p_ring, 0, 0.1, 4.6);
}

void o_biggun::step() {
    if (leaving_) {
        x -= 15;
        alpha -= 0.1;
        // Repeated subtraction of 0.1 may miss 0 exactly, hence the comparison helper.
        if (at_most(alpha, 0)) return destroy();
    } else {
        x = std::min(x + 10, 30.0);
        // Takes effect from the next step and is never undone, since the other branch no longer
        // runs.
        leaving_ = exists<player>();
    }
    atime += 0.05;
    // Adding up the sine makes a slow swing of about 2 / 0.05 = 40 pixels from end to end.
    y += std::sin(atime);
}

void o_bigbu::on_create() {
    sprite = Pic::bullet;
    rotation = direction_to(position(), target_);
    velocity = polar(shot_speed, rotation);
    depth = depths::title_decorations;
}

void o_bigbu::step() {
    // The limit equals one step's flight, so the shot can't leap past unnoticed: from 250 away it
    // passes 190, 130 and 70, and bursts at 10.
    if (distance(position(), target_) >= shot_speed) return;
    burst(_p_OBJ, _p_title_t, {Box{-15, -15, 15, 0} + target_, Region::Shape::rectangle, Region::Spread::centre}, 70);
    emit(_p_OBJ, _p_circle_t, target_);
    destroy();
}

}  // namespace td
