// The enemy's picture: the figure, its statuses, its gun and the bars over its head.

#include "assets/pictures.h"
#include "combat/enemy/enemy.h"
#include "frame/easing.h"
#include "frame/effects/bar.h"
#include "frame/effects/particles.h"
#include "frame/game.h"
#include "frame/palette.h"
#include "run/screens/boss_bar.h"
#include "run/shooter.h"

namespace td {
namespace {

// At this much ice the shiver reaches 2 pixels and the cyan wash its full strength. Beyond it the
// shiver still grows, while the wash is clamped.
constexpr double deepest_ice = 150;
constexpr double breath = 0.03;

}  // namespace

// Drawing also moves state on: `atime2`, which times the bob and breathing here and the swaying of
// bosses, advances in this method, as do the easing of the recoil and the life bar.
void enemy::draw(Canvas& canvas) {
    // Figure, statuses and gun share this point and shiver together; the bars take `body_point()`
    // afresh and stay steady.
    Vec2 at = body_point();
    if (ice > 0) at = at + Vec2{random_real(-2, 2), random_real(-2, 2)} * (ice / deepest_ice);
    atime2 += 0.1 * game().GAME_SPEED;

    // It walks in from beside the screen, where what it draws is passed over: its pictures are asked for meanwhile.
    if (pp == walking_in) expect_figure(canvas);
    if (pp == walking_in && boss > 0) BossBar::expect(canvas, boss_res);
    draw_figure(canvas, at, boss > 0 ? colours::white : cc, colours::white, alpha);
    enemy_draw_debuff(canvas, at);
    if (alive()) {
        draw_gun(canvas, at);
        draw_bars(canvas);
    }
    if (game().g_gunid == gun::future_eye) draw_weak_point(canvas);
}

// Swings between 0 and 2 pixels, once in about 31 draws at speed 1. It turns with `rotation`, so
// the head stays on a tumbling body.
Vec2 enemy::head_bob() const { return polar(std::abs(std::sin(atime2)) * 2, rotation + 270); }

// Only the body is halved for an ordinary enemy; its head keeps the full `img_xscale`.
double enemy::girth() const { return boss > 0 ? img_xscale : img_xscale / 2; }

void enemy::expect_figure(Canvas& canvas) const {
    // Asks for the larger axis at its widest breath: a girth of 0.7 counts as 0.73. It has to
    // follow the scales in `draw_figure`.
    canvas.expect(sprb, 0, std::max(std::abs(girth()) + breath, std::abs(img_yscale)));
    canvas.expect(sprh, 0, std::abs(img_xscale));
}

void enemy::draw_figure(Canvas& canvas, Vec2 at, Colour body_tint, Colour head_tint, double opacity) const {
    const Scale breathing{girth() * img_dir + std::sin(atime2) * breath, img_yscale};
    canvas.sprite(sprb, at, {.scale = breathing, .angle = rotation, .tint = body_tint, .alpha = opacity});
    draw_head(canvas, at, head_tint, opacity);
}

void enemy::draw_head(Canvas& canvas, Vec2 at, Colour colour, double opacity) const {
    canvas.sprite(sprh, at + head_bob(),
                  {.scale = {img_xscale * img_dir, img_xscale}, .angle = rotation, .tint = colour, .alpha = opacity});
}

void enemy::enemy_draw_debuff(Canvas& canvas, Vec2 at) const {
    // Paints the whole figure again over itself, so several statuses blend in the order below.
    // Multiplying by `alpha` lets the washes fade with a falling enemy.
    const auto wash = [&](Colour colour, double strength) {
        draw_figure(canvas, at, colour, colour, clamp01(strength) * alpha);
    };
    const auto shed = [&](ParticleKind kind, const Box& box) {
        // One particle a draw, and none while the game stands still, or they would pile up.
        if (game().GAME_SPEED > 0) burst(_p_OBJ, kind, {box + at}, 1);
    };

    if (ice > 0) wash(colours::cyan, ice / deepest_ice);
    if (poison > 0) {
        // Poison 30 gives a strength of 0.4, and 75 or more the full wash.
        wash(colours::green, poison / 60 * 0.8);
        if (whole(poison) % 5 == 0) shed(_p_poison_t, {-15, -15, 15, 0});
    }
    if (ffire > 0) {
        // Follows the countdown itself, so the red pulses about once in 94 units of `ffire`.
        wash(colours::red, std::abs(std::sin(ffire / 30)));
        shed(_p_fire_t, {-30, -15, 30, 30});
    }
    if (freeze > 0) {
        wash(colours::blue, freeze / 120);
        shed(_p_freeze_t, {-15, -15, 15, 30});
    }
    if (blind > 0) {
        draw_head(canvas, at, colours::near_black, clamp01(blind / 120) * alpha);
        shed(_p_blind_t, {-30, -15, 30, 0});
    }
}

void enemy::draw_gun(Canvas& canvas, Vec2 at) {
    const Vec2 grip = at - polar(fire_ani * img_dir, shotangle) + Vec2{0, guny} + head_bob();
    const Scale scale{Shooter::gun_scale * img_dir, Shooter::gun_scale};
    // Eased after the grip was placed, so a fresh recoil shows in full for one draw.
    fire_ani = SC_VS_TO(fire_ani, 0);
    canvas.sprite(sprg, grip, {.scale = scale, .angle = shotangle - img_dir * 90, .alpha = alpha});
}

void enemy::draw_bars(Canvas& canvas) {
    // `hps` is a percentage that trails the true life: at 300 of 400 it glides towards 75. `hpmax`
    // must not be 0.
    hps = SC_VS_TO(hps, hp / hpmax * 100);
    const Vec2 crown = body_point() - Vec2{0, heady};
    // Both arguments are heights above the crown, so the larger one is the top edge.
    const auto bar = [&](double top, double bottom) { return Box{-50, -top, 50, -bottom} + crown; };

    draw_bar(canvas, bar(30, 25), hps / 100, {colours::orange, col_green, colours::black});
    draw_bar(canvas, bar(20, 17), guntime / ready_to_fire, {colours::cyan, colours::cyan, colours::silver, false});
    if (boss > 0) draw_bar(canvas, bar(16, 13), crazy_time / full_rage, {col_red, col_pink, colours::silver, false});
}

void enemy::draw_weak_point(Canvas& canvas) {
    // Sweeps between `y` and a full `hit_size.y` above it: with a height of 100 and a sine of 0.25
    // it sits 75 above `y`.
    lock_y = y - hit_size.y * (1 - std::abs(std::sin(atime2 / 5)));
    const double pulse = 0.5 + 0.8 * std::abs(std::sin(atime2));
    canvas.sprite(Pic::spr_r_lock, {x, lock_y},
                  {.scale = 0.3, .angle = atime2 * 20, .tint = colours::yellow, .alpha = pulse * alpha});
}

}  // namespace td
