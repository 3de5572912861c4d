/*
 * Animates and draws the labels that float over the scene: numbers, pop-up words and the icon of a
 * new item. A label's state lies in its position, scale, alpha and phase, which step advances and
 * draw only reads. Words and popping numbers take their height from a ScrollAnchor, while items
 * move by themselves. Overlapping numbers and items are shoved apart in end_step. A number's type
 * selects both its row in number_looks and its course: a flight to the counter or a pop-up on the
 * spot.
 */
#include "frame/effects/labels.h"

#include "assets/pictures.h"
#include "frame/depths.h"
#include "frame/easing.h"
#include "frame/effects/particles.h"
#include "frame/sound.h"
#include "run/controller.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr double quarter_turn = pi / 2;

/// How a kind of number looks. Rises are in pixels over the whole entrance.
struct NumberLook {
    const char* prefix;
    const char* suffix;
    Font font;
    double text_scale;  ///< 0 for no text.
    double text_rise;
    Pic mark = no_picture;
    double mark_rise = 0;
    double mark_drift = 0;  ///< Away from the middle of the screen.
};

// clang-format off
constexpr auto number_looks = std::to_array<NumberLook>({
    // prefix   suffix  font               scale  rise  mark                 rise  drift
    {"-",       "",     Font::font,        1.2,   60},
    {"",        "",     Font::font,        0,     0,    Pic::mark_head_hit,  65,   5},
    {"X",       "",     Font::font,        1.4,   -40,  Pic::mark_head_kill, 85,   5},
    {"SP HIT!", "",     Font::font,        1,     22,   Pic::mark_air_hit,   40},
    {"-",       "!",    Font::font,        1.7,   60},
    {"+",       "",     Font::font,        0.8,   0},
    {"+",       "",     Font::Shadow_Font, 1.2,   15},
});
// clang-format on

/// The entrance phase a tick later.
double advanced(double phase, double rate) { return std::min(phase + rate, quarter_turn); }

/// A label starts a little low and settles onto its height.
double settling_height(const ScrollAnchor& anchor, double phase) { return anchor.y() + std::cos(phase) * 15; }

/// Moves two labels apart by equal shares, sideways if they coincide, until they are `clearance` apart.
void push_apart(Instance& a, Instance& b, double clearance) {
    // With a clearance of 30 and a distance of 10 the overlap is 20, so both labels move 10.
    const double overlap = clearance - distance(a.position(), b.position());
    if (overlap <= 0) return;
    const Vec2 shove = polar(overlap / 2, direction_to(a.position(), b.position()));
    a.move_by(shove * -1);
    b.move_by(shove);
}

}  // namespace

void ef_num::on_create() {
    depth = depths::numbers;
    xscale = 0;
    yscale = 0.5;
    alpha = 1.5;
    anchor_.pin(y);
}

// The anchor moves along with y, because pop_up works out y from the anchor on the next step and
// would undo a change to y alone.
void ef_num::raise(double height) {
    y -= height;
    anchor_.ny -= height;
}

void ef_num::step() {
    // The type is read at the first step and not in on_create, so a type set in between still
    // counts. From an alpha of 2 a gain lasts about 67 ticks, against 50 from 1.5.
    if (std::exchange(initial, false) && type == efn_gain) alpha = 2;
    type == efn_score ? fly_to_counter() : pop_up();
}

// Unfolds with the sine of the phase, quickly at first and then more slowly, up to a scale of 0.5.
// The phase needs 16 steps of 0.1 to reach a quarter turn, or 8 of 0.2 for plain damage. Plain
// damage grows both ways; the other kinds keep the yscale from on_create and open sideways.
void ef_num::pop_up() {
    if (at_most(alpha, 0)) return destroy();

    alpha -= 0.03;
    xscale = std::sin(atime) * 0.5;
    if (type == efn_damage) yscale = xscale;
    atime = advanced(atime, type == efn_damage ? 0.2 : 0.1);
    // Setting y afresh wipes out a vertical shove from end_step on the next tick; under COL_FLAG
    // the shoves add up instead.
    if (!COL_FLAG) y = settling_height(anchor_, atime);
}

void ef_num::fly_to_counter() {
    // Running out of alpha does not end the number. The score is added only on arrival, so it
    // flies on even when it can no longer be seen.
    if (above(alpha, 0)) alpha -= 0.02;
    if (below(xscale, 0.7)) set_scale(xscale + 0.03);
    // From an alpha of 1.5 the slow climb lasts about 25 steps before the flight begins.
    if (at_least(alpha, 1)) {
        y -= above(alpha, 1.6) ? 5 : 0.4;
        return;
    }

    // The counter is fixed on the screen, so its place in the room is worked out anew each tick in
    // case the view moves.
    const Vec2 counter = view().to_room({50, 30});
    move_to({SC_VS_TO(x, counter.x), SC_VS_TO(y, counter.y)});
    if (distance(position(), counter) >= 15) return;

    if (system* controller = find<system>()) controller->m_game_score += num;
    snd_play(UiSound::counter_ticks);
    emit(_p_OBJ, _p_wstar_t, position(), random_int(5, 10));
    destroy();
}

// A score number drops out once it flies, or it would push aside the labels on its way and be
// pushed off course itself.
bool ef_num::keeps_clear() const { return COL_FLAG || type == efn_gain || (type == efn_score && at_least(alpha, 1)); }

std::string ef_num::text() const {
    const NumberLook& look = number_looks[type];
    return look.prefix + (type == efn_air_hit ? "" : number_text(num)) + look.suffix;
}

double ef_num::half_width() const {
    const NumberLook& look = number_looks[type];
    return text_width(look.font, text()) * look.text_scale * xscale / 2;
}

void ef_num::end_step() {
    constexpr double COL_size = 30;  // The least distance, which holds even before the texts have unfolded.
    if (!keeps_clear()) return;
    for (ef_num& older : all<ef_num>()) {
        // Stopping at itself means that each pair is handled once, by the later of the two in the
        // list.
        if (&older == this) break;
        if (older.keeps_clear()) push_apart(older, *this, std::max(COL_size, older.half_width() + half_width()));
    }
}

void ef_num::draw(Canvas& canvas) {
    draw_mark(canvas);
    draw_text(canvas);
}

void ef_num::draw_mark(Canvas& canvas) const {
    const NumberLook& look = number_looks[type];
    const double entered = atime / quarter_turn;
    const double drift = x > screen_centre.x ? look.mark_drift : -look.mark_drift;
    // The wobble ends upright: 10 * atime stops at five half turns, where the sine is 0.
    canvas.sprite(look.mark, {x + entered * drift, y - 40 - entered * look.mark_rise},
                  {.angle = std::sin(10 * atime) * 10, .alpha = entered * std::min(alpha, 1.0)});
}

void ef_num::draw_text(Canvas& canvas) const {
    const NumberLook& look = number_looks[type];
    if (look.text_scale == 0) return;

    // A score number's phase stays 0, since only pop_up advances it, so its rise has to be a
    // constant.
    const double rise = type == efn_score ? 10 : atime / quarter_turn * look.text_rise;
    const Scale scale{xscale * look.text_scale, yscale * look.text_scale};
    canvas.text(text(), {x, y - rise}, {.font = look.font, .scale = scale, .colour = cc, .alpha = alpha});
}

void o_text::on_create() {
    depth = depths::numbers;
    set_scale(0);
    alpha = 1.5;
    anchor_.pin(y);
}

void o_text::step() {
    if (at_most(alpha, 0)) return destroy();

    alpha -= 0.03;
    set_scale(std::sin(atime) * 0.8);
    atime = advanced(atime, 0.2);
    y = settling_height(anchor_, atime);
}

void o_text::draw(Canvas& canvas) {
    canvas.text(text, {x, y - atime / quarter_turn * 55},
                {.font = Font::font, .scale = xscale, .colour = cc, .alpha = alpha});
}

void ef_item::on_create() {
    depth = depths::banners;
    set_scale(0);
    // Ten steps of grow, 4 pixels each, bring it back down to the height it was made at.
    y -= 40;
    SC_Sound(Sound::item_effect, 1);
}

void ef_item::run_timers() {
    if (hold_.tick()) pp = State::fading;
}

void ef_item::step() {
    atime += 0.1;
    if (pp == State::growing) grow();
    if (pp == State::fading) fade();
}

void ef_item::grow() {
    if (below(xscale, 1)) {
        set_scale(xscale + 0.1);
        y += 4;
    } else {
        hold_.set(ticks_per_second);
        pp = State::holding;
    }
}

void ef_item::fade() {
    alpha -= 0.05;
    set_scale(xscale - 0.05);
    if (at_most(alpha, 0)) destroy();
}

void ef_item::end_step() {
    for (ef_item& older : all<ef_item>()) {
        if (&older == this) break;
        // These shoves last, because grow adds to y instead of setting it.
        push_apart(older, *this, 50);
    }
}

void ef_item::draw(Canvas& canvas) {
    const double pulse = std::abs(std::sin(atime));
    canvas.sprite(Pic::spr_ef_light, position(),
                  {.scale = 0.5 + 0.2 * pulse, .angle = atime * 50, .alpha = alpha * pulse});
    canvas.sprite(sprite, position(),
                  {.scale = 0.75 * xscale, .tint = colours::near_black, .alpha = alpha * pulse / 2});
    canvas.sprite(sprite, position(), {.scale = 0.7 * xscale, .alpha = alpha});

    // The name keeps its size on the screen while the shop has the view zoomed in.
    const double zoom = view().scale();
    const Vec2 caption = position() + Vec2{0, 42 + 20 * zoom};
    canvas.text(str_name, caption + Vec2{0, 2 * zoom},
                {.scale = 0.9 * zoom, .colour = colours::near_black, .alpha = alpha * 0.7});
    canvas.text(str_name, caption, {.scale = 0.9 * zoom, .alpha = alpha});
}

}  // namespace td
