/*
 * Checks prices against the star balance, takes payments and rolls the counter that displays the
 * balance. pay() does no checking of its own, so a caller asks can_afford() first. The counter
 * holds a displayed number that chases the stored balance, and nothing here charges or checks
 * against it.
 */
#include "hub/theatre/purse.h"

#include "assets/pictures.h"
#include "frame/dialog.h"
#include "frame/easing.h"
#include "frame/effects/particles.h"
#include "frame/effects/spawners.h"
#include "frame/palette.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "hub/theatre/theatre_buttons.h"
#include "online/net.h"
#include "runtime/canvas.h"

namespace td {
namespace {

void hub_star_short() {
    SC_Sound(Sound::ui_refuse, 1.3);
    effect_rising_smoke(set_s_xy(input().pointer().at), CueSize::medium, colours::grey);
    s_call_info(info_message, "星星不足");
}

}  // namespace

bool can_afford(double price) {
    const bool enough = at_least(get_v2s(slot_star), price);
    if (!enough) hub_star_short();
    return enough;
}

void pay(double price) {
    SC_Sound(Sound::ui_purchase, 1.3);
    change_stars(-price);
}

void show_spending() { ef_create_cost(set_s_xy(input().pointer().at)); }

void draw_price(Canvas& canvas, Vec2 at, double price, const Look& look) {
    constexpr double text_scale = 0.62;
    constexpr double star_width = 32;
    const std::string text = "X" + number_text(price);
    // Star and text are centred as one: text 50 wide shrinks to 31, and with the star's 32 the
    // pair starts 31.5 left of the point.
    const double left = at.x - (star_width + text_width(Font::f_text, text) * text_scale) / 2;
    canvas.sprite(Pic::s_star, {left + star_width / 2 - 2, at.y},
                  {.scale = 0.26, .angle = 60 * look.atime, .alpha = look.alpha});
    canvas.text(text, {left + star_width, at.y}, {.align = Align::left, .scale = text_scale, .alpha = look.alpha});
}

// The tab reaches 90 down the view: a book that rests just below it, as the first does, is wholly clear of it.
double StarCounter::clearance(Vec2 in_room) { return clamp01((in_room.y - view().top - 95) / 40); }

// The number starts at 0, so without this a new counter would roll all the way up to the balance.
void StarCounter::show_balance_at_once() { now_star = get_v2s(slot_star); }

void StarCounter::tick() {
    // Stopping here once the numbers meet also stops the ticking sound.
    if (nearly(now_star, get_v2s(slot_star))) return;
    now_star = SC_VS_TO(now_star, get_v2s(slot_star));
    snd_play(UiSound::counter_ticks);
}

void StarCounter::draw(Canvas& canvas, const Look& look) const {
    const auto screen = canvas.on_screen();
    canvas.sprite(Pic::theatre_counter_tab, {});
    canvas.sprite(Pic::s_star, {60, 30}, {.scale = 0.36, .angle = 12 * std::sin(3 * look.atime)});
    // Rounding down keeps fractions out of sight while the number is still rolling.
    canvas.text(number_text(round_down(now_star)), {60, 69}, {.scale = 0.7, .fit = 104});
    if (above(online().g_starAdd, 1)) {
        canvas.text("提升", {60, 110}, {.scale = 0.6, .colour = col_red});
    }
}

}  // namespace td
