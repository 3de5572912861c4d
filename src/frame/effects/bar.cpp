/*
 * Draws the gauge as stacked capsules, border, back and filling, each over the one before, so
 * their order matters.
 */
#include "frame/effects/bar.h"

namespace td {

void draw_bar(Canvas& canvas, const Box& box, double fill, const BarStyle& style) {
    constexpr double border_width = 1.5;
    const auto capsule = [&](const Box& part, Colour colour) {
        canvas.rectangle(part, {.colour = colour, .alpha = style.alpha, .corner = std::abs(part.height()) / 2});
    };

    if (style.border) capsule(box.grown(border_width), colours::ink);
    capsule(box, style.back);
    // An empty bar has no filling; at 0.25 a box 40 wide gets one 10 wide.
    if (fill > 0) {
        const double share = std::min(fill, 1.0);
        capsule({box.left, box.top, box.left + box.width() * share, box.bottom}, mix(style.empty, style.full, share));
    }
}

}  // namespace td
