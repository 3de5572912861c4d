/*
 * Starts the app's lasting services and runs what goes on in every room: timers, screen shake,
 * cool-downs and the frame rate display. on_create registers the controller, resets the shared run
 * and shop state, reads the settings, and only then applies those that act on the window and the
 * trails. The shake works through shake_timer: step moves the view at random while it runs, and
 * run_timers puts the view back when it ends.
 */
#include "frame/app.h"

#include "build_settings.h"
#include "frame/dialog.h"
#include "frame/effects/particles.h"
#include "frame/slots.h"
#include "online/net.h"
#include "run/tutorial.h"
#include "runtime/canvas.h"
#include "shop/shop_state.h"

namespace td {

void sys_ALL::on_create() {
    lasting = true;
    game().app = this;
    world().random = Random(devices().clock.milliseconds());

    part_init();
    create<sys_ban>();
    reset_run_slots();
    game().g_shop_save.fill(-1);
    reset_shop_state();
    read_settings();
    apply_window_size();
    dim_critical_trails(config_alpha);

    create<net>();
    create<sys_guide>();
    mailbox_timer.set(6000);
    BGM_MSG(bgm_start);
    BGM_MSG(bgm_title);
}

void sys_ALL::read_settings() {
    game().g_guide = stored_int("g_guide", tut_fire);
    // A hero that can't be chosen plays as the first, as everywhere else that reads the choice.
    const int hero = whole(SC_INI_R("g_hero", hero_cube));
    game().g_hero = within(hero, 0, hero_max - 1) ? hero : hero_cube;

    control_mode = SC_INI_R("control_mode", 1) != 0;
    hit_ef = static_cast<FlashStrength>(stored_int("hit_ef", flash_low));
    off_fps = SC_INI_R("off_fps", 1) != 0;
    config_alpha = SC_INI_R("config_alpha", 0) == 1;
    music_gain = clamp01(SC_INI_R("music_gain", 0.9));
    sound_gain = clamp01(SC_INI_R("sound_gain", 0.8));
    window_size = static_cast<WindowSize>(whole(SC_INI_R("window_size", window_medium)));
}

void sys_ALL::apply_window_size() const {
    switch (window_size) {
        case window_large: return devices().host.set_window_size(720, 1280);
        case window_medium: return devices().host.set_window_size(540, 960);
        case window_small: return devices().host.set_window_size(360, 640);
    }
}

void sys_ALL::run_timers() {
    // Without this reset the view would stay at the last random offset.
    if (shake_timer.tick() && !boss_time) view().left = view().top = 0;
    mailbox_timer.tick();
    coin_chain.tick();
    music.tick();
}

void sys_ALL::on_press() { emit(_p_ui, _p_lstar, set_s_xy(input().pointer().at)); }

void sys_ALL::step() {
    if (shake_timer.running() && !boss_time) shake_view();
    for (int* cool_down : {&get_center_time, &get_high, &get_high2, &get_high3, &get_high_ad}) {
        // Stops at -1, so a cool-down set to 2 passes through 1 and 0 before it rests.
        if (*cool_down >= 0) --*cool_down;
    }
}

void sys_ALL::shake_view() const {
    const double reach = shake_timer.left() > 5 ? 10 : 2;
    view().left = random_real(-reach, reach);
    view().top = random_real(-reach, reach);
}

void sys_ALL::draw_overlay(Canvas& canvas) {
    // Comes before the early return, so it runs even when the frame rate is hidden.
    expect_tap_stars(canvas);
    if (off_fps) return;
    const Host::FrameRates rates = devices().host.frame_rates();
    const TextStyle style{.align = Align::left, .scale = 0.4};
    canvas.text("帧:" + number_text(std::round(rates.shown)), {10, 200}, style);
    canvas.text("实际帧:" + number_text(std::round(rates.possible)), {10, 230}, style);
}

void sys_ALL::on_game_end() { devices().host.g_exit("1", 1); }

void game_to_end() {
    if (exists<par_ui>()) return;
    // On these channels the app exits at once, without a question of its own, so the player isn't
    // asked twice.
    if (QD_exit(release_channel)) return devices().host.g_exit("退出游戏", 0);
    s_call_info(info_confirm, "是否直接退出游戏？").answers_to(online(), back_quit);
}

bool QD_exit(int channel) {
    constexpr std::array with_own_dialog{2, 3, 6, 8, 10, 14};
    return std::ranges::count(with_own_dialog, channel) > 0;
}

}  // namespace td
