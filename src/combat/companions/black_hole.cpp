/*
 * Opens a vortex that erases the enemy bullets it touches. While `ltime` is above 0, step() runs
 * live(), which grows it and then lets it pulse; afterwards shrink() closes and destroys it.
 * collide() can bring on the closing early by setting `ltime` to 0.
 */
#include "combat/companions/black_hole.h"

#include "assets/pictures.h"
#include "combat/bullets/enemy_bullet.h"
#include "combat/bullets/hit.h"
#include "combat/companions/flourishes.h"
#include "frame/depths.h"
#include "frame/effects/particles.h"
#include "frame/sound.h"

namespace td {

ef_blackhole& open_black_hole(Vec2 at, double size, double lifetime) {
    auto& hole = create<ef_blackhole>(at);
    hole.size = size;
    hole.ltime = lifetime;
    return hole;
}

void ef_blackhole::on_create() {
    sprite = Pic::black_hole;
    depth = depths::litter;  // It can fill half the screen, and must not hide the fight.
    alpha = 0.5;
    tint = colours::near_black;
    set_scale(0.1);
    anchor_.pin(y);
    opening_sound_.set(4);
}

void ef_blackhole::run_timers() {
    if (opening_sound_.tick()) SC_Sound(Sound::black_hole, 1.3);
}

void ef_blackhole::step() {
    above(ltime, 0) ? live() : shrink();
    y = anchor_.y();
    if (game().GAME_SPEED == 0) return;
    rotation += 4 * game().GAME_SPEED;
    if (++atime % 2 == 0) emit(_p_OBJ, _p_pixel_out_black_t, position());
}

void ef_blackhole::live() {
    const double pace = game().GAME_SPEED;
    ltime -= pace;
    if (whole(ltime) % 10 == 1) {
        // In slow motion `ltime` would stay on the same whole number for several ticks. Taking off
        // one more, 171 to 170, keeps the effect to once per ten.
        ltime -= 1;
        close_in_on(position(), size, colours::near_black);
    }
    const double full_scale = 2.5 * size;
    // Latched, so that the dips of the pulse do not restart the growth. A `size` of 0.5 pulses
    // between 1.15 and 1.35.
    pp = pp || at_least(xscale, full_scale);
    set_scale(pp ? full_scale + std::sin(atime / 10.0) * size / 5 : xscale + 0.1 * pace);
}

void ef_blackhole::shrink() {
    set_scale(xscale - 0.1 * game().GAME_SPEED);
    if (at_most(xscale, 0)) destroy();
}

void ef_blackhole::collide() {
    for_each_touching<ob_bu2>(*this, [&](ob_bu2& shot) {
        // Anything but a `cancellable` shot ends the hole, yet only an `unswallowable` one
        // survives the touch.
        if (shot.sp_cc_flag != ob_bu2::cancellable) ltime = 0;
        if (shot.sp_cc_flag != ob_bu2::unswallowable) erase_touching_bullet(shot);
    });
}

}  // namespace td
