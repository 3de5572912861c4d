/*
 * Runs the manual as a fading panel with a page number, a tick count for the page's picture, and
 * controls that come and go. `step` moves the panel first, then the controls' visibility, then
 * handles input; `draw` paints the page and lays the controls over it. Two values share the work
 * on visibility: while `wake_` is above 0 it sets `visibility_` directly, and at 0 `visibility_`
 * fades on its own.
 */
#include "hub/screens/manual.h"

#include "assets/pictures.h"
#include "frame/depths.h"
#include "frame/dialog.h"
#include "frame/easing.h"
#include "frame/sound.h"
#include "hub/screens/manual_pages.h"
#include "runtime/canvas.h"

namespace td {

void obj_ui_guide::on_create() {
    depth = depths::screens;
    buttons_.s_ui_btn_set(btn_close, {650, 100}, 80);
    buttons_.s_ui_btn_set(btn_previous, {100, 800}, 80);
    buttons_.s_ui_btn_set(btn_next, {620, 800}, 80);
}

void obj_ui_guide::step() {
    panel_.step();
    if (panel_.gone()) return destroy();
    if (panel_.shown()) buttons_.pop_in();
    ++ticks_on_page_;

    // An open `ui_info` dialog takes the input and also holds a wake-up where it is.
    const bool listening = panel_.shown() && !exists<ui_info>();
    if (!exists<ui_info>()) wake_up();
    // A tap lifts the controls afresh from nothing, even while they show.
    if (listening && input().pointer().pressed && wake_ == 0) wake_ = 0.1;
    if (listening && input().back_pressed) panel_.close();
    if (const auto clicked = buttons_.track(listening)) click(static_cast<Button>(*clicked));
    // From its first value of 2 this takes 100 steps to reach 1, fully shown all the while, and
    // 100 more to reach 0.
    if (wake_ == 0) visibility_ = SC_V_TO(visibility_, 0, 0.01);
}

void obj_ui_guide::wake_up() {
    constexpr double awake = 110;
    if (wake_ == 0) return;
    wake_ = SC_VS_TO(wake_, awake);
    // Ends at 1.1, since `wake_` runs to 110. The 0.1 above 1 gives ten steps at full strength
    // before the fade shows.
    visibility_ = wake_ / 100;
    if (wake_ == awake) wake_ = 0;
}

void obj_ui_guide::click(Button button) {
    if (button == btn_close) {
        SC_Sound(Sound::ui_back, 1.1);
        return panel_.close();
    }
    SC_Sound(Sound::ui_back, 1.5);
    // Going back adds 6 instead of taking 1 away, as `%` on a negative number would give a
    // negative page. From page 0 it gives 6, and going on from page 6 gives 0.
    page_ = (page_ + (button == btn_next ? 1 : manual_page_count - 1)) % manual_page_count;
    ticks_on_page_ = 0;
}

void obj_ui_guide::draw(Canvas& canvas) {
    const auto screen = canvas.on_screen();
    draw_manual_page(canvas, page_, ticks_on_page_, panel_.alpha());
    draw_controls(canvas);
}

void obj_ui_guide::draw_controls(Canvas& canvas) const {
    const double out = std::min(visibility_, 1.0);
    const double shown = out * panel_.alpha();
    const double bob = 3 * std::sin(ticks_on_page_ * 0.05);
    // The page dims while the controls show, and is read in full once they have faded.
    draw_black_bg(canvas, 0.6 * shown);
    const auto shadowed = [&](std::string_view words, Vec2 at, double scale) {
        canvas.text(words, at + Vec2{2, 2}, {.scale = scale, .colour = colours::near_black, .alpha = shown});
        canvas.text(words, at, {.scale = scale, .alpha = shown});
    };
    // Slides in from beyond the top: -100 when hidden, 50 when fully out. The hint below comes up
    // from 1350 to 1220 in the same way.
    shadowed("新人手册", {screen_centre.x, -100 + 150 * out + bob}, 1);
    shadowed("点击任意位置唤醒按钮", {screen_centre.x, 1350 - 130 * out + bob}, 0.8);

    const auto draw_button = [&](Button button, int face, std::string_view label) {
        canvas.sprite(Pic::spr_ui_btn, buttons_.at(button),
                      {.frame = face, .scale = buttons_.scale(button), .alpha = shown});
        canvas.text(label, buttons_.at(button) + Vec2{0, 62}, {.scale = buttons_.scale(button), .alpha = shown});
    };
    draw_button(btn_close, face_close, "");
    draw_button(btn_previous, face_left, "上一页");
    draw_button(btn_next, face_right, "下一页");
}

}  // namespace td
