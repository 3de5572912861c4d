#include "frame/splash.h"

#include <fmt/core.h>

#include "assets/pictures.h"
#include "build_settings.h"
#include "frame/app.h"
#include "frame/easing.h"
#include "frame/rooms.h"
#include "online/ads.h"
#include "run/screens/title_screen.h"
#include "run/snapshot/snapshot.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr bool channel_has_logo = release_channel == 12 || release_channel == 8;
constexpr int logo_frame = release_channel == 8 ? 1 : 0;
constexpr Colour night{11, 11, 42};

/// Past full opacity, so that the lower picture, which starts late, has time to arrive.
constexpr double peak_alpha = 1.5;
constexpr int hold_ticks = 120;

/// A saved run may not suit another build.
void drop_run_of_other_version() {
    if (SC_INI_R("nKAVCODE2", 0) == version_code) return;
    SC_INI_W("d_continue", 0);
    SC_INI_W("nKAVCODE2", version_code);
}

}  // namespace

void ui_logo::on_create() {
    pp = channel_has_logo ? State::logo_in : State::emblem_in;
    alpha = 0;
    world().background = night;
}

void ui_logo::on_press() {
    if (pp != State::over && ++mb_left_kicks > 1) start_app();
}

void ui_logo::step() {
    switch (pp) {
        case State::logo_in: return fade_in(State::logo_out);
        case State::emblem_in: return fade_in(State::emblem_out);
        case State::logo_out:
            if (hold_and_fade_out()) pp = State::emblem_in;
            return;
        case State::emblem_out:
            if (hold_and_fade_out()) start_app();
            return;
        case State::over:
            if (const auto reply = take_answer()) act_on(reply->answer);
            return;
    }
}

void ui_logo::fade_in(State next) {
    alpha = SC_V_TO(alpha, peak_alpha, 0.05);
    if (alpha < peak_alpha) return;
    comtime = hold_ticks;
    pp = next;
}

bool ui_logo::hold_and_fade_out() {
    if (comtime >= 0) {
        --comtime;
    } else {
        alpha = SC_V_TO(alpha, 0, 0.1);
    }
    return alpha == 0;
}

void ui_logo::start_app() {
    pp = State::over;
    create<sys_ALL>();
    logo_after_init();
}

void ui_logo::logo_after_init() {
    app().noad = ads_open;  // A desktop has no ad-free state to ask the service about.
    drop_run_of_other_version();
    logo_ask_continue();
}

void ui_logo::logo_ask_continue() {
    net_close_info();  // The first request's waiting box would block the question.
    if (continues_left() <= 0) return go_to_ui_room();

    constexpr auto question = "本局游戏还有[ {} ]次继续的机会\n\n点击[确定]继续上次游戏\n点击[取消]开始新游戏";
    s_call_info(info_confirm, fmt::format(question, continues_left())).answers_to(*this, back_continue);
}

void ui_logo::act_on(Answer answer) {
    if (answer == answer_ok) return continue_saved_run();
    SC_INI_W("d_continue", 0);
    logo_after_init();
}

void ui_logo::continue_saved_run() {
    spend_a_continue();
    destroy();
    if (continue_game()) show_unrewarded_ad("继续游戏", ad_break);
}

void ui_logo::draw(Canvas& canvas) {
    const auto screen = canvas.on_screen();
    // The title comes next, and its pictures are read while the splash shows; a tap may skip the splash at once.
    if (pp < State::over) TitleScreen::expect(canvas);
    const double slide = 100 * sinpro(std::min(alpha, 1.0));
    if (pp < State::emblem_in) {
        canvas.rectangle(screen_box);
        canvas.sprite(Pic::spr_logo, {360, 400 + slide}, {.frame = logo_frame, .alpha = alpha});
    } else if (pp < State::over) {
        const double late_alpha = alpha - 0.5;
        canvas.sprite(Pic::splash_emblem, {360, 500 + slide}, {.alpha = alpha});
        canvas.sprite(Pic::splash_name, {360, 1250 - 100 * sinpro(late_alpha)}, {.alpha = late_alpha});
    }
}

}  // namespace td
