/*
 * Shows the outcome of a run and offers what can be done next. `open` sets `atime` to 1, and each
 * `draw` lowers it, which brings the parts up from below at different speeds. `step` moves the tap
 * circles by the same slide and passes a click to a helper, which either acts on the run or asks a
 * question answered through `online()`. `is_offered` decides for stepping, drawing and announcing
 * alike which buttons exist.
 */
#include "run/screens/result_screen.h"

#include <fmt/core.h>

#include "assets/pictures.h"
#include "frame/app.h"
#include "frame/easing.h"
#include "frame/palette.h"
#include "frame/slots.h"
#include "online/ads.h"
#include "online/net.h"
#include "run/controller.h"
#include "run/run_end.h"
#include "run/screens/menu.h"
#include "runtime/canvas.h"

namespace td {
namespace {

// The values index both `menu` and the buttons laid out from it, so the order must match the
// table.
enum Button : int { btn_home, btn_upload, btn_league, btn_revive };

// clang-format off
/// By `Button`.
constexpr auto menu = std::to_array<MenuButton>({
    // centre     radius  picture                        frame  caption  size
    {{360, 1100}, 80,     Pic::sprite14_restart,         0,     21,      1.2},
    {{160, 1020}, 80,     Pic::spr_ui_btn,               4,     22,      1.1},
    {{560, 1020}, 80,     Pic::sprite19_mr_leaderboards, 0,     23,      1.1},
    {{360,  900}, 80,     Pic::spr_ui_btn,               6,     41,      1.1},
});

// Rows are picked by the run's mode. The daily mode's callback is `back_none`, since its upload
// button isn't offered.
struct ModeResult {
    std::string_view label;
    Colour colour;
    Callback upload;
};

/// By `Mode`.
constexpr auto modes = std::to_array<ModeResult>({
    {"模式:常规", col_green,  back_post_score},
    {"模式:竞速", col_blue,   back_post_time},
    {"模式:挑战", col_purple, back_none},
    {"模式:街机", col_purple, back_post_arcade},
});
// clang-format on

constexpr std::array difficulty_labels{"(简单)", "(困难)", "(噩梦)"};
constexpr int free_revive_caption = 43;
// Shared by the tap circles in `step` and the pictures in `draw_buttons`. With separate values,
// taps would miss the buttons while they slide.
constexpr double buttons_haste = 5;

// Going home is always possible, and reviving needs a dead player. Uploading and the league are
// left out of the daily mode.
bool is_offered(Button button, Mode mode) {
    if (button == btn_revive) return get_player_die();
    return button == btn_home || mode != mode_daily;
}

void go_home(system& run) {
    constexpr double worth_an_advertisement = 100;
    // With an advertisement open, 100 stars still lead straight home, and 101 bring up the offer
    // first.
    if (!ad_isopen() || run.starget <= worth_an_advertisement) {
        run.RE = true;
        return;
    }
    ui_info& offer = s_call_info(info_ad_offer, "是否观看或点击广告获得额外星星？");
    offer.answers_to(online(), back_ad_extra_stars).text_title = "额外星星？";
}

void offer_upload(Mode mode) {
    if (!online().netisok) return say_offline();
    // Ends without a message; `draw_buttons` shows the button half faded in this same case.
    if (mode == mode_speed && !app().pass_level) return;
    s_call_info(info_confirm, "是否上传分数？\n排行只会取你的最高分。").answers_to(online(), modes[mode].upload);
}

void offer_revive(const system& run) {
    // The run's own reward is taken off the total: with 500 in the slot and 120 earned, the
    // question says 380.
    const auto question = fmt::format("-拥有星星:{}-\n是否消耗[{}]星星\n激活时间之心让时间倒流\n再次挑战当前敌人",
                                      number_text(get_v2s(slot_star) - run.starget), number_text(get_reborn_num()));
    s_call_info(free_revive_on_offer() ? info_two_choice : info_confirm, question).answers_to(online(), back_revive);
}

void click(Button button, system& run) {
    switch (button) {
        case btn_home: return go_home(run);
        case btn_upload: return offer_upload(run.n_mode);
        case btn_league: return run.run_open_league();
        case btn_revive: return offer_revive(run);
    }
}

/// A wheel of light that turns behind the headline.
void draw_rays(Canvas& canvas, Vec2 hub, double angle, double alpha) {
    constexpr int rays = 12;
    constexpr double pitch = 360.0 / rays;
    for (int i = 0; i < rays; ++i) {
        // Each ray fills half its pitch of 30 degrees. At `angle` 0, ray 1 spans 30 to 45 degrees,
        // and the gap runs on to 60. The tips have no opacity, so the light fades outwards.
        const auto tip = [&](double part) { return Corner{hub + polar(420, angle + pitch * (i + part)), col_gold, 0}; };
        canvas.fan(std::array{Corner{hub, col_gold, 0.4 * alpha}, tip(0), tip(0.5)});
    }
}

/// The card's last line, sunk into it between two stars.
void draw_reward(Canvas& canvas, double stars, double clock) {
    constexpr Vec2 at{360, 630};
    canvas.rectangle(Box::around(at, 262, 40), {.colour = colours::ink, .corner = 22});
    // The sign mirrors both the place and the tilt, so the two stars rock against each other.
    for (const double side : {-1, 1}) {
        canvas.sprite(Pic::s_star, at + Vec2{215 * side, 0}, {.scale = 0.5, .angle = 12 * side * std::sin(clock)});
    }
    canvas.text("星星获取:" + number_text(stars), at,
                {.font = Font::font, .scale = 0.8, .colour = col_red, .fit = 350});
}

}  // namespace

ResultScreen::ResultScreen() : buttons_(lay_out(menu, 0.95)) {}

// Copies `tip` into a string, so the caller's text needn't outlast the call. Setting `atime`
// restarts the slide, while the bobbing clock runs on.
void ResultScreen::open(std::string_view tip, std::string best) {
    tips_text = tip;
    highs = std::move(best);
    atime = 1;
}

void ResultScreen::step(system& run) {
    for (const Button button : {btn_home, btn_upload, btn_league, btn_revive}) {
        // Placed anew at every step, because the slide changes as `atime` falls.
        buttons_.s_ui_btn_set(button, menu[button].at + Vec2{0, slide(buttons_haste)}, menu[button].radius);
        if (!is_offered(button, run.n_mode)) buttons_.switch_off(button);
    }
    if (const auto clicked = buttons_.track(!exists<par_ui>())) click(static_cast<Button>(*clicked), run);
}

void ResultScreen::draw(Canvas& canvas, const system& run) {
    // The slide advances here, not in `step`, so the tap circles follow the value left by the
    // latest draw.
    atime = SC_V_TO(atime, 0, 0.02);
    atime2 += 0.05;
    canvas.rectangle(screen_box, {.colour = night, .alpha = 0.6 * (1 - atime)});
    draw_rays(canvas, {360, 240}, 4 * atime2, 1 - atime);
    draw_headline(canvas, run);
    draw_figures(canvas, run);
    draw_buttons(canvas, run);
}

void ResultScreen::expect(Canvas& canvas, const system& run) const {
    for (const Button button : {btn_home, btn_upload, btn_league, btn_revive}) {
        // The 0.9 repeats `picture_scale` from the shared menu code, so the two must change
        // together.
        if (is_offered(button, run.n_mode))
            canvas.expect(menu[button].picture, menu[button].frame, 0.9 * menu[button].size);
    }
    // The reward line uses 0.5, and the daily milestones use 1.2 and 1.5.
    for (const double scale : {0.5, 1.2, 1.5}) canvas.expect(Pic::s_star, 0, scale);
}

void ResultScreen::draw_headline(Canvas& canvas, const system& run) const {
    const double y = 180 + slide(3) + 2 * std::sin(atime2);
    if (run.n_mode == mode_daily) {
        for (int i = 0; i < milestone_count; ++i) {
            // The stars form an arch: the middle one stands 30 pixels higher and upright, and its
            // neighbours lean 12 degrees in opposite directions.
            const Vec2 at{180.0 + 180 * i, y + (i == 1 ? 20 : 50)};
            draw_milestone(canvas, at, passed_milestone(i, current_floor()), i == 1 ? 1.5 : 1.2, 12 - 12 * i);
        }
        return;
    }
    canvas.text(run.n_mode == mode_speed ? "排行竞速:" : "排行高分:", {360, y - 10},
                {.font = Font::font, .scale = 0.7, .colour = col_yellow});
    canvas.text(highs, {360, 260 + slide(2.5) + 2 * std::sin(atime2 / 1.2)},
                {.font = Font::font, .scale = 1.8, .colour = col_yellow, .fit = 620});
}

void ResultScreen::draw_figures(Canvas& canvas, const system& run) const {
    // The shift lasts as long as this variable, so it must keep a name and live until the last
    // drawing call.
    const auto sliding = canvas.transformed({.origin = {0, slide(2) + 2 * std::sin(atime2 / 1.5)}});
    draw_card(canvas, {80, 350, 640, 688}, 1);

    const ModeResult& mode = modes[run.n_mode];
    // Only this exact text counts as a cleared run; anything else is shown as the cause of death.
    const std::string cause = run.bosstxt == "通关" ? run.bosstxt : "死因:" + run.bosstxt;
    canvas.text(fmt::format("杀敌数:{}", run.gn), {360, 405}, {.font = Font::font, .scale = 0.9});
    canvas.text(fmt::format("{}{}", mode.label, is_scored(run.n_mode) ? difficulty_labels[difficulty()] : ""),
                {360, 482}, {.colour = mode.colour});
    canvas.text(cause, {360, 542}, {.colour = col_gold, .fit = 540});
    draw_reward(canvas, run.starget, atime2);
    canvas.text(tips_text, {360, 760}, {.scale = 0.75, .colour = cream, .wrap = 860});
}

void ResultScreen::draw_buttons(Canvas& canvas, const system& run) const {
    const auto sliding = canvas.transformed({.origin = {0, slide(buttons_haste)}});
    for (const Button button : {btn_home, btn_upload, btn_league, btn_revive}) {
        if (!is_offered(button, run.n_mode)) continue;
        // A copy, because the table is constant and the revive caption may have to change for this
        // draw.
        MenuButton look = menu[button];
        if (button == btn_revive && !run.free_reborn_num) look.caption = free_revive_caption;
        const bool nothing_to_upload = button == btn_upload && run.n_mode == mode_speed && !app().pass_level;
        look.draw(canvas, buttons_.scale(button), nothing_to_upload ? 0.5 : 1);
    }
}

}  // namespace td
