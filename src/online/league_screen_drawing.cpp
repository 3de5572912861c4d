/*
 * Draws the league screen from the state that its steps and the server's answers have left,
 * without changing that state. The backdrop comes first, then the ranking or the invitation, then
 * the footer where there is one, and the buttons on top. Two opacities are at work:
 * `panel_.alpha()` for the frame and the buttons, and `panel_.content_alpha()` for what is written
 * on the board.
 */
#include <fmt/core.h>

#include "assets/pictures.h"
#include "frame/notice.h"
#include "frame/palette.h"
#include "frame/slots.h"
#include "online/league_screen.h"
#include "online/league_texts.h"
#include "online/net.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr Box cloth{62, 252, 658, 1040};  ///< The part of the board that can be written on.
constexpr double middle = screen_centre.x;

struct Wave {
    double reach;  ///< From the top or the bottom of the screen.
    double speed;
    double shading;
};
// Drawn in this order, so each shorter band covers part of the one before. The darkest reaches
// furthest, and the last has the pure hue. Opposite signs make neighbouring bands ripple in
// opposite directions.
constexpr std::array<Wave, 3> waves{{{300, -1, 0.55}, {170, 1.5, 0.28}, {104, -2, 0}}};

/// A band that fills the screen from the line `base` to a rippling edge about the line `edge`.
void draw_band(Canvas& canvas, double base, double edge, double phase, Colour colour, double alpha) {
    constexpr int slices = 48;
    // 48 slices have 49 borders with two corners each, 98 in all. The loop therefore includes
    // `slices` itself, or the band would stop short of the right edge.
    std::array<Corner, 2 * (slices + 1)> corners;
    for (int slice = 0; slice <= slices; ++slice) {
        const double x = screen_width * slice / slices;
        corners[2 * slice] = {{x, base}, colour, alpha};
        // The edge swings 10 units either way and repeats about every 283 units, which is 45 times
        // two pi.
        corners[2 * slice + 1] = {{x, edge + 10 * std::sin(x / 45 + phase)}, colour, alpha};
    }
    canvas.strip(corners);
}

void draw_star_badge(Canvas& canvas, double alpha) {
    canvas.rectangle({14, 16, 234, 72}, {.colour = colours::ink, .alpha = 0.85 * alpha, .corner = 28});
    canvas.sprite(Pic::s_star, {44, 44}, {.scale = 0.55, .alpha = alpha});
    canvas.text(number_text(get_v2s(slot_star)), {150, 44}, {.scale = 0.85, .alpha = alpha, .fit = 136});
    // The label goes with the factor: when `drop_boosts` sets it back to 1, the label disappears.
    if (online().g_starAdd > 1) canvas.text("提升", {280, 44}, {.scale = 0.75, .colour = col_red, .alpha = alpha});
}

/// The footer lies on the bright band, which swallows white text without a shadow under it.
void draw_shadowed(Canvas& canvas, std::string_view text, Vec2 at, TextStyle style) {
    // Scale and fit are copied so that both texts come out the same size. Font and alignment are
    // not, so this suits only styles that leave those at their defaults.
    const TextStyle shadow = {
        .scale = style.scale, .colour = colours::ink, .alpha = 0.7 * style.alpha, .fit = style.fit};
    canvas.text(text, at + Vec2{2, 3}, shadow);
    canvas.text(text, at, style);
}

/// For passages, as opposed to labels.
TextStyle plain(double scale, double alpha, Colour colour = colours::white) {
    return {.font = Font::t_font, .scale = scale, .colour = colour, .alpha = alpha, .spacing = 28, .fit = 570};
}

}  // namespace

void ui_high::draw(Canvas& canvas) {
    // Held in a variable so that it lasts until the whole screen is drawn.
    const auto screen = canvas.on_screen();
    draw_backdrop(canvas);
    // A league that is waiting to start keeps the invitation, with the waiting text added to it.
    shows_ranking() ? draw_ranking(canvas) : draw_invitation(canvas);
    if (battle_state == battle_waiting) draw_waiting(canvas);
    if (shows_ranking()) draw_footer(canvas);
    draw_buttons(canvas);
    // Stars matter here only where a fee can be paid, which is when joining is allowed.
    if (canbe_join) draw_star_badge(canvas, panel_.alpha());
}

void ui_high::draw_backdrop(Canvas& canvas) const {
    const double fade = panel_.alpha();
    const Colour band = Colour::from_hsv(hue_, 200, 200);

    draw_black_bg(canvas, fade / 2);
    // The reach grows with the fade, so the bands slide in from the edges: at half opacity the
    // first one covers 150 units instead of 300. The lower bands get the negated speed and ripple
    // the opposite way to the upper ones.
    for (const auto [reach, speed, shading] : waves) {
        const Colour colour = mix(band, colours::ink, shading);
        draw_band(canvas, 0, reach * fade, speed * clock(), colour, fade);
        draw_band(canvas, screen_height, screen_height - reach * fade, -speed * clock(), colour, fade);
    }
    canvas.sprite(Pic::league_panel, {middle, 645}, {.alpha = fade});

    // Taken only now, so that it confines the star grid to the cloth without cutting the board's
    // own picture.
    const auto on_cloth = canvas.clipped(cloth);
    draw_star_grid(canvas, age_, fade);
}

void ui_high::draw_invitation(Canvas& canvas) const {
    const double fade = panel_.content_alpha();
    const LeagueTexts texts = league_texts(type);
    // `clock()` gains 0.02 a tick, so one swing of 3 units up and down takes about 105 ticks.
    const double bob = 3 * std::sin(3 * clock());

    canvas.text(texts.title, {middle, 312 + bob}, {.scale = 1.3, .alpha = fade});
    // -1 is the left trophy and 1 the right. The sign mirrors both place and tilt, and the
    // trophies bob against the title.
    for (const int side : {-1, 1}) {
        canvas.sprite(Pic::league_trophy, {middle + side * 205, 312 - bob},
                      {.scale = 0.4, .angle = -side * 8.0, .alpha = fade});
    }
    canvas.text(texts.conditions, {middle, 396}, plain(1.25, fade, col_yellow));
    canvas.rectangle({100, 446, 620, 872}, {.colour = colours::ink, .alpha = 0.45 * fade, .corner = 24});
    canvas.text(league_rewards_text(type), {middle, 659}, plain(1.4, fade));
    // Once the player has joined, the waiting text takes over this part of the board, so the fee
    // must give way.
    if (battle_state == battle_none) {
        canvas.text(fmt::format("参赛费用: {} 星星", BattleCost(type)), {middle, 1018}, plain(1.3, fade, col_yellow));
    }
}

void ui_high::draw_waiting(Canvas& canvas) const {
    const double fade = panel_.content_alpha();
    // `league_refresh` sets the number to 0 until the server answers, so 0 means unknown and the
    // line is left out.
    const std::string signed_up = player_num > 0 ? fmt::format("(已有 {} 人报名)\n", player_num) : "";

    canvas.text(signed_up + "-比赛还未开始-", {middle, 932}, {.scale = 0.85, .alpha = fade, .fit = 400});
    canvas.text("(报名后可以提前开始比赛,但是只能在开始后上传分数)", {middle, 1010}, plain(1.1, fade, col_yellow));
    // 150 times 0.02 turns the star by 3 a tick.
    canvas.sprite(Pic::s_star, {middle, 1160}, {.scale = 0.8, .angle = -150 * clock(), .alpha = fade});
}

void ui_high::draw_ranking(Canvas& canvas) const {
    const double fade = panel_.content_alpha();
    // The status can say that a league is running before its ranking has arrived, so the rows must
    // wait for this flag.
    if (!tab().ranks_loaded) {
        return canvas.text("正在获取排行数据", {middle, 640 + 8 * std::sin(4 * clock())}, {.alpha = fade});
    }

    canvas.text("名字", {260, 296}, {.scale = 0.85, .colour = col_yellow, .alpha = fade});
    // The speed league is ranked by seconds, the other two by points.
    canvas.text(type == league_speed ? "时间(s)" : "分数", {626, 296},
                {.align = Align::right, .scale = 0.85, .colour = col_yellow, .alpha = fade});
    for (int line = 0; line < rows_per_page; ++line)
        draw_row(canvas, page_index * rows_per_page + line, 362 + 70 * line);
}

// `row` counts from 0 across all pages and must exist in the ranking, since it is used as an index
// directly.
void ui_high::draw_row(Canvas& canvas, int row, double line_y) const {
    constexpr int medals = 3;
    const RankRow& entry = online().rankings[type][row];
    // A place without a name is drawn faintly, not skipped, so the table keeps its ten lines.
    const double fade = panel_.content_alpha() * (entry.name.empty() ? 0.45 : 1);
    const Colour colour = row == isme ? col_red : colours::white;

    canvas.sprite(Pic::league_row, {middle, line_y}, {.alpha = fade});
    if (row == isme) {
        const Box plate = Box::around({middle, line_y}, 289, 26);
        // The dark fill goes over the row's picture and under the red outline. Drawn later, it
        // would cover half the stroke and the text.
        canvas.rectangle(plate, {.colour = colours::ink, .alpha = fade, .corner = 26});
        canvas.rectangle(plate, {.colour = col_red, .alpha = fade, .stroke = 3, .corner = 26});
    }
    // Rows 0 to 2 double as the frame numbers of the three medals.
    if (row < medals) canvas.sprite(Pic::league_medal, {102, line_y}, {.frame = row, .scale = 0.85, .alpha = fade});
    canvas.text(fmt::format("第{}. {}", row + 1, entry.name), {134, line_y},
                {.align = Align::left, .scale = 0.72, .colour = colour, .alpha = fade, .fit = 350});
    canvas.text(number_text(entry.score), {626, line_y},
                {.align = Align::right, .scale = 0.72, .colour = colour, .alpha = fade, .fit = 130});
}

void ui_high::draw_footer(Canvas& canvas) const {
    const double fade = panel_.content_alpha();
    draw_shadowed(canvas, tab().time_left, {middle, 1204}, {.scale = 0.75, .alpha = fade, .fit = 660});
    draw_shadowed(canvas, tab().end_time, {middle, 1246}, {.scale = 0.62, .alpha = fade, .fit = 660});
}

void ui_high::draw_buttons(Canvas& canvas) const {
    draw_tab(canvas, btn_normal, league_normal, "常规");
    draw_tab(canvas, btn_speed, league_speed, "竞速");
    draw_tab(canvas, btn_arcade, league_arcade, "街机");
    draw_button(canvas, btn_close, face_close);
    if (battle_state == battle_none) draw_long_button(canvas, btn_join, "参赛");
    // The arrows and the rewards button belong to a ranking, so the other states end here.
    if (!shows_ranking()) return;

    constexpr double faded = 0.3;
    // The same limits as in `turn_page`, so an arrow looks faded exactly when a tap on it does
    // nothing. Change both together.
    draw_button(canvas, btn_previous, face_left, page_index > 0 ? 1 : faded);
    draw_button(canvas, btn_next, face_right, page_index < last_page_by_arrow ? 1 : faded);
    draw_long_button(canvas, btn_rewards, battle_state == battle_ended ? "结束比赛" : "查看奖励");
}

void ui_high::draw_button(Canvas& canvas, Button button, int face, double opacity) const {
    canvas.sprite(Pic::spr_ui_btn, buttons_.at(button),
                  {.frame = face, .scale = 0.9 * buttons_.scale(button), .alpha = opacity * panel_.alpha()});
}

void ui_high::draw_tab(Canvas& canvas, Button button, League league, std::string_view label) const {
    // A closed tab rests at 0.9 and grows to 0.99 when pressed, so it stays smaller than the open
    // one.
    const double scale = buttons_.scale(button) * (league == type ? 1 : 0.9);
    const Colour colour = league == type ? col_red : colours::white;
    canvas.sprite(Pic::spr_ui_btn, buttons_.at(button),
                  {.frame = face_blank, .scale = scale, .tint = colour, .alpha = panel_.alpha()});
    canvas.text(label, buttons_.at(button) - Vec2{0, 4}, {.scale = 0.9 * scale, .alpha = panel_.alpha()});
}

void ui_high::draw_long_button(Canvas& canvas, Button button, std::string_view label) const {
    // Picture and label share this scale, 0.8 at rest and 0.88 when pressed.
    const double scale = 0.8 * buttons_.scale(button);
    canvas.sprite(Pic::spr_ui_longbtn, buttons_.at(button), {.scale = scale, .alpha = panel_.alpha()});
    canvas.text(label, buttons_.at(button) - Vec2{0, 4}, {.scale = scale, .alpha = panel_.alpha()});
}

}  // namespace td
