/*
 * Runs the title menu from press to effect. `step` reads the input only while nothing else holds
 * the screen; a button goes through `may_choose` and then `click`, which stores it in `gtype` and
 * sets `choice_delay_`, and `run_timers` later puts a mode or the theatre into force. A tap on the
 * band instead moves the run to its start phase. `draw` advances the clock that the sways share,
 * and asks ahead for what a press may soon show. The tables `menu` and `modes` are indexed by enum
 * values, so the order of their rows must follow the enums.
 */
#include "run/screens/title_screen.h"

#include "assets/pictures.h"
#include "frame/app.h"
#include "frame/easing.h"
#include "frame/palette.h"
#include "frame/rooms.h"
#include "frame/slots.h"
#include "frame/texts/texts.h"
#include "hub/screens/settings_screen.h"
#include "hub/theatre/theatre.h"
#include "online/net.h"
#include "online/requests.h"
#include "run/controller.h"
#include "run/run_end.h"
#include "run/screens/menu.h"
#include "run/screens/title_gun.h"
#include "runtime/canvas.h"

namespace td {
namespace {

using enum TitleScreen::Button;

// clang-format off
/// By `Button`. The difficulty's has no picture of its own: it is the emblem.
constexpr auto menu = std::to_array<MenuButton>({
    // centre     radius  picture                        frame  caption  size
    {{160, 1000}, 50,     Pic::sprite15_star,             0,    24},
    {{160, 1150}, 50,     Pic::spr_ui_btn,                5,    25},
    {{360, 1150}, 50,     Pic::spr_ui_btn,                7,    26},
    {{560, 1000}, 50,     Pic::spr_ui_btn,                3,    27},
    {{360, 1000}, 50,     Pic::sprite19_mr_leaderboards,  0,    23},
    {{560, 1150}, 50,     Pic::spr_ui_btn,                1,    34},
    {{540,   50}, 55,     Pic::spr_ui_btn,               13,    12,      0.8},
    {{660,   50}, 55,     Pic::spr_ui_btn,                8,    49,      0.8},
});

// Links a mode to its button and, through `menu[button]`, to its caption and the centre of its
// highlight.
struct ModeChoice {
    TitleScreen::Button button;
    double gold;      ///< What a run starts with.
    int description;  ///< In `txt_star`.
};

/// By `Mode`.
constexpr auto modes = std::to_array<ModeChoice>({
    {btn_normal,  30, 28},
    {btn_speed,   30, 29},
    {btn_daily,  250, 30},
    {btn_arcade,  30, 35},
});
// clang-format on

constexpr double title_name_scale = 0.62;
// Of the band's texts: the mode chosen, what it is, and what starts it.
constexpr double mode_caption_scale = 1.3;
constexpr double mode_description_scale = 0.75;
constexpr double start_label_scale = 1.25;
constexpr double star_count_scale = 0.46;
constexpr double badge_star_scale = 0.42;
constexpr double milestone_scale = 0.3;

constexpr double band_top = 700;
constexpr double band_bottom = 900;
constexpr double band_release_limit = 870;  ///< A finger that slides off below this starts nothing.

// Without a gun the shot is left out, yet the choice still takes effect, because `choice_delay_`
// drives it and not the shot.
void shoot_at(Vec2 target) {
    if (o_biggun* const gun = find<o_biggun>()) gun->shoot_at(target);
}

/// A joined league lays down its runs' hero or line-ups, so those must have `arrived` first. Asks for them if not.
bool league_is_ready(League type, bool arrived) {
    const int id = joined_league(type);
    // With no league joined there is nothing to wait for. A refused press isn't remembered: the
    // player has to tap again once the data is in.
    if (id <= 0 || arrived) return true;
    s_call_info(info_message, "正在尝试获取比赛数据\n请重新开始");
    net_battle_query(id, type);
    return false;
}

bool server_is_ready() {
    if (!online().netisok) say_offline();
    return online().netisok;
}

/// Tells the player why, if the answer is no.
bool may_choose(TitleScreen::Button button) {
    switch (button) {
        // The league is checked first, and `&&` stops there, so a player who still lacks its data
        // sees that notice and not the offline one as well.
        case btn_speed: return league_is_ready(league_speed, online().net_timebattle) && server_is_ready();
        case btn_daily: return server_is_ready();
        case btn_arcade: return league_is_ready(league_arcade, online().r_hero >= 0);
        default: return true;
    }
}

// Wraps from `diff_nightmare` to the value 0. Both the click and the early request for gears use
// this, so they agree on what comes next.
Difficulty next_difficulty() { return static_cast<Difficulty>((difficulty() + 1) % (diff_nightmare + 1)); }

// Goes both to the slot and to the settings file, which have to stay in step.
void step_difficulty() {
    const Difficulty next = next_difficulty();
    set_v2s(slot_diff, next);
    SC_INI_W("g_hard", next);
}

// The mode is held by the run and by the game, and both change together. Gold is set, not added,
// so trying several modes piles nothing up: daily gives 250, and going back to normal gives 30
// again.
void choose_mode(Mode mode, system& run) {
    run.n_mode = game().g_mode = mode;
    set_v2s(slot_gold, modes[mode].gold);
    s_change_color();
}

/// A strip across the screen that fades out toward both sides.
void draw_ribbon(Canvas& canvas, double top, double bottom, Colour colour, double alpha) {
    // Corners go in pairs, top then bottom, from left to right. The colour has its full `alpha`
    // from x 200 to 520 and falls to 0 at x 0 and 720.
    const auto edge = [&](double x, double y, double share) { return Corner{{x, y}, colour, alpha * share}; };
    canvas.strip(std::array{edge(0, top, 0), edge(0, bottom, 0), edge(200, top, 1), edge(200, bottom, 1),
                            edge(520, top, 1), edge(520, bottom, 1), edge(720, top, 0), edge(720, bottom, 0)});
}

}  // namespace

void TitleScreen::open() {
    buttons_ = lay_out(menu, 1.1);
    // `btn_difficulty` is 8, one past the last row of `menu`, so it is placed by hand and must
    // never be used as an index into that table.
    buttons_.s_ui_btn_set(btn_difficulty, {360, 500}, 150);
    // The title can open while a gun is still there; the check keeps it to one.
    if (!exists<o_biggun>()) create<o_biggun>({-100, 200});
    emblem_.shuffle_gears();
}

void TitleScreen::run_timers(system& run) {
    if (!choice_delay_.tick()) return;
    if (gtype == btn_theatre) return go_to_game_room();
    // League, settings, quit and difficulty match no mode, so for them the end of the delay
    // changes nothing.
    for (const Mode mode : {mode_normal, mode_speed, mode_daily, mode_arcade}) {
        if (modes[mode].button == gtype) choose_mode(mode, run);
    }
}

void TitleScreen::step(system& run) {
    // A running delay blocks input too; otherwise a second click could replace `gtype` before it
    // took effect, or the band could start a run in the previous mode.
    const bool listening = !exists<par_ui>() && !choice_delay_.running() && at_most(run.veil(), 0);
    if (listening && input().back_pressed) game_to_end();
    if (const auto clicked = buttons_.track(listening)) click(static_cast<Button>(*clicked), run);
    if (band_tapped(listening)) {
        run.pp = system::phase_start;
        shoot_at({360, band_bottom});
    }
}

bool TitleScreen::band_tapped(bool listening) {
    const Touch& pointer = input().pointer();
    // The hold is decided by where the press began. Pressed at y 800, a release at 860 starts the
    // run and one at 880 doesn't; either way the exchange ends the hold.
    if (pointer.pressed) band_held_ = band_top < pointer.at.y && pointer.at.y < band_bottom;
    // Comes after the press is noted, so a press made while the title isn't listening is dropped
    // as well, and can't start a run when it is let go later.
    if (!listening) band_held_ = false;
    return pointer.released && std::exchange(band_held_, false) && pointer.at.y < band_release_limit;
}

void TitleScreen::click(Button button, const system& run) {
    if (!may_choose(button)) return;
    // These four act at once. The modes and the theatre fall to `default` and wait for
    // `run_timers`.
    switch (button) {
        case btn_league: run.run_open_league(); break;
        case btn_settings: create<ui_setting>(); break;
        case btn_quit: game_to_end(); break;
        case btn_difficulty: step_difficulty(); break;
        default: break;
    }
    // Done for the immediate buttons too, so that an earlier choice is not repeated when the delay
    // ends.
    gtype = button;
    choice_delay_.set(15);
    shoot_at(buttons_.at(button));
    SC_Sound(Sound::ui_menu, 1.3);
}

void TitleScreen::draw_name_prompt(Canvas& canvas) {
    // Five times the step that `draw` uses, so the prompt bobs faster: a full sway takes about 63
    // frames here and about 314 there.
    atime += 0.1;
    canvas.text("你来了，请告诉我你的名字。", {360, 180 + 5 * std::sin(atime)}, {.scale = 1.1});
}

void TitleScreen::draw(Canvas& canvas, const system& run) {
    const double shown = 1 - run.veil();
    atime += 0.02;
    canvas.sprite(Pic::spr_blackbg, {0, screen_height},
                  {.scale = {screen_width, 7}, .alpha = shown - std::abs(0.2 * std::sin(atime))});
    draw_star_badge(canvas, shown);
    canvas.sprite(Pic::title_name, {515, 198 + 3 * std::sin(2 * atime)}, {.scale = title_name_scale, .alpha = shown});
    draw_emblem(canvas, run);
    draw_band(canvas, run);
    draw_buttons(canvas, run);
    expect_what_a_press_sets_off(canvas);
}

// A press takes effect as it is let go, a frame or more later, and the big gun fires then: what the shot and the
// screen that opens will draw is asked for meanwhile.
void TitleScreen::expect_what_a_press_sets_off(Canvas& canvas) const {
    const std::optional<int> pressed = buttons_.pressed();
    if (pressed || band_held_) o_biggun::expect_shot(canvas);
    if (band_held_) system::expect_start(canvas);
    if (pressed == btn_settings) ui_setting::expect(canvas);
    // Letting go moves the difficulty on, so the gears wanted are those of the next one, not of
    // the one in force.
    if (pressed == btn_difficulty) emblem_.expect_gears(canvas, next_difficulty());
    // The theatre opens once the shot has landed on its button.
    if (pressed == btn_theatre || (gtype == btn_theatre && choice_delay_.running())) sys_level::expect(canvas);
}

void TitleScreen::expect(Canvas& canvas) {
    for (const MenuButton& button : menu) button.expect(canvas);
    DifficultyEmblem::expect_any_gears(canvas);
    canvas.expect(Pic::title_name, 0, title_name_scale);
    canvas.expect(Pic::s_star, 0, badge_star_scale);
    canvas.expect(Pic::s_star, 0, milestone_scale);

    // No run is passed in here, so the mode comes from the game. Scales must match those in
    // `draw_band`, hence the shared constants.
    const ModeChoice& mode = modes[game().g_mode];
    canvas.expect_text(s_get_str(txt_star, menu[mode.button].caption), {.scale = mode_caption_scale});
    canvas.expect_text(s_get_str(txt_star, mode.description), {.scale = mode_description_scale});
    // Holds each character of both labels that `draw_band` may show, since which one it will be
    // isn't known here.
    canvas.expect_text("游戏开始继续", {.font = Font::font, .scale = start_label_scale});
    // The stars are counted once the saves are read, which may be after this.
    canvas.expect_text("0123456789", {.font = Font::font, .scale = star_count_scale});
    net::expect(canvas);
}

void TitleScreen::draw_star_badge(Canvas& canvas, double alpha) const {
    // A pennant whose free edge ripples.
    std::array<Corner, 22> pennant;
    // Eleven rows of two corners fill the 22 places exactly, so the loop and the array size must
    // change together. Rows run from y 5 to 89, and the `0.7 * k` shifts each row's phase, which
    // makes the ripple travel.
    for (int k = 0; k <= 10; ++k) {
        const double y = 5 + 8.4 * k;
        pennant[2 * k] = {{0, y}, night, 0.9 * alpha};
        pennant[2 * k + 1] = {{128 + 6 * std::sin(5 * atime + 0.7 * k), y}, colours::ink, 0.7 * alpha};
    }
    canvas.strip(pennant);
    canvas.sprite(Pic::s_star, {60, 32}, {.scale = badge_star_scale, .angle = 10 * std::sin(atime), .alpha = alpha});
    canvas.text(number_text(get_v2s(slot_star)), {60, 70},
                {.font = Font::font, .scale = star_count_scale, .alpha = alpha, .fit = 108});
    if (online().g_starAdd > 1) {
        canvas.text("提升", {100, 34 - 4 * std::abs(std::sin(5 * atime))},
                    {.scale = 0.6, .colour = col_red, .alpha = alpha});
    }
}

void TitleScreen::draw_band(Canvas& canvas, const system& run) const {
    const double shown = 1 - run.veil();
    // Starts above `band_top`, so the ribbon is taller than the part that answers to taps.
    draw_ribbon(canvas, 645, band_bottom, night, 0.7 * shown);
    for (const double y : {645.0, 770.0, band_bottom}) draw_ribbon(canvas, y - 1, y + 1, col_gold, 0.7 * shown);

    const ModeChoice& mode = modes[run.n_mode];
    const double sway = 3 * std::sin(atime);
    const double glow = 1 - 0.2 * std::sin(atime);
    canvas.text(s_get_str(txt_star, menu[mode.button].caption), {360, 686 + sway},
                {.scale = mode_caption_scale, .alpha = glow});
    canvas.text(s_get_str(txt_star, mode.description), {360, 738 + sway},
                {.scale = mode_description_scale, .colour = cream, .alpha = glow});
    canvas.text(run.d_continue > 0 ? "继续游戏" : "游戏开始", {360, 835 + sway},
                {.font = Font::font,
                 .scale = start_label_scale + 0.1 * std::sin(3 * atime),
                 .colour = mix(col_yellow, cream, std::max(0.0, std::sin(3 * atime)))});
}

void TitleScreen::draw_buttons(Canvas& canvas, const system& run) const {
    const Vec2 chosen = menu[modes[run.n_mode].button].at;
    // Drawn before the buttons. Its radius stays between 57 and 59 against their 50, so it shows
    // as a ring around the chosen one.
    canvas.circle(chosen, 58 + std::sin(5 * atime), {.colour = col_yellow});
    for (int i = 0; i < std::ssize(menu); ++i) menu[i].draw(canvas, buttons_.scale(i));

    const int paid = milestones_paid();
    // With 2 paid, the stars at y 960 and 1000 are drawn as paid and those below as unpaid.
    for (int i = 0; i < milestone_count; ++i) {
        draw_milestone(canvas, {640, 960.0 + 40 * i}, i < paid, milestone_scale, 10 * std::sin(atime));
    }
}

void TitleScreen::draw_emblem(Canvas& canvas, const system& run) {
    // The fade is carried from frame to frame in `hard_alpha`, which is why this method isn't
    // const. The emblem leaves at a higher rate than it arrives.
    hard_alpha = is_scored(run.n_mode) ? SC_V_TO(hard_alpha, 1, 0.1) : SC_V_TO(hard_alpha, 0, 0.3);
    if (hard_alpha > 0) emblem_.title_draw_hard(canvas, atime, buttons_.scale(btn_difficulty), sinpro(hard_alpha));
}

}  // namespace td
