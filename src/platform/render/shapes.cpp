#include "platform/render/shapes.h"

#include <cmath>
#include <span>

namespace td {
namespace {

Paint faded(Paint paint, double share) {
    return {paint.colour, static_cast<std::uint8_t>(std::lround(paint.alpha * clamp01(share)))};
}

/// Enough that no chord strays an eighth of a pixel from its arc.
int segments_per_corner(double radius_in_pixels) {
    return static_cast<int>(std::ceil(std::min(std::sqrt(radius_in_pixels) * pi / 2, 48.0)));
}

/// How a stroke of some width, in pixels, looks across: opaque to `core` from its middle, and gone a pixel further out.
struct Profile {
    double core;
    double opacity;

    explicit Profile(double width) : core(std::max(width - 1, 0.0) / 2), opacity(std::min(width, 1.0)) {}
};

}  // namespace

void Shapes::add_contour(const DrawList::RoundBox& box, Contour contour, int segments, const Affine& to_pixels,
                         Steps& kept) {
    const Box rect = widen(box.rect);
    const double offset = std::max(contour.offset, -std::min(rect.width(), rect.height()) / 2);
    const double radius = box.radius > 0 ? std::max(box.radius + offset, 0.0) : 0;
    const Quad centres = corners_of(rect.grown(offset - radius), to_pixels);
    const Paint paint = faded(box.paint, contour.opacity);

    // From the left of the top left corner round clockwise, a quarter turn in each corner, the last step of one corner
    // being the first of the next.
    if (kept.radius != radius || kept.segments != segments || kept.x_axis != to_pixels.x_axis ||
        kept.y_axis != to_pixels.y_axis) {
        kept = {radius, segments, to_pixels.x_axis, to_pixels.y_axis, std::move(kept.steps)};
        kept.steps.clear();
        const Vec2 turn = polar(1, -90.0 / std::max(segments, 1));
        Vec2 spoke{-radius, 0};
        for (int corner = 0; corner < 4; ++corner) {
            kept.steps.push_back(to_pixels.offset(spoke));
            for (int i = 0; i < segments; ++i) {
                spoke = {spoke.x * turn.x - spoke.y * turn.y, spoke.x * turn.y + spoke.y * turn.x};
                kept.steps.push_back(to_pixels.offset(spoke));
            }
        }
    }
    const std::size_t per_corner = kept.steps.size() / 4;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        for (const Vec2 step : std::span(kept.steps).subspan(corner * per_corner, per_corner)) {
            batch_.vertex(centres[corner] + step, paint);
        }
    }
}

/// Each loop is joined to the next by a quad between each two points, and the innermost filled with a fan.
const std::vector<int>& Shapes::joins(int points, int loops, bool filled) {
    if (joins_.points == points && joins_.loops == loops && joins_.filled == filled) return joins_.corners;
    joins_ = {points, loops, filled, std::move(joins_.corners)};
    std::vector<int>& corners = joins_.corners;
    corners.clear();
    for (int loop = 0; loop + 1 < loops; ++loop) {
        const int first = loop * points;
        for (int i = 0; i < points; ++i) {
            const int next = (i + 1) % points;
            const int a = first + i, b = first + next, c = first + points + next, d = first + points + i;
            corners.insert(corners.end(), {a, b, c, a, c, d});
        }
    }
    if (filled) {
        for (int i = 2; i < points; ++i) corners.insert(corners.end(), {0, i - 1, i});
    }
    return corners;
}

/// The contours go from the inside out.
void Shapes::add_contours(const DrawList::RoundBox& box, std::span<const Contour> contours, const Affine& to_pixels) {
    const int segments =
        box.radius > 0 ? segments_per_corner((box.radius + contours.back().offset) * magnification(to_pixels)) : 0;
    const int points = 4 * (segments + 1);
    batch_.begin_shape();
    for (std::size_t loop = 0; loop < contours.size(); ++loop) {
        add_contour(box, contours[loop], segments, to_pixels, steps_.at(loop));
    }
    batch_.triangles(joins(points, static_cast<int>(contours.size()), contours.front().opacity > 0));
}

/// A box thinner than a pixel could fall between two rows and vanish, so it is drawn a pixel thick, and fainter.
void Shapes::add_plain_box(const DrawList::RoundBox& box, const Affine& to_pixels) {
    const Box rect = widen(box.rect);
    const double width = std::max(rect.width(), 1 / length(to_pixels.x_axis));
    const double height = std::max(rect.height(), 1 / length(to_pixels.y_axis));
    const bool thin = width > rect.width() || height > rect.height();
    const Paint paint = faded(box.paint, rect.width() * rect.height() / (width * height));

    batch_.begin_shape();
    for (const Vec2 corner : corners_of(thin ? Box::around(rect.centre(), width / 2, height / 2) : rect, to_pixels)) {
        batch_.vertex(corner, paint);
    }
    batch_.quad(0, 1, 2, 3);
}

void Shapes::add_round_box(const DrawList::RoundBox& box, const Affine& to_pixels) {
    if (!(length(to_pixels.x_axis) * length(to_pixels.y_axis) > 0)) return;
    const double pixel = 1 / magnification(to_pixels);
    if (box.stroke > 0) {
        const Profile stroke(box.stroke / pixel);
        const double core = stroke.core * pixel;
        const Contour contours[] = {
            {-core - pixel, 0}, {-core, stroke.opacity}, {core, stroke.opacity}, {core + pixel, 0}};
        add_contours(box, contours, to_pixels);
    } else if (box.radius > 0) {
        const Box rect = widen(box.rect);
        const Contour contours[] = {{-pixel / 2, std::min(rect.width(), rect.height()) / pixel}, {pixel / 2, 0}};
        add_contours(box, contours, to_pixels);
    } else {
        add_plain_box(box, to_pixels);
    }
}

void Shapes::add_line(const DrawList::Line& line, const Affine& to_pixels) {
    const Vec2 from = to_pixels(widen(line.from.at));
    const Vec2 to = to_pixels(widen(line.to.at));
    if (from == to) return;
    const Vec2 along = (to - from) * (1 / distance(from, to));
    const Vec2 across{-along.y, along.x};
    const Profile stroke(std::abs(line.width) * magnification(to_pixels));

    // The ends are left sharp, so that a chain of lines has no faint joints.
    batch_.begin_shape();
    const Contour edges[] = {
        {-stroke.core - 1, 0}, {-stroke.core, stroke.opacity}, {stroke.core, stroke.opacity}, {stroke.core + 1, 0}};
    for (const auto [offset, opacity] : edges) {
        batch_.vertex(from + across * offset, faded(line.from.paint, opacity));
        batch_.vertex(to + across * offset, faded(line.to.paint, opacity));
    }
    for (const int edge : {0, 2, 4}) batch_.quad(edge, edge + 1, edge + 3, edge + 2);
}

}  // namespace td
