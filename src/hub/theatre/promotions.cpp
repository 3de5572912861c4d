/*
 * Works out which gun, outfit and training boost apply at the present hour and draws the band that
 * shows them. hub_read_config() copies the hours and turns the served values into plain numbers,
 * with 0 for none, and the drawing code relies on that 0. boost_for_prize() later judges the boost
 * alone again and leaves the promoted ids as they were.
 */
#include "hub/theatre/promotions.h"

#include <fmt/format.h>

#include "assets/pictures.h"
#include "frame/palette.h"
#include "frame/texts/texts.h"
#include "hub/screens/captions.h"
#include "online/net.h"
#include "run/catalogue.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr double column_width = 215;

// An id outside the catalogue becomes 0, so the pictures and texts are not looked up with it.
int id_or_none(int id, int last_id) { return within(id, 1, last_id) ? id : 0; }
int served_boost() { return std::max(0, whole(online().actimeline[2])); }

/// An id and a name in their tier's colour over what the item does, the whole centred on (x, 990). A long description
/// shrinks to stay inside the band.
void draw_column(Canvas& canvas, double x, const std::string& title, Tier tier, const std::string& effects) {
    constexpr int lines_that_fit = 4;
    constexpr double line = 24;
    constexpr double middle = 990;

    TextStyle style{.font = Font::t_font, .anchor = Anchor::top, .spacing = 22, .wrap = column_width};
    int effect_lines = line_count(wrap_text(style.font, effects, style.wrap));
    if (effect_lines > lines_that_fit) {
        style.scale = 0.85;
        // Dividing the wrap width by the scale keeps the column 215 wide on screen: the text wraps
        // at about 253 and is then drawn at 0.85. The lines must be counted again, as the wider
        // wrap may need fewer.
        style.wrap /= 0.85;
        effect_lines = line_count(wrap_text(style.font, effects, style.wrap));
    }
    // Two title lines of 24 stand over the effects. Three effect lines at full size make 48 + 66 =
    // 114, so the column starts at 933 and the effects at 981.
    const double top = middle - (2 * line + effect_lines * style.spacing * style.scale.y) / 2;
    // The spacing is divided by the scale so that the title lines still fall 24 apart, as the sum
    // above assumes.
    canvas.text(title, {x, top},
                {.anchor = Anchor::top,
                 .scale = 0.55,
                 .colour = tier_colour(tier),
                 .spacing = line / 0.55,
                 .fit = column_width});
    canvas.text(effects, {x, top + 2 * line}, style);
}

/// "[id]", then "<name>", each on its own line.
std::string title(int id, std::string_view name) { return fmt::format("[{}]\n<{}>\n", id, name); }

}  // namespace

// The end hour is exclusive, and hours that cross midnight hold at no time, as first must lie
// below end. 90000 seconds leave 3600 after a whole day, which is hour 1.
bool Promotions::Hours::hold(double seconds_since_1970) const {
    const int hour = whole(std::fmod(seconds_since_1970, 24 * 3600) / 3600);
    return first <= hour && hour < end;
}

void Promotions::hub_read_config() {
    const net& served = online();
    // A negative server time is taken as 0, so the hours are then judged as at midnight.
    const double now = std::max(served.nettime, 0.0);
    boost_hours_ = {whole(served.actimeline[0]), whole(served.actimeline[1])};
    promotion_hours_ = {whole(served.upTimeS), whole(served.upTimeE)};

    const bool promoting = promotion_hours_.hold(now);
    ac_gunup = promoting ? id_or_none(served.GunUP, gun_count) : 0;
    ac_outup = promoting ? id_or_none(served.OutfitsUP, outfit_count) : 0;
    ac_point_up = boost_hours_.hold(now) ? served_boost() : 0;
}

int Promotions::boost_for_prize() {
    ac_point_up = boost_hours_.hold(devices().clock.local_seconds()) ? served_boost() : 0;
    return ac_point_up;
}

void Promotions::draw(Canvas& canvas, Colour tint) const {
    canvas.sprite(Pic::theatre_band, {0, 918}, {.tint = tint});
    if (ac_point_up > 0) {
        const std::string boost = fmt::format("当前训练点数提升:{}", ac_point_up);
        canvas.text(boost, {362, 898}, {.scale = 0.6, .colour = colours::ink, .alpha = 0.8});
        canvas.text(boost, {360, 896}, {.scale = 0.6, .colour = col_yellow});
    }
    if (ac_outup > 0) return draw_promoted(canvas);

    const auto [first, end] = promotion_hours_;
    canvas.text(fmt::format("{}:00到{}:00会有限时提升", first, end), {360, 1000}, {.scale = 0.9, .fit = 560});
}

void Promotions::draw_promoted(Canvas& canvas) const {
    if (ac_outup > 0) {
        canvas.sprite(outfit_body(ac_outup), {360, 1000}, {.scale = 0.38});
        canvas.sprite(outfit_head(ac_outup), {360, 1000}, {.scale = 0.38});
        draw_column(canvas, 580, title(ac_outup, s_get_str(txt_name_sp, ac_outup)), get_out_rank(ac_outup),
                    fmt::format("{}\n{}\n套:{}", head_bonus_line(ac_outup), body_bonus_line(ac_outup),
                                s_get_str(txt_extra_sp, ac_outup)));
    }
    if (ac_gunup > 0) {
        canvas.sprite(s_getgun(ac_gunup), {360, 1000}, {.scale = 0.28, .angle = -90});
        // The columns are centred at 140 and 580 and are 215 wide, which leaves the middle, around
        // 360, to the pictures.
        draw_column(canvas, 140, title(ac_gunup, s_get_str(txt_gun_name, ac_gunup)), gun_tier(ac_gunup),
                    std::string(s_get_str(txt_gun_sp, ac_gunup)));
    }
    canvas.text("概率提升", {360, 1050}, {.scale = 0.55, .colour = col_yellow});
}

}  // namespace td
