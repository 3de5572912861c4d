/*
 * Moves casings, thrown guns and drops, and destroys them once they have faded or, for casings and
 * guns, left the screen. Casings and guns go through tumble to bounce, which sets their vertical
 * velocity and shifts them sideways itself, while drops either fall or home in.
 */
#include "frame/effects/debris.h"

#include "assets/pictures.h"
#include "frame/app.h"
#include "frame/depths.h"
#include "runtime/canvas.h"

namespace td {

void Tossed::on_create() {
    depth = depths::litter;
    anchor_.pin(y);
}

void Tossed::bounce(int side, double spin, double slowest) {
    const double pace = game().GAME_SPEED;
    if (y > local_y) {
        // Each landing kicks it up by twice its sideways speed, then halves that speed. At full
        // pace and with slowest at 1, an xs of 4 gives kicks of 8, 4 and 2, then none, and it
        // rests here just below the line.
        y = local_y + 1 + anchor_.scrolled();
        rvsp = -2 * xs * pace;
        xs = xs / 2 < slowest ? 0 : xs / 2;
    } else {
        rotation += spin * xs * pace;
        rvsp += 3 * pace;
        x += side * xs * pace;
    }
    velocity.y = rvsp * pace;
}

void Tossed::tumble(int side, double spin) {
    bounce(side, spin, 1);
    constexpr double margin = 100;
    constexpr Box in_play{-margin, -margin, screen_width + margin, screen_height};
    if (!in_play.contains(position())) destroy();
}

void o_shell::on_create() {
    Tossed::on_create();
    sprite = Pic::casing;
    set_scale(0.5);
    xs = random_real(1, 8);
}

void o_shell::step() {
    if (dietime > 0) {
        // With 50 casings about, each loses 6 a step and lasts 100 steps instead of 600.
        dietime -= 1 + count<o_shell>() / 10;
    } else {
        alpha -= 0.1;
        if (at_most(alpha, 0)) return destroy();
    }
    tumble(x < screen_centre.x ? -1 : 1, 60);
}

void o_gun::step() {
    alpha -= 0.02 * game().GAME_SPEED;
    if (at_most(alpha, 0)) return destroy();
    tumble(dir, 3);
}

void obj_point::on_create() {
    constexpr int crowd = 200;  // Past so many, new drops last only a moment.
    sprite = Pic::splat;
    depth = depths::splatter;
    // Opacity above 1 is spare life, since draw caps it at 1: from 5, at full speed, a drop keeps
    // its strength for 40 steps and fades over the last 10.
    alpha = count<obj_point>() > crowd ? random_real(1) : random_real(5, 8);
    gsp = -random_real(10, 25);
    strength_ = app().hit_ef == flash_high ? 1 : app().hit_ef == flash_low ? 0.7 : 0.4;
}

void obj_point::run_timers() {
    if (homing_timer.tick()) homing = true;
}

void obj_point::step() {
    alpha -= 0.1 * game().GAME_SPEED;
    if (at_most(alpha, 0)) return destroy();

    homing ? home_in() : fall();
    velocity = polar(spp * game().GAME_SPEED, direction);
}

void obj_point::fall() {
    gsp += 0.9 * game().GAME_SPEED;
    y += gsp * game().GAME_SPEED;
}

void obj_point::home_in() {
    constexpr double straight_speed = 15;
    if (distance(position(), target) < 20) return destroy();

    const double bearing = direction_to(position(), target);
    // From a speed of 1 the spiral takes 35 steps; after that the drop flies straight at the
    // target.
    if (below(spp, straight_speed)) {
        // Aiming wide of the target makes the spiral.
        spp += 0.4;
        direction += (turn_between(direction, bearing) + random_int(40, 80)) * game().GAME_SPEED;
    } else {
        direction = bearing;
    }
}

void obj_point::draw(Canvas& canvas) {
    canvas.sprite(sprite, position(), {.scale = xscale, .tint = tint, .alpha = std::min(alpha, 1.0) * strength_});
}

}  // namespace td
