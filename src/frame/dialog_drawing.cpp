/*
 * Draws a box from back to front: panel, prize, words, waiting star, buttons. The member functions
 * that draw are called with the canvas already moved to the box's centre, and use the alpha that
 * draw has copied from the panel. The first frame announces what later ones show, so both paths
 * take their scales from the same constants and their button faces from face_of. One counter,
 * phase_, drives the bobbing, swaying and turning.
 */
#include <utility>

#include "assets/pictures.h"
#include "frame/dialog.h"
#include "frame/palette.h"
#include "frame/text_layout.h"
#include "frame/texts/texts.h"

// A box is drawn about its own centre, and moved as a whole.

namespace td {
namespace {

// The phase grows by 0.1 a frame, so the light and the star turn 3 degrees a frame.
constexpr double degrees_per_phase = 30;
constexpr double panel_scale = 1.2;
constexpr double gun_scale = 0.75;
constexpr double piece_scale = 0.5;
constexpr double light_scale = 0.9;
constexpr double waiting_star_scale = 0.6;

/// Draws a message in the middle of `area`, as large as it can be without spilling out, or says that it will.
void draw_message(Canvas& canvas, std::string_view message, const Box& area, double alpha, bool ahead) {
    constexpr double largest = 1.5;
    constexpr double smallest = 0.9;
    constexpr double spacing = 26;
    const std::string words = with_line_breaks(message);

    std::string lines;
    double scale = largest;
    // Each try wraps anew, since smaller letters leave room for more on a line. In an area 200
    // high, six lines need 234 at scale 1.5 and 203 at 1.3, but 187 at 1.2, where the search
    // stops. At the smallest scale the text is accepted even if it is too tall.
    for (;; scale -= 0.1) {
        lines = wrap_text(Font::t_font, words, area.width() / scale);
        if (line_count(lines) * spacing * scale <= area.height() || at_most(scale, smallest)) break;
    }
    const TextStyle style{.font = Font::t_font, .scale = scale, .alpha = alpha, .spacing = spacing};
    // The layout is worked out first in both cases, so the text asked for is the text that will be
    // drawn.
    if (ahead) return canvas.expect_text(lines, style);
    const auto clip = canvas.clipped(area.grown(30));
    canvas.text(lines, area.centre(), style);
}

/// A gun's picture points up and is held by its grip; here it lies level, about its middle.
void draw_gun_about(Canvas& canvas, Pic gun, Vec2 middle, double alpha) {
    const PictureInfo& size = info(gun);
    // The quarter turn sends the picture's up to the right and its right to down, so an offset
    // (dx, dy) becomes (-dy, dx). For a picture 40 by 100 with its grip at (20, 80), the offset
    // (0, 30) becomes (-30, 0), which puts the grip 22.5 left of the middle once scaled.
    const Vec2 middle_to_grip{size.height / 2 - size.origin.y, size.origin.x - size.width / 2};
    canvas.sprite(gun, middle + middle_to_grip * gun_scale,
                  {.scale = gun_scale, .angle = ui_info::gun_angle, .alpha = alpha});
}

}  // namespace

/// The sizes a box's button is drawn at: as it pops in, at rest and pressed.
constexpr std::array button_sizes{Buttons::popping_in, Buttons::Scales{}.rest, Buttons::Scales{}.pressed};

// A message and a question, with their buttons.
void ui_info::expect(Canvas& canvas) {
    canvas.expect(Pic::spr_ui_notice, 0, panel_scale);
    for (const double size : button_sizes) {
        for (const int face : {face_ok, face_blank}) canvas.expect(Pic::spr_ui_btn, face, size);
    }
}

// Reading a page takes longer than a frame, and making the letters of a message a few milliseconds. A box comes in from
// all but unseen, so its first frame leaves its pictures and words out and only asks for them, and the next finds them
// ready.
void ui_info::draw(Canvas& canvas) {
    phase_ += 0.1;
    alpha = panel_.alpha();
    // At alpha 0 the box hangs 80 above its place, at 0.5 it is 40 above, and at 1 it only bobs by
    // 3. Fading out takes it back up.
    const double bob_and_slide = 3 * std::sin(phase_) - 80 * (1 - alpha);

    const auto screen = canvas.on_screen();
    const auto centred = canvas.transformed({.origin = {x, y + bob_and_slide}});
    if (!std::exchange(drawn_, true)) {
        expect_own_pictures(canvas);
        return draw_words(canvas, true);
    }
    draw_panel(canvas);
    if (shows_prize()) draw_prize(canvas);
    draw_words(canvas);
    if (type == info_wait) {
        canvas.sprite(Pic::s_star, {0, 60},
                      {.scale = waiting_star_scale, .angle = phase_ * degrees_per_phase, .alpha = alpha});
    }
    for (const Button button : {btn_first, btn_second, btn_ok, btn_details, btn_close}) {
        if (buttons_.is_on(button)) draw_button(canvas, button);
    }
}

void ui_info::expect_own_pictures(Canvas& canvas) const {
    canvas.expect(Pic::spr_ui_notice, 0, panel_scale);
    if (type == info_wait) canvas.expect(Pic::s_star, 0, waiting_star_scale);
    for (const Button button : {btn_first, btn_second, btn_ok, btn_details, btn_close}) {
        if (!buttons_.is_on(button)) continue;
        const auto [face, face_frame] = face_of(button);
        for (const double size : button_sizes) canvas.expect(face, face_frame, size);
    }
    if (!shows_prize()) return;
    canvas.expect(Pic::spr_ef_light, 0, light_scale);
    if (shows_gun()) return canvas.expect(sp, 0, gun_scale);
    for (const Pic piece : {sp, sp2}) canvas.expect(piece, 0, piece_scale);
}

void ui_info::draw_panel(Canvas& canvas) const {
    constexpr Vec2 centre{0, -8};
    // A dark copy at half the opacity drifts behind the panel by up to 10 and tilts by up to 2
    // degrees. Its vertical drift and tilt run at a fifth of the sideways pace.
    const double sway = std::sin(phase_ / 5);
    canvas.sprite(Pic::spr_ui_notice, centre + Vec2{std::sin(phase_), sway} * 10,
                  {.scale = panel_scale, .angle = 2 * sway, .tint = colours::dark_grey, .alpha = alpha / 2});
    canvas.sprite(Pic::spr_ui_notice, centre, {.scale = panel_scale, .alpha = alpha});
}

void ui_info::draw_words(Canvas& canvas, bool ahead) const {
    const bool titled = type == info_ad_offer || type == info_two_choice;
    if (titled) {
        const TextStyle style{.font = Font::t_font, .scale = 1.8, .colour = col_yellow, .alpha = alpha, .fit = 360};
        ahead ? canvas.expect_text(with_line_breaks(text_title), style)
              : canvas.text(with_line_breaks(text_title), {0, -102}, style);
    }
    // An empty title gives its room to the message, whose area is then 200 high instead of 147.
    const double top = titled && !text_title.empty() ? -75 : -128;
    draw_message(canvas, text, {-255, top, 255, 72}, alpha, ahead);
}

void ui_info::draw_prize(Canvas& canvas) const {
    constexpr Vec2 stand{0, -55};
    canvas.sprite(Pic::spr_ef_light, stand,
                  {.scale = light_scale, .angle = phase_ * degrees_per_phase, .alpha = alpha * 0.7});
    if (shows_gun()) {
        draw_gun_about(canvas, sp, stand, alpha);
    } else {
        // The body comes first, then the head over it at the same point.
        for (const Pic piece : {sp, sp2}) {
            canvas.sprite(piece, stand + Vec2{0, 4}, {.scale = piece_scale, .alpha = alpha});
        }
    }

    const std::string_view name = s_get_str(shows_gun() ? txt_gun_name : txt_name_sp, sp_id);
    canvas.text(sp_rank, {-195, -85}, {.font = Font::font, .colour = sp_rank_c, .alpha = alpha});
    canvas.text(name, {-195, -15}, {.scale = 0.8, .colour = sp_rank_c, .alpha = alpha, .fit = 160});

    if (type == info_level_up) {
        return canvas.text(with_line_breaks(sp_text), {0, 44},
                           {.font = Font::t_font, .scale = 1.3, .alpha = alpha, .fit = 300});
    }
    const double hover = 5 * std::sin(phase_ / 1.5);
    canvas.text("NEW!", {0, 10 + hover}, {.font = Font::font, .scale = 0.6, .colour = col_yellow, .alpha = alpha});
    canvas.text("(可以在游戏中的商店出现了！)", {0, 56 + hover}, {.font = Font::t_font, .alpha = alpha});
}

std::string_view ui_info::caption(Button button) const {
    switch (button) {
        // The view points into btntext, so it must not be kept across a change to it.
        case btn_first: return type == info_two_choice ? std::string_view(btntext[0]) : "确定";
        case btn_second: return type == info_two_choice ? std::string_view(btntext[1]) : "取消";
        case btn_ok: return type == info_ad_offer ? "观看" : "";
        case btn_details: return "详情";
        default: return "";
    }
}

std::pair<Pic, int> ui_info::face_of(Button button) const {
    const bool is_long = type == info_two_choice && button != btn_close;
    const int icon = button == btn_close ? face_close : face_ok;
    // An empty caption selects an icon face. So OK is a blank face with a label in an
    // advertisement offer, and shows the icon in a message.
    return {is_long ? Pic::spr_ui_longbtn : Pic::spr_ui_btn, caption(button).empty() ? icon : face_blank};
}

void ui_info::draw_button(Canvas& canvas, Button button) const {
    // The buttons were placed with the box's position added, and the canvas is already moved
    // there, so it is taken off again.
    const Vec2 at = buttons_.at(button) - position();
    const double scale = buttons_.scale(button);
    const std::string_view label = caption(button);
    const auto [face, face_frame] = face_of(button);

    canvas.sprite(face, at, {.frame = face_frame, .scale = scale, .alpha = alpha});
    // The label may fill 80% of the face as drawn: 80 wide on a face of 200 at scale 0.5.
    canvas.text(label, at - Vec2{0, 3}, {.scale = scale, .alpha = alpha, .fit = info(face).width * scale * 0.8});
}

}  // namespace td
