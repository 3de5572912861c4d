/*
 * Shows a gun's card as a small state machine: `step` turns it in, waits for a press, then turns
 * it out and destroys it. One value, `alpha`, drives nearly everything drawn. It climbs to 2, and
 * its first half fades in the card and its second half the texts, which take it through
 * `text_alpha()`. A separate timer loops the badge between resting whole and flying apart;
 * `run_timers` restarts it and picks new directions, and `draw_badge` reads what is left on it.
 */
#include "hub/screens/gun_card.h"

#include <fmt/core.h>

#include "assets/pictures.h"
#include "combat/enemy/bosses.h"
#include "frame/depths.h"
#include "frame/easing.h"
#include "frame/sound.h"
#include "hub/screens/captions.h"
#include "hub/screens/portrait.h"
#include "run/catalogue.h"

namespace td {
namespace {

constexpr Vec2 window_centre{185, 640};
constexpr double card_scale = 1.3;
constexpr double turned_away = 90;
// `alpha` gains 0.1 a tick and so needs 20 ticks to get here. `rotation` covers its 90 degrees at
// 9 a tick in 10, so the card has stopped turning by the time the texts, placed at fixed screen
// points, begin to show.
constexpr double fully_shown = 2;

constexpr Box special_box{350, 682, 690, 778};

constexpr int badge_period = 180;
// Counted in what is left on the timer: of 180 ticks the badge rests for about the first 120 and
// flies for the last 60.
constexpr int badge_flight = 60;

// `at` is the left end of the value. The name starts 59 to the right, and the value's `fit` of 56
// keeps a long number clear of it. The `{:g}` format drops trailing zeros and rounds to six
// digits, which matters for callers that pass a share times 100: 0.29 * 100 is 28.999999999999996
// in binary, yet prints as 29.
void draw_stat(Canvas& canvas, std::string_view name, double value, Vec2 at, double alpha) {
    TextStyle style{.font = Font::t_font,
                    .align = Align::left,
                    .scale = 1.35,
                    .colour = colours::dark_grey,
                    .alpha = alpha,
                    .fit = 56};
    canvas.text(fmt::format("{:g}", value), at, style);
    style.scale = 0.9;
    style.colour = {133, 73, 58};
    canvas.text(name, at + Vec2{59, 0}, style);
}

}  // namespace

ui_guninfo& open_gun_card(int gun) {
    sound_gunre(gun);
    return create<ui_guninfo>(window_centre, gun);
}

void ui_guninfo::on_create() {
    depth = depths::cards;
    alpha = 0;
    rotation = turned_away;
    // One tick rather than a full period, so the first run of `run_timers` that ends it gives
    // `rays_` their directions early, long before the first flight.
    badge_timer_.set(1);
    special_ = {
        s_get_str(txt_gun_sp, gunid), special_box, {.font = Font::t_font, .scale = 1.4, .colour = colours::dark_grey}};
}

void ui_guninfo::run_timers() {
    if (!badge_timer_.tick()) return;
    badge_timer_.set(badge_period);
    // Near zero, so that the whole badge fades back in over about nine steps after its pieces have
    // come together.
    badge_alpha_ = 0.1;
    aim_rays();
}

// Spreads the three rays evenly around a random start, each with its own length: a heading of 50
// gives rays at 50, 170 and 290 degrees.
void ui_guninfo::aim_rays() {
    double heading = random_real(360);
    for (Vec2& ray : rays_) {
        ray = polar(random_int(25, 47), heading);
        heading += 120;
    }
}

void ui_guninfo::step() {
    // Presses count in the open state alone, so the one that opened the card can't close it while
    // it is still turning in. This test comes before the branches below, so the turn out starts in
    // the same step as the press.
    if (pp == State::open && (input().pointer().pressed || input().back_pressed)) pp = State::turning_out;

    if (pp == State::turning_in) {
        rotation = SC_V_TO(rotation, 0, 9);
        alpha = SC_V_TO(alpha, fully_shown, 0.1);
        // The exact comparison relies on `SC_V_TO` landing on its target instead of passing it;
        // the test against 0 below does too.
        if (alpha == fully_shown) pp = State::open;
    } else if (pp == State::turning_out) {
        rotation = SC_V_TO(rotation, turned_away, 9);
        // Twice the speed of the way in: 2 down to 0 at 0.2 a tick takes 10 ticks, the same 10
        // that `rotation` needs to get back to 90.
        alpha = SC_V_TO(alpha, 0, 0.2);
        if (alpha == 0) return destroy();
    }

    clock_ += 0.1;
    // The absolute value keeps each ring turning one way, in surges, with the two going in
    // opposite directions. Dividing the clock by 1.3 gives the outer ring a longer beat, so the
    // surges drift apart.
    inner_ring_angle_ += 4 * std::abs(std::sin(clock_));
    outer_ring_angle_ -= 5 * std::abs(std::sin(clock_ / 1.3));
    badge_alpha_ = SC_V_TO(badge_alpha_, 1, 0.1);
}

void ui_guninfo::draw(Canvas& canvas) {
    // The result has to stay in a named variable: a temporary would be destroyed at the end of
    // this line, before anything is drawn.
    const auto screen = canvas.on_screen();
    draw_black_bg(canvas, 0.25 * alpha);
    draw_window(canvas);
    draw_ticket(canvas);
    draw_details(canvas);
    draw_name(canvas);
}

void ui_guninfo::draw_window(Canvas& canvas) const {
    const Colour grade = gun_colour(gunid);
    canvas.sprite(Pic::gun_card, position(), {.scale = card_scale, .angle = rotation, .alpha = alpha});
    canvas.sprite(Pic::card_ring, position(), {.angle = inner_ring_angle_, .tint = grade, .alpha = alpha});
    canvas.sprite(Pic::card_ring, position(),
                  {.frame = 1, .scale = 1.15, .angle = outer_ring_angle_, .tint = grade, .alpha = alpha});
    draw_badge(canvas);
    // The gun follows the card's turn. Guns are painted pointing up, so the extra -90 lays this
    // one on its side once `rotation` reaches 0.
    draw_centred(canvas, s_getgun(gunid), position() + Vec2{0, 4},
                 {.scale = 0.68, .angle = rotation - 90, .alpha = alpha});
}

void ui_guninfo::draw_badge(Canvas& canvas) const {
    const Vec2 at = position() + Vec2{0, -82};
    // The smaller of the two keeps the badge from standing out before the card itself has faded
    // in, or after it has begun to vanish.
    SpriteStyle style{.frame = s_get_gunres(gunid), .scale = 0.6, .alpha = std::min(badge_alpha_, alpha)};
    if (badge_timer_.left() >= badge_flight) return canvas.sprite(Pic::spr_ui_res_w, at, style);

    style.tint = colours::near_black;
    style.alpha = std::min(0.2, alpha);
    // Half a sine wave, so the pieces go out and come back: with 60 ticks left they are together,
    // at 30 they are at the ends of their rays, and at 0 they meet again, ready for the badge to
    // fade in.
    const double flown = std::sin(badge_timer_.left() * pi / badge_flight);
    for (const Vec2 ray : rays_) canvas.sprite(Pic::spr_ui_res_w, at + ray * flown, style);
}

void ui_guninfo::draw_ticket(Canvas& canvas) const {
    const GunStats stats = gun_stats(gunid);
    TextStyle grade{.font = Font::font, .scale = 0.75, .colour = colours::dark_grey, .alpha = text_alpha()};
    // The grey copy goes first and one unit down and right, which makes it the shadow of the
    // coloured one drawn over it.
    canvas.text(gun_grade(gunid), {434, 519}, grade);
    grade.colour = gun_colour(gunid);
    canvas.text(gun_grade(gunid), {433, 518}, grade);
    draw_stat(canvas, "弹药", stats.ammo, {597, 538}, text_alpha());
    draw_stat(canvas, "攻击", stats.attack, {433, 586}, text_alpha());
    draw_stat(canvas, "瞄速", stats.sweep * 100, {597, 586}, text_alpha());
    draw_stat(canvas, "感知", stats.perception, {433, 638}, text_alpha());
    draw_stat(canvas, "装弹", stats.reload * 100, {597, 638}, text_alpha());
    special_.draw(canvas, text_alpha());
}

void ui_guninfo::draw_details(Canvas& canvas) const {
    // The panel rises as the card appears: its top is at 1300 for an `alpha` of 0, at 1100 for 1
    // and at 900 for 2. The emblem and the story hang from `corner` and rise with it.
    const Vec2 corner{0, 1300 - 200 * alpha};
    const Vec2 emblem = corner + Vec2{72, 20};
    const Colour grade = gun_colour(gunid);
    canvas.sprite(Pic::card_bottom_panel, corner, {.alpha = alpha});
    canvas.sprite(Pic::offer_box, emblem, {.scale = 0.42, .tint = grade, .alpha = alpha});
    canvas.sprite(Pic::card_arrow, emblem, {.scale = 0.5, .tint = grade, .alpha = alpha});
    canvas.text(s_get_str(txt_gun_detail, gunid), corner + Vec2{screen_centre.x, 205},
                {.font = Font::t_font, .scale = 1.55, .alpha = text_alpha(), .spacing = 30, .fit = 660});
}

void ui_guninfo::draw_name(Canvas& canvas) const {
    const std::string_view name = s_get_str(txt_gun_name, gunid);
    const Vec2 at = position() + Vec2{0, 125 - 20 * alpha};
    const double swing = 2 * std::sin(clock_ / 4);
    TextStyle style{.angle = 4 * std::sin(clock_ / 3), .colour = colours::dark_grey, .alpha = text_alpha()};
    // The dark copy circles no further than 2 units along the diagonal, so it works as a moving
    // shadow. It must come before the coloured name, which stays in place on top.
    canvas.text(name, at + Vec2{swing, swing}, style);
    style.colour = gun_colour(gunid);
    canvas.text(name, at, style);
}

}  // namespace td
