#pragma once

#include <string_view>

// The options of the settings screen that step through their values. Each `next_` function puts the next value in
// force and stores it; each `_label` function names the value in force.

namespace td {

void next_control_mode();

void next_show_type();
std::string_view show_type_label();

void next_flash_strength();
std::string_view flash_strength_label();

void next_window_size();
std::string_view window_size_label();

void next_frame_rate_display();
std::string_view frame_rate_label();

void next_bullet_distinction();
std::string_view bullet_distinction_label();

void next_scene_colour();
std::string_view scene_colour_label();

}  // namespace td
