/*
 * Draws the figures along the screen's edges from the slots and the run controller, and passes the
 * guns and the boss bar to their own classes. The drawing calls also advance the animation: the
 * rolling score, the hint's pulse and the beating heart move on with each draw. The heart's clock
 * is the controller's `atime3`, which the boss bar and the pause menu's headline use too.
 */
#include "run/screens/hud.h"

#include "assets/pictures.h"
#include "frame/app.h"
#include "frame/easing.h"
#include "frame/slots.h"
#include "run/controller.h"
#include "run/screens/menu.h"
#include "runtime/canvas.h"
#include "runtime/fields.h"

namespace td {
namespace {

constexpr int life_per_row = 18;  ///< Two to a heart.

/// The figure under a corner's label or icon.
void draw_figure(Canvas& canvas, double x, double value) {
    canvas.text(number_text(value), {x, 58}, {.font = Font::font, .scale = 0.52, .fit = 100});
}

void draw_counter(Canvas& canvas, std::string_view label, double value) {
    canvas.text(label, {56, 24}, {.scale = 0.65, .colour = cream});
    draw_figure(canvas, 56, value);
}

void draw_ammunition(Canvas& canvas) {
    const double rounds = get_v2s(slot_ammo);
    canvas.sprite(Pic::s_gunnum, {40, 1230}, {.frame = 1, .scale = 0.52});
    // A count of 0 in the slot is shown as endless ammunition, not as an empty gun.
    canvas.text(rounds == 0 ? "∞" : number_text(rounds), {66, 1230},
                {.font = Font::font, .align = Align::left, .scale = 0.7, .fit = 90});
}

// Five points of life give (5 + 1) / 2 = 3 hearts, at x 316, 360 and 404, and the last is a half
// because 2 * 2 + 1 = 5. With `life` at 0 or below the loop doesn't run.
void draw_heart_row(Canvas& canvas, int life, double y) {
    constexpr double pitch = 44;
    const int hearts = (life + 1) / 2;
    for (int i = 0; i < hearts; ++i) {
        const bool half = 2 * i + 1 == life;
        canvas.sprite(Pic::heart, {360 + pitch * (i - (hearts - 1) / 2.0), y}, {.frame = half ? 1 : 0, .scale = 0.66});
    }
}

/// More life than two rows hold is a number on one beating heart.
void draw_life(Canvas& canvas, double& clock) {
    const int life = whole(get_v2s(slot_hp));
    if (life <= 2 * life_per_row) {
        draw_heart_row(canvas, std::min(life, life_per_row), 1210);
        // A life of 20 leaves 2 for this row, one heart. A life of 18 or less leaves nothing to
        // draw here.
        draw_heart_row(canvas, life - life_per_row, 1250);
        return;
    }
    clock += 0.1;
    const double beat = 0.1 * std::sin(clock);
    canvas.sprite(Pic::heart, {360, 1225}, {.scale = 1.5 + beat});
    canvas.text(number_text(life), {360, 1220}, {.font = Font::font, .scale = 0.6 * (1 + beat), .fit = 76});
}

}  // namespace

void Hud::fields(Fields& f) { TD_FIELDS(f, n_game_score); }

void Hud::draw_counters(Canvas& canvas, const system& run) {
    // Eased in every mode, though only scored modes show it.
    n_game_score = SC_VS_TO(n_game_score, run.m_game_score);
    if (is_scored(run.n_mode)) draw_counter(canvas, "分数", round_down(n_game_score));
    if (run.n_mode == mode_speed) draw_counter(canvas, "竞速", run_seconds());
    if (run.n_mode == mode_daily) draw_counter(canvas, "挑战", run.gn);

    canvas.sprite(Pic::coin, {664, 23});
    draw_figure(canvas, 664, get_v2s(slot_gold));
}

void Hud::draw_fight(Canvas& canvas, system& run) {
    draw_controls_hint(canvas);
    draw_ammunition(canvas);
    guns_.draw(canvas, run);
    draw_life(canvas, run.atime3);
    if (run.pp == system::phase_boss_bar) boss_bar_.draw(canvas, run);
}

/// Marks the screen's two halves, until the first climb scrolls the hint away.
void Hud::draw_controls_hint(Canvas& canvas) {
    // Falls from 1 at `gy` 0 through 0.5 at 10 to nothing at 20.
    const double shown = 1 - game().gy / 20;
    if (shown <= 0 || game().GAME_STOP) return;

    atime4 += 0.1;
    // At most 0.1, so the boxes grow by no more than 2 pixels.
    const double pulse = std::abs(0.1 * std::sin(atime4) * shown);
    for (const bool left : {true, false}) {
        const Box half = Box::around({left ? 180.0 : 540.0, 600}, 140, 400).grown(20 * pulse);
        canvas.rectangle(half, {.alpha = pulse, .corner = 28});
        canvas.rectangle(half, {.alpha = 0.12 * shown + pulse, .stroke = 3, .corner = 28});
        // With `control_mode` true the left half is labelled for firing and the right for jumping;
        // with false they trade labels.
        canvas.text(left == app().control_mode ? "开火" : "跳跃", {half.centre().x, 620},
                    {.font = Font::font, .scale = 0.9, .alpha = shown});
    }
}

}  // namespace td
