/*
 * Lays out the theatre's buttons from one constant table and draws them. A `HubButton`'s value
 * picks both its row in the table and its circle in the frame's `Buttons`, which tracks presses on
 * the screen. Since `offer` projects a room centre through the view of that moment, a button must
 * be offered again after the view moves, or its circle stays behind. The drawing functions work in
 * room coordinates and take only size, clock and alpha from the `Look`.
 */
#include "hub/theatre/theatre_buttons.h"

#include "assets/pictures.h"
#include "frame/texts/texts.h"
#include "runtime/canvas.h"
#include "runtime/world.h"

namespace td {
namespace {

// Rows stand in the order of `HubButton`. A missing row still compiles: the later ones shift up
// and the last is left zeroed. Rows with only a centre and a radius have no icon here, and serve
// for placing and for taking presses.
struct ButtonSpec {
    Vec2 centre;
    double radius;
    Pic icon = no_picture;
    int frame = 0;
    double scale = 0;
    int label = 0;  ///< An entry of `txt_star`.
};

// clang-format off
constexpr std::array<ButtonSpec, hub_button_count> specs{{
    // centre   radius  icon              frame  scale  label
    {{640, 1330}, 50, Pic::btn_exit,         0,  0.65},
    {{144, 2800}, 80, Pic::btn_sign_in,      0,  0.8,   45},
    {{288, 2800}, 80, Pic::btn_question,     0,  0.8,   46},
    {{432, 2800}, 80, Pic::btn_tip,          0,  0.8,   47},
    {{576, 2800}, 80, Pic::btn_music,        0,  0.8,   48},
    {{210, 1200}, 80, Pic::btn_draw_gun,     0,  0.92,   5},
    {{510, 1200}, 80, Pic::btn_draw_outfit,  0,  0.92,   6},
    {{360, 1200}, 80, Pic::btn_train,        0,  0.92,   7},
    {{100, 1415}, 68, Pic::btn_gun_book,     0,  0.76,   8},
    {{100, 1555}, 68, Pic::btn_boss_book,    0,  0.76,   9},
    {{100, 1695}, 68, Pic::btn_outfit_book,  0,  0.76,  10},
    {{100, 1835}, 68, Pic::btn_mailbox,      0,  0.72,  11},
    {{250, 1835}, 68, Pic::spr_ui_btn,      13,  0.72,  12},
    {{370, 1835}, 68, Pic::btn_manual,       0,  0.72,  14},
    {{490, 1835}, 68, Pic::btn_news,         0,  0.72,  15},
    {{640, 1120}, 68, Pic::btn_skip,         0,  0.65,  16},
    {{640,   55}, 68, Pic::btn_gift,         0,  0.7,   17},
    {{ 50, 2200}, 80, Pic::spr_ui_btn, face_left,  0.75},
    {{670, 2200}, 80, Pic::spr_ui_btn, face_right, 0.75},
    {{360, 2370}, 60},
    {{360, 2010}, 50},
    {{ 60, 1960}, 50, Pic::spr_ui_btn,       4,  0.55},
    {{190, 1960}, 50, Pic::spr_ui_btn,       4,  0.55},
    {{530, 1960}, 50, Pic::spr_ui_btn,       4,  0.55},
    {{650, 1960}, 50, Pic::spr_ui_btn,       4,  0.55},
    {{360, 1750}, 60},
    {{360, 1890}, 50},
}};
// clang-format on

constexpr double label_drop = 40;  ///< From an icon's centre to the top of its label.

int index_of(HubButton button) { return static_cast<int>(button); }
const ButtonSpec& spec_of(HubButton button) { return specs[index_of(button)]; }

}  // namespace

Vec2 centre_of(HubButton button) { return spec_of(button).centre; }

// An offered circle has the table's radius, whatever scale its icon is drawn at.
void TheatreButtons::offer(HubButton button, bool on) {
    if (!on) return buttons_.switch_off(index_of(button));
    buttons_.s_ui_btn_set(index_of(button), view().to_screen()(centre_of(button)), spec_of(button).radius);
}

bool TheatreButtons::under_pointer() const { return buttons_.hit(input().pointer().at).has_value(); }

std::optional<HubButton> TheatreButtons::track(bool listening) {
    const auto clicked = buttons_.track(listening);
    return clicked ? std::optional(static_cast<HubButton>(*clicked)) : std::nullopt;
}

// Dividing by the resting scale makes the result a plain factor, which the drawing functions
// multiply into their own scales.
double TheatreButtons::size(HubButton button) const {
    return buttons_.scale(index_of(button)) / Buttons::Scales{}.rest;
}

// The centre's x shifts the phase, so neighbours bob out of step: x 210 and x 360 are 1.5 radians
// apart. Only the picture and label move, not the circle that takes the press.
void draw_button(Canvas& canvas, HubButton button, const Look& look, double bob) {
    const ButtonSpec& face = spec_of(button);
    const double size = look.buttons.size(button);
    const Vec2 at = face.centre + Vec2{0, bob * std::sin(3 * look.atime + face.centre.x / 100)};
    canvas.sprite(face.icon, at, {.frame = face.frame, .scale = face.scale * size, .alpha = look.alpha});
    // Zero means no label, so entry 0 of `txt_star` can't be used as one.
    if (face.label == 0) return;
    canvas.text(s_get_str(txt_star, face.label), at + Vec2{0, label_drop},
                {.anchor = Anchor::top, .scale = 0.8 * face.scale * size, .alpha = look.alpha, .spacing = 42});
}

// Takes just the centre from the table. At rest the plate is drawn at 0.7 and its text at 0.77.
void draw_long_button(Canvas& canvas, HubButton button, std::string_view label, const Look& look) {
    const double scale = 0.7 * look.buttons.size(button);
    canvas.sprite(Pic::spr_ui_longbtn, centre_of(button), {.scale = scale, .alpha = look.alpha});
    canvas.text(label, centre_of(button) - Vec2{0, 4}, {.scale = 1.1 * scale, .alpha = look.alpha});
}

}  // namespace td
