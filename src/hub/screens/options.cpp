/*
 * Steps the options of the settings screen through their values and words the button captions for
 * them. Most options live in app() and are changed there first, then stored. The hero display and
 * the scene colour are changed by writing the store alone. Labels read the current value whenever
 * they are asked, so no caption has to be refreshed after a change.
 */
#include "hub/screens/options.h"

#include "frame/app.h"
#include "frame/dialog.h"
#include "frame/effects/particles.h"
#include "hub/heroes/abilities.h"
#include "run/scenery/tower.h"

namespace td {
namespace {

/// By `ShowType`.
constexpr auto show_type_labels = std::to_array<std::string_view>(
    {"英雄显示:\n不显示", "英雄显示:\n显示头部", "英雄显示:\n显示衣服", "英雄显示:\n都显示"});
static_assert(show_type_labels.size() == show_type_count);

void toggle(bool& setting, std::string_view key) {
    setting = !setting;
    SC_INI_W(key, setting);
}

}  // namespace

void next_control_mode() {
    toggle(app().control_mode, "control_mode");
    s_call_info(info_message,
                app().control_mode ? "操作模式已更改\n左手开火,右手跳跃" : "操作模式已更改\n左手跳跃,右手开火");
}

// The remainder wraps the last type round to the first: with four types, 3 becomes (3 + 1) % 4 =
// 0.
void next_show_type() { SC_INI_W("show_type", (stored_show_type() + 1) % show_type_count); }

std::string_view show_type_label() { return show_type_labels[stored_show_type()]; }

void next_flash_strength() {
    // Runs from 1 up to flash_off: flash_off itself leaves a remainder of 0 and so starts again at
    // 1.
    app().hit_ef = static_cast<FlashStrength>(app().hit_ef % flash_off + 1);
    SC_INI_W("hit_ef", app().hit_ef);
}

std::string_view flash_strength_label() {
    switch (app().hit_ef) {
        case flash_high: return "闪屏效果:高";
        case flash_off: return "闪屏效果:关";
        default: return "闪屏效果:低";
    }
}

void next_window_size() {
    WindowSize& size = app().window_size;
    // Sizes from large to medium move on by one; whatever else is stored falls back to large, so a
    // stray value mends itself at the next press.
    size = within(size, window_large, window_medium) ? static_cast<WindowSize>(size + 1) : window_large;
    SC_INI_W("window_size", size);
    app().apply_window_size();
}

std::string_view window_size_label() {
    switch (app().window_size) {
        case window_large: return "分辨率:\n720*1280";
        case window_small: return "分辨率:\n360*640";
        default: return "分辨率:\n540*960";
    }
}

void next_frame_rate_display() { toggle(app().off_fps, "off_fps"); }

std::string_view frame_rate_label() { return app().off_fps ? "帧数:关" : "帧数:开"; }

void next_bullet_distinction() {
    toggle(app().config_alpha, "config_alpha");
    dim_critical_trails(app().config_alpha);
}

std::string_view bullet_distinction_label() { return app().config_alpha ? "子弹区分:开" : "子弹区分:关"; }

void next_scene_colour() {
    // The current state is asked before the write, so what is stored is its opposite.
    SC_INI_W("bg_c", !scene_colour_is_fixed());
    s_change_color();
}

std::string_view scene_colour_label() { return scene_colour_is_fixed() ? "背景颜色\n固定:开" : "背景颜色\n固定:关"; }

}  // namespace td
