/*
 * Draws the boss's emblem, ammunition, name and life bar, and plays the bar's end once the boss is
 * beaten. The system's atime3 is the clock for both states, and drawing itself advances it, so the
 * pace goes by draws and not by game speed. While bosshp is positive the clock runs up to
 * shake_over and rests there; afterwards it runs to burst_over, when draw returns the run to
 * phase_run and clears the clock.
 */
#include "run/screens/boss_bar.h"

#include "assets/pictures.h"
#include "frame/easing.h"
#include "frame/effects/spawners.h"
#include "frame/palette.h"
#include "run/controller.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr Vec2 emblem{360, 140};
constexpr Vec2 bar_corner{47, 250};
constexpr Vec2 bar_size{626, 24};

// Readings of the bar's clock.
constexpr double res_scale = 1.1;
constexpr double ammunition_scale = 0.46;
constexpr double shake_over = 5 * pi;
constexpr double burst_over = 6 * pi;

void draw_ammunition(Canvas& canvas, double rounds, double alpha) {
    constexpr double running_low = 10;
    // Nothing is shown at zero rounds or below; from 10 down the number turns red.
    if (rounds <= 0) return;
    canvas.rectangle(Box::around({545, emblem.y}, 68, 32),
                     {.colour = colours::ink, .alpha = 0.85 * alpha, .corner = 32});
    canvas.sprite(Pic::s_gunnum, {510, emblem.y}, {.frame = 1, .scale = ammunition_scale, .alpha = alpha});
    canvas.text(number_text(rounds), {562, emblem.y},
                {.font = Font::font,
                 .scale = 0.7,
                 .colour = rounds > running_low ? colours::white : col_red,
                 .alpha = alpha,
                 .fit = 72});
}

}  // namespace

void BossBar::draw(Canvas& canvas, system& run) {
    const double share = run.bosshp > 0 ? clamp01(run.bosshp / run.bosshpmax) : 0;
    // Eases in every state, so the target falls to 0 on defeat. It is 100 times the width in
    // pixels: half life gives 31300.
    ww = SC_VS_TO(ww, 100 * bar_size.x * share);
    if (run.bosshp > 0) {
        draw_alive(canvas, run);
    } else if (below(run.atime3, burst_over)) {
        draw_beaten(canvas, run);
    } else {
        run.pp = system::phase_run;
        run.atime3 = 0;
    }
}

// The skull wobbles by a tenth of its size.
void BossBar::expect(Canvas& canvas, int res) {
    canvas.expect(Pic::spr_ui_res, res, res_scale);
    // 0.7 is the largest the living boss's skull gets, 0.6 plus the full wobble.
    canvas.expect(Pic::sprite27_skull_1123, 0, 0.7);
    canvas.expect(Pic::s_gunnum, 1, ammunition_scale);
    canvas.expect(Pic::s_life_bar, 0, 1);
    canvas.expect(Pic::boss_bar_fill, 0, 1);
}

void BossBar::draw_alive(Canvas& canvas, system& run) const {
    Vec2 at = emblem;
    if (below(run.atime3, shake_over)) {
        // From zero the shaking lasts 25 draws, with one drop of blood in each.
        run.atime3 += pi / 5;
        at = at + Vec2{random_real(-5, 5), random_real(-5, 5)};
        bleed(run).alpha = 4;
    } else {
        // Holding the clock at a whole multiple of pi brings the wobble to rest, as the sine is 0
        // there.
        run.atime3 = shake_over;
    }

    // The bar shows as far as its clock has run; each report of the boss's life sets it past full view.
    const double shown = std::min(run.atime3 / (3 * pi), 1.0);
    const double wobble = std::sin(run.atime3);
    canvas.sprite(Pic::spr_ui_res, at, {.frame = run.bossres, .scale = res_scale, .alpha = shown});
    canvas.sprite(Pic::sprite27_skull_1123, at, {.scale = 0.6 + 0.1 * wobble, .angle = 2 * wobble, .alpha = shown});
    draw_ammunition(canvas, run.b_num, shown);
    draw_bar(canvas, run, shown, shown);
    canvas.text(run.bosstxt, {360, 220}, {.scale = 0.85, .alpha = shown, .fit = bar_size.x});
}

void BossBar::draw_beaten(Canvas& canvas, system& run) const {
    run.atime3 += pi / 30;
    // Counted from a clock at zero, the skull and the fill fade out in about 18 draws and blood
    // falls in the first 9, whereas the phase changes only after some 180.
    const double gone = run.atime3 * pi / 6;
    canvas.sprite(Pic::sprite27_skull_1123, emblem, {.scale = 1 + 6 * run.atime3 / pi, .alpha = 1 - gone});
    if (gone < 0.5) bleed(run);
    draw_bar(canvas, run, 0.8 - 2 * gone, 1 - gone);
}

void BossBar::draw_bar(Canvas& canvas, const system& run, double frame_alpha, double fill_alpha) const {
    canvas.sprite(Pic::s_life_bar, bar_corner, {.alpha = frame_alpha});
    // Paled, since a boss of pure blue would vanish against the night.
    canvas.sprite_part(Pic::boss_bar_fill, {0, 0, fill_width(), bar_size.y}, bar_corner,
                       {.tint = mix(run.hpcc, colours::white, 0.3), .alpha = fill_alpha});
}

// Lets one drop fall from the end of the filled part. The bar is placed on the screen but drops
// live in the room, hence the conversion. The drop is returned so that the caller can adjust it,
// as draw_alive does with its alpha.
obj_point& BossBar::bleed(const system& run) const {
    const Vec2 from = view().to_room(bar_corner + Vec2{fill_width(), bar_size.y / 2});
    const double speed = random_real(3, 8);
    obj_point& drop = c_ef_blood(from, 0.05, speed, random_int(-150, 10), run.hpcc);
    drop.is_blood = blood_foe;
    return drop;
}

}  // namespace td
