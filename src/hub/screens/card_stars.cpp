/*
 * Scatters stars over the screen and a margin round it, then moves them up or down without end.
 * The sign of `sp` settles a star's direction, the edge where it wraps and which way the turn
 * shifts it.
 */
#include "hub/screens/card_stars.h"

#include "assets/pictures.h"
#include "runtime/canvas.h"
#include "runtime/random.h"

namespace td {
namespace {

// A star that drifts past one of these heights comes back at the other.
constexpr double top_edge = -200;
constexpr double bottom_edge = screen_height + 200;

}  // namespace

ui_bg_star ui_bg_star::at_random() {
    ui_bg_star star;
    star.sp = random_real(0.1, 2);
    // Draws above 1.9 become near stars: 1.9 gives -0.8 and 2 gives -4.8, so near stars can be far
    // larger and faster.
    if (star.sp > 1.9) star.sp = -(star.sp - 1.88) * 40;
    star.frame_ = random_int(0, 1);
    star.brightness_ = random_real(0.1, star.is_near() ? 0.15 : 0.2);
    star.base_ = {random_whole(-100, screen_width + 100), random_whole(-100, screen_height + 100)};
    return star;
}

void ui_bg_star::drift(Vec2 turn) {
    base_.y += sp / 3;
    const double shift = 100 * turn.y * std::abs(sp);
    if (is_near() ? base_.y < top_edge + shift : base_.y > bottom_edge + shift) {
        // The last line of this method gives back half of this loss, so a star past its edge dims
        // over about 20 ticks and jumps only once it is invisible.
        alpha_ -= brightness_ / 10;
        if (alpha_ <= 0) base_.y = (is_near() ? bottom_edge : top_edge) + shift;
    }
    if (alpha_ < brightness_) alpha_ += brightness_ / 20;
}

void ui_bg_star::fade_out() { alpha_ -= 0.15; }

void ui_bg_star::draw(Canvas& canvas, Vec2 turn, Colour colour) const {
    const Vec2 at = base_ + turn * ((is_near() ? 200 : 100) * sp);
    canvas.sprite(Pic::card_star, at, {.frame = frame_, .scale = std::abs(sp), .tint = colour, .alpha = alpha_});
}

}  // namespace td
