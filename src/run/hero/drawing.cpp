// The hero's picture: the figure, its aim, its gun and the gauges over its head.

#include "assets/pictures.h"
#include "frame/easing.h"
#include "frame/effects/bar.h"
#include "frame/effects/particles.h"
#include "frame/effects/spawners.h"
#include "frame/game.h"
#include "frame/palette.h"
#include "frame/screen.h"
#include "run/hero/player.h"
#include "run/loadout/items.h"
#include "run/loadout/loadout.h"
#include "runtime/canvas.h"

namespace td {
namespace {

// Draws the hero from back to front: afterimages, figure, status washes and, while he lives, the
// aim, the gun, the gauges and the reload bar. One body point, shaken by ice, is worked out at the
// start and handed to each layer, so that they all move together. Drawing also moves state on: the
// animation clocks, the afterimage trail, the status countdowns, the fade of the aim and the gun's
// recoil each advance one step per call, so a second draw in a tick would run them twice as fast.
// The twinkles keep a countdown of their own, apart from the drawing.
Box gauge_box(Vec2 body, double top, double height = 5) { return Box{-50, top, 50, top + height} + body; }

/// Gauges piled one above the other, of which only those that have something to show take room.
class GaugeStack {
public:
    GaugeStack(Canvas& canvas, Vec2 body, double top) : canvas_(canvas), body_(body), top_(top) {}

    void add(double fill, Colour empty, Colour full) {
        // Written as a negation so that a fill of NaN, as 0.0 / 0.0 gives, is skipped along with
        // zero and negative ones.
        if (!(fill > 0)) return;
        draw_bar(canvas_, gauge_box(body_, top_), fill, {empty, full});
        // Five is the default height of gauge_box, so each bar sits right on top of the last.
        top_ -= 5;
    }

private:
    Canvas& canvas_;
    Vec2 body_;
    double top_;
};

/// One twinkle for each of `stars`, somewhere in a box measured from the hero's body point.
void twinkle(const player& hero, int stars, const Box& box, int colour_number) {
    for (int i = 0; i < stars; ++i) {
        const Vec2 offset{random_real(box.left, box.right), hero.digy + random_real(box.top, box.bottom)};
        s_ef_star(offset, hero).tint = s_get_color(colour_number);
    }
}

}  // namespace

void player::sparkle() {
    if (game().g_gunid == gun::succubus_heart && game().GAME_SPEED > 0 && absorb > 3) {
        // The td:: is needed because the member named burst hides the free function here.
        td::burst(_p_OBJ, _p_life_t, {Box::around(body_point(), 10, 5)}, 1);
    }

    // The beat runs at game speed and starts again from 75 to 115. Gun, head and body twinkle at
    // 18, 10 and 2, so they follow each other eight counts apart.
    nice_show_time -= game().GAME_SPEED;
    if (nice_show_time < 0) nice_show_time = random_whole(75, 115);

    const int gun_stars = db_gun[game().g_gunid] / 5;
    // Whole-number division: a piece rated 27 gives two stars, and one rated below 10 gives none.
    // An id of 0 is never looked up.
    const int head_stars = head_id > 0 ? db_out[head_id] / 10 : 0;
    const int body_stars = body_id > 0 ? db_out[body_id] / 10 : 0;
    switch (whole(nice_show_time)) {
        case 18: twinkle(*this, gun_stars, {-30, -10, 30, 10}, 2 * gun_stars); break;
        case 10: twinkle(*this, head_stars, {-20, -40, 20, -20}, head_stars); break;
        case 2: twinkle(*this, body_stars, {-20, 15, 20, 35}, body_stars); break;
        default: return;
    }
    --nice_show_time;  // So that slow motion doesn't repeat the beat.
}

void player::draw(Canvas& canvas) {
    Vec2 at = body_point();
    // The shiver dies down with the ice: up to 3 either way at full strength, 1.5 at half.
    if (ice > 0) at = at + Vec2{random_real(-3, 3), random_real(-3, 3)} * (ice / ice_ticks);

    for (double* clock : {&anitime, &anitime2, &anitime3}) *clock += 0.1 * game().GAME_SPEED;
    item_hook_draw(*this);

    draw_afterimages(canvas, at);
    draw_figure(canvas, at, ccx2, colours::white, alpha);
    draw_statuses(canvas, at);
    // Comes after the drawing, so a fresh status is first shown at full strength, and before the
    // alive() test, because poison or fire may kill the hero right here.
    count_down_statuses();
    if (!alive()) return;

    if (pp == phase_fight) draw_aim(canvas, at);
    draw_gun(canvas, at);
    if (no_draw_bar) return;
    draw_gauges(canvas, at);
    draw_reload_bar(canvas, at);
}

// The absolute value keeps the bob between 0 and 2, along an axis that turns with the body as it
// tumbles. The gun and the lock sprite borrow its vertical part.
Vec2 player::head_bob() const { return polar(std::abs(std::sin(anitime)) * 2, rotation + 270); }

void player::draw_figure(Canvas& canvas, Vec2 at, Colour body_tint, Colour head_tint, double opacity) const {
    const Scale breathing{xscale * bs + std::sin(anitime) * bs_breath, yscale * bs};
    canvas.sprite(sprb, at, {.scale = breathing, .angle = rotation, .tint = body_tint, .alpha = opacity});
    draw_head(canvas, at, head_tint, opacity);
}

void player::draw_head(Canvas& canvas, Vec2 at, Colour colour, double opacity) const {
    canvas.sprite(sprh, at + head_bob(),
                  {.scale = {xscale * hs, yscale * hs}, .angle = rotation, .tint = colour, .alpha = opacity});
}

void player::draw_afterimages(Canvas& canvas, Vec2 at) {
    const Vec2 scroll{0, game().gy};
    // The oldest point drops off the front and the newest goes in at the back. This happens on
    // every draw, dodging or not, so that a dodge has a trail to show from its first frame. Points
    // are kept without the scroll and get the current one back when drawn.
    std::shift_left(afterimages_.begin(), afterimages_.end(), 1);
    afterimages_.back() = at - scroll;
    if (!dodging() || ui_isopen()) return;

    double opacity = 0;
    for (const Vec2 past : afterimages_) {
        // Builds up from the oldest point to 0.5 at the newest: five points would be drawn at 0.1,
        // 0.2, 0.3, 0.4 and 0.5.
        opacity += 0.5 / std::ssize(afterimages_);
        draw_figure(canvas, past + scroll, ccx2, colours::white, opacity);
    }
}

void player::draw_statuses(Canvas& canvas, Vec2 at) const {
    // Draws the whole figure again in one colour over the plain one. Multiplying by alpha lets the
    // wash fade with a dying hero.
    const auto wash = [&](Colour colour, double strength) {
        draw_figure(canvas, at, colour, colour, strength * alpha);
    };
    const auto shed = [&](ParticleKind kind, const Box& box) { td::burst(_p_OBJ, kind, {box + at}, 1); };

    if (ice > 0) wash(colours::cyan, ice / ice_ticks);
    if (poison > 0) {
        wash(colours::green, poison / poison_ticks * 0.8);
        // Poison falls by one a draw, so particles come on every fifth.
        if (whole(poison) % 5 == 0) shed(_p_poison_t, {-15, -15, 15, 0});
    }
    if (ffire > 0) {
        wash(colours::red, std::abs(std::sin(ffire / 10)));
        shed(_p_fire_t, {-30, -15, 30, 30});
    }
    if (freeze > 0) {
        wash(colours::blue, freeze / freeze_ticks);
        shed(_p_freeze_t, {-15, -15, 15, 30});
    }
    if (blind > 0) {
        // Blindness starts at 150 but is measured against 120, so the head stays fully dark for
        // the first 30 ticks and then clears.
        draw_head(canvas, at, colours::near_black, clamp01(blind / 120) * alpha);
        shed(_p_blind_t, {-30, -15, 30, 0});
    }
}

void player::draw_aim(Canvas& canvas, Vec2 at) {
    // The fan fades out while areashow is set or a lock is active, and fades back in otherwise.
    // Boss time cuts it at once.
    areaalpha = boss_time ? 0 : SC_V_TO(areaalpha, areashow || lock.active ? 0 : 1, 0.1);
    if (areaalpha > 0) draw_fan(canvas, at);

    if (lock.active) {
        canvas.line({at, col_gold}, {lock.reticle, col_red}, 2);
        canvas.sprite(Pic::spr_r_lock, lock.reticle,
                      {.scale = 1 + 0.1 * head_bob().y, .angle = atime * 20, .alpha = 0.8});
        return;
    }
    const Vec2 tip = at + polar(r_gunlen, shotangle);
    canvas.line(at, tip, 6, colours::ink, 0.45);  // Keeps the line clear against the palest walls.
    canvas.line(at, tip, 3);
    canvas.line(at, at + polar(s_supertime_len(), shotangle), 3, col_red);
}

/// The wedge between the level and the aim, brightest along the aim.
void player::draw_fan(Canvas& canvas, Vec2 at) const {
    constexpr int segments = 10;
    // Level points toward the middle of the screen: 0 on the left half, 180 on the right.
    const double level = x < screen_centre.x ? 0 : 180;
    const double opening = turn_between(level, shotangle);

    std::array<Corner, segments + 2> corners{Corner{.at = at, .alpha = 0}};
    for (int i = 0; i <= segments; ++i) {
        // Corner 0 is the clear tip at the hero, and the other eleven run along the rim. Their
        // alpha climbs from 0.05 at the level to 0.35 at the aim, before areaalpha scales it.
        corners[i + 1] = {.at = at + polar(r_gunlen, level + opening * i / segments),
                          .alpha = (0.05 + 0.03 * i) * areaalpha};
    }
    canvas.fan(corners);
}

void player::draw_gun(Canvas& canvas, Vec2 at) {
    // fire_ani pushes the gun back against the line of fire, and the next line eases it home.
    const Vec2 grip = at - polar(fire_ani, shotangle) + Vec2{0, head_bob().y};
    fire_ani = SC_VS_TO(fire_ani, 0);
    canvas.sprite(sprg, grip, {.scale = {gun_scale * img_dir, gun_scale}, .angle = shotangle - 90, .alpha = alpha});
}

void player::draw_gauges(Canvas& canvas, Vec2 at) const {
    GaugeStack(canvas, at, -80).add(supertime / supertimeMAX, col_red, col_gold);

    // An empty gauge leaves no gap: with a lock and the angel outfit the bars stand at -90 and
    // -95, and without the lock the angel's moves down to -90.
    GaugeStack powers(canvas, at, -90);
    if (lock.active && lock.spread > 0) {
        powers.add(lock.spread / LockOn::widest_spread, col_blue, col_green);
    } else if (game().g_gunid == gun::steady) {
        powers.add(aim_hold.left() / 60.0, col_blue, col_green);
    }
    if (s_out_isex(outfit::angel)) powers.add(angel.countdown / angel.full_countdown, col_blue, colours::white);
    if (s_out_isex(outfit::devil)) powers.add(devil.charge / rage_charge, col_blue, colours::white);
    if (s_out_isex(outfit::werewolf)) powers.add(item_sp[isp_wolf_gain] / item_sp[isp_wolf_cap], col_red, col_pink);

    GaugeStack curses(canvas, at, -115);
    curses.add(death_time / 13, colours::black, colours::white);
    curses.add(limit_time / 1800, colours::teal, colours::white);
    curses.add(destory_time / 300, colours::teal, colours::white);

    GaugeStack(canvas, at, -100).add(max_xuli / full_charge, col_red, col_red);
}

void player::draw_reload_bar(Canvas& canvas, Vec2 at) {
    const Box bar = gauge_box(at, -70, 3);
    // nofire starts at reload_start and runs down, so the bar fills: 10 left of 40 shows 0.75.
    draw_bar(canvas, bar, 1 - nofire / reload_start, {colours::cyan, colours::cyan, colours::silver, false});
    if (nofire > 0) return;

    // A fixed step, not scaled by game speed, so the ready frame pulses at the same pace in slow
    // motion.
    atime2 += 0.05;
    const double pulse = std::abs(std::sin(atime2));
    canvas.rectangle(Box::around(bar.centre(), bar.width() / 2 + 5 * pulse, bar.height() / 2 + 3 * pulse),
                     {.colour = colours::yellow, .alpha = pulse, .corner = 4});
}

}  // namespace td
