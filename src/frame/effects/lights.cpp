/*
 * Drives short-lived lights whose step changes alpha and scale until one of them runs out and the
 * light destroys itself. Fading and growth are multiplied by GAME_SPEED, so they slow down with
 * the game. Lights with a ScrollAnchor follow the tower, while a star follows its owner.
 */
#include "frame/effects/lights.h"

#include "assets/pictures.h"
#include "frame/app.h"
#include "frame/depths.h"
#include "runtime/canvas.h"

namespace td {

void ef_flash::on_create() {
    depth = depths::flash;
    // Read once, at creation: 0.7 for high, 0.14 for low and otherwise 0, when the flash shows
    // only with sp_flag.
    strength_ = 0.7 * (app().hit_ef == flash_high ? 1 : app().hit_ef == flash_low ? 0.2 : 0);
}

void ef_flash::step() {
    alpha -= time / 10 * game().GAME_SPEED;
    if (at_most(alpha, 0)) destroy();
}

void ef_flash::draw(Canvas& canvas) {
    const auto screen = canvas.on_screen();
    canvas.rectangle(screen_box, {.colour = cc, .alpha = sp_flag ? alpha : alpha * strength_});
}

void ef_glow::on_create() {
    sprite = Pic::glow;
    depth = depths::effects;
    anchor_.pin(y);
}

void ef_glow::step() {
    if (at_most(alpha, 0)) return destroy();

    // asp speeds up growth and fading alike, so it changes how long the glow lasts much more than
    // its final size.
    const double pace = asp * game().GAME_SPEED;
    alpha -= 0.3 * pace;
    set_scale(xscale + 1.5 * size * pace);
    y = anchor_.y();
}

void ef_blured::on_create() {
    sprite = Pic::blur;
    depth = depths::effects;
    set_scale(0.1);
    anchor_.pin(y);
}

void ef_blured::step() {
    const bool expands = type == blur_expand;
    if (at_most(expands ? alpha : xscale, 0)) return destroy();

    const double pace = game().GAME_SPEED;
    alpha += (expands ? -0.1 : 0.1) * pace;
    set_scale(std::max(xscale + (expands ? size : -0.1 * size) * pace, 0.0));
    y = anchor_.y();
}

void ef_fire::on_create() {
    sprite = Pic::muzzle_flash;
    depth = depths::effects;
}

void ef_fire::step() {
    alpha -= 0.5 * game().GAME_SPEED;
    if (at_most(alpha, 0)) destroy();
}

void o_ef_star::on_create() {
    sprite = Pic::twinkle;
    depth = depths::effects;
    alpha = 0;
    size = random_real(0.04, 0.06);
    btime = random_int(0, 45);
    ltime = random_int(15, 25);
    // Taken before ltime counts down, so the pulse turns about 2 radians while the star shines,
    // whatever its random life.
    asp = 2 / ltime;
}

void o_ef_star::step() {
    const double pace = game().GAME_SPEED;
    if (above(btime, 0)) {
        btime -= pace;
        return;
    }

    if (above(ltime, 0)) {
        ltime -= pace;
        alpha = 0.5 + 0.3 * std::sin(atime / 10);
    } else {
        alpha -= 0.05 * pace;
        if (at_most(alpha, 0)) return destroy();
    }

    atime += asp * pace;
    set_scale(size + std::sin(atime) * size / 2);
    rotation += 30 * asp;
    // Without an owner the star stays where it last was.
    if (const Instance* owner = myid.get()) move_to(owner->position() + offset);
}

}  // namespace td
