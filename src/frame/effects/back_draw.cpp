/*
 * Darkens the screen once for each shop and wheel, by that one's own alpha, then updates and draws
 * the hero's aura over it. The bubble's size is kept in the hero's avoidtt and changed from draw,
 * not from a step, so it moves once for each time this layer is drawn.
 */
#include "frame/effects/back_draw.h"

#include "assets/pictures.h"
#include "frame/depths.h"
#include "frame/game.h"
#include "run/hero/player.h"
#include "runtime/canvas.h"
#include "shop/event_wheel.h"
#include "shop/shop.h"

namespace td {
namespace {

/// Darkness that falls from the top of the screen and thins out to nothing `reach` pixels down.
void draw_dusk(Canvas& canvas, double reach, double alpha) {
    constexpr Colour night{11, 11, 42};
    const auto corner = [&](double x, double down, double density) {
        return Corner{{x, down * reach}, night, density * alpha};
    };
    const auto screen = canvas.on_screen();
    // Three rows of corners: almost opaque at the top, 0.7 halfway and clear at the end. With a
    // reach of 1800 the 0.7 lies 900 down.
    canvas.strip(std::array{corner(0, 0, 0.95), corner(screen_width, 0, 0.95),    //
                            corner(0, 0.5, 0.7), corner(screen_width, 0.5, 0.7),  //
                            corner(0, 1, 0), corner(screen_width, 1, 0)});
}

void update_dodge_bubble(player& hero) {
    constexpr double near_miss_speed = 0.1;
    constexpr double full_size = 30;
    if (hero.pp == player::phase_walk_in) return;

    // The bubble grows only while the game runs at the near-miss speed. It takes 30 ticks to fill
    // and shrinks three times as fast, so from 10 it goes 7, 4, 1, -2, 0.
    const bool may_dodge =
        hero.pp == player::phase_climb && !hero.dodging() && nearly(game().GAME_SPEED, near_miss_speed);
    if (may_dodge) {
        hero.avoidtt = std::min(hero.avoidtt + 1, full_size);
    } else {
        // It shrinks in steps of 3, so it may overshoot below nothing for a tick before it rests.
        hero.avoidtt = hero.avoidtt > 0 ? hero.avoidtt - 3 : 0;
    }
}

void draw_aura(Canvas& canvas, const player& hero) {
    if (hero.in_slow_motion()) {
        canvas.sprite(Pic::glow, hero.body_point(),
                      {.scale = hero.supertime / 240 * 15, .tint = hero.cc, .alpha = 0.5});
    }
    if (hero.avoidtt != 0) {
        canvas.sprite(Pic::big_projectile, hero.body_point(), {.scale = hero.avoidtt * 0.3, .alpha = 0.2});
    }
}

}  // namespace

void back_draw::on_create() { depth = depths::back_draw; }

void back_draw::draw(Canvas& canvas) {
    for (const sys_choose& shop : all<sys_choose>()) draw_dusk(canvas, 1800, shop.alpha);
    for (const sys_event& wheel : all<sys_event>()) draw_dusk(canvas, 1400, wheel.alpha);
    if (player* hero = find<player>()) {
        update_dodge_bubble(*hero);
        draw_aura(canvas, *hero);
    }
}

}  // namespace td
