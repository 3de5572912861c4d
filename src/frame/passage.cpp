#include "frame/passage.h"

namespace td {
namespace {

Vec2 anchor_point(const Box& box, const TextStyle& style) {
    Vec2 at = box.centre();
    if (style.align != Align::centre) at.x = style.align == Align::left ? box.left : box.right;
    if (style.anchor != Anchor::middle) at.y = style.anchor == Anchor::top ? box.top : box.bottom;
    return at;
}

/// Wraps into as few lines as `width` allows, but evenly, so that no character is left alone on the last.
std::string wrap_evenly(Font font, std::string_view text, double width) {
    const double step = font_size(font).em / 2;
    const int lines = line_count(wrap_text(font, text, width));
    while (width > 2 * step && line_count(wrap_text(font, text, width - step)) == lines) width -= step;
    return wrap_text(font, text, width);
}

}  // namespace

Passage::Passage(std::string_view text, const Box& box, const TextStyle& style)
    : at_(anchor_point(box, style)), style_(style) {
    constexpr double shrink = 0.96;
    const FontSize size = font_size(style.font);
    const double spacing = style.spacing > 0 ? style.spacing : size.line_height;
    for (double scale = style.scale.x;; scale *= shrink) {
        // One character is kept in hand, for a closing mark that hangs over the end of its line.
        lines_ = wrap_evenly(style.font, text, box.width() / scale - size.em);
        style_.scale = scale;
        if (line_count(lines_) * spacing * scale <= box.height()) break;
    }
    style_.fit = box.width();
}

void Passage::draw(Canvas& canvas, double alpha) const {
    TextStyle faded = style_;
    faded.alpha = alpha;
    canvas.text(lines_, at_, faded);
}

}  // namespace td
