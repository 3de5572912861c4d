/*
 * Holds the drawing and button set-up that several menus share. A table row supplies the look and
 * the tap circle, and its index becomes the button's number.
 */
#include "run/screens/menu.h"

#include "assets/pictures.h"
#include "frame/dialog.h"
#include "frame/texts/texts.h"
#include "runtime/canvas.h"

namespace td {

namespace {

// Used by both `draw` and `expect`, so that what is announced has the size drawn at rest.
constexpr double picture_scale = 0.9;  ///< Of a button of size 1.
constexpr double caption_scale = 0.72;

}  // namespace

void MenuButton::draw(Canvas& canvas, double scale, double alpha) const {
    canvas.sprite(picture, at, {.frame = frame, .scale = picture_scale * size * scale, .alpha = alpha});
    // The caption's distance follows `size` but not `scale`, so a held button swells without
    // pushing its caption away.
    canvas.text(s_get_str(txt_star, caption), at + Vec2{0, 76 * size},
                {.scale = caption_scale * size * scale, .alpha = alpha});
}

void MenuButton::expect(Canvas& canvas) const {
    canvas.expect(picture, frame, picture_scale * size);
    canvas.expect_text(s_get_str(txt_star, caption), {.scale = caption_scale * size});
}

// A caller's button enumeration must follow its table's order. The tap radius is taken as it
// stands and isn't multiplied by `size`.
Buttons lay_out(std::span<const MenuButton> table, double held_scale) {
    Buttons buttons({.rest = 1, .pressed = held_scale});
    for (int i = 0; i < std::ssize(table); ++i) buttons.s_ui_btn_set(i, table[i].at, table[i].radius);
    buttons.show_at_once();
    return buttons;
}

void say_offline() { s_call_info(info_message, "请检查网络,成功连接后才能使用"); }

void draw_milestone(Canvas& canvas, Vec2 at, bool won, double scale, double angle) {
    constexpr Colour unlit{84, 78, 150};
    canvas.sprite(Pic::s_star, at, {.scale = scale, .angle = angle, .tint = won ? colours::white : unlit});
}

// Painted from the outside in, each layer over the last. The dark edge reaches 12 pixels beyond
// `box`, so leave that much room around a card.
void draw_card(Canvas& canvas, const Box& box, double alpha) {
    constexpr Colour plum{62, 48, 108};
    canvas.rectangle(box.grown(12), {.colour = colours::ink, .alpha = alpha, .corner = 42});
    canvas.rectangle(box.grown(7), {.colour = cream, .alpha = alpha, .stroke = 7, .corner = 37});
    canvas.rectangle(box.grown(-4), {.colour = plum, .alpha = alpha, .corner = 26});
}

}  // namespace td
