#pragma once

#include <array>
#include <vector>

#include "platform/render/batch.h"

namespace td {

/// Turns shapes into triangles. SDL doesn't smooth edges, so each edge gets a rim one pixel wide that fades out.
///
/// A rounded box is loops of points round its corners, one loop for each edge of its rims, and a loop's points lie at
/// the same steps from the centres of its corners in every box of the same radius, in the same space: the shop's felt
/// is 420 such dots. So the last steps worked out for each loop are kept, and with them the last way of joining the
/// loops into triangles, and used again while what they are worked out from stays the same. The points come out to the
/// bit as if worked out afresh, since each is the same centre plus the same step.
class Shapes {
public:
    explicit Shapes(Batch& batch) : batch_(batch) {}

    /// A filled box with square corners gets no rim, so that two that abut show no seam.
    void add_round_box(const DrawList::RoundBox& box, const Affine& to_pixels);
    void add_line(const DrawList::Line& line, const Affine& to_pixels);

private:
    /// The outline of a round box, moved outward by `offset`, and how much of the paint it carries.
    struct Contour {
        double offset;
        double opacity;
    };
    /// The steps from the centres of the corners to the points of one loop, in pixels.
    struct Steps {
        double radius = -1;
        int segments = 0;
        Vec2 x_axis, y_axis;
        std::vector<Vec2> steps;
    };
    /// How the loops of a shape are joined, and filled if they are.
    struct Joins {
        int points = 0;
        int loops = 0;
        bool filled = false;
        std::vector<int> corners;  ///< Three to a triangle.
    };

    void add_contours(const DrawList::RoundBox& box, std::span<const Contour> contours, const Affine& to_pixels);
    void add_contour(const DrawList::RoundBox& box, Contour contour, int segments, const Affine& to_pixels,
                     Steps& kept);
    const std::vector<int>& joins(int points, int loops, bool filled);
    void add_plain_box(const DrawList::RoundBox& box, const Affine& to_pixels);

    Batch& batch_;
    std::array<Steps, 4> steps_;  ///< One for each loop of a stroke, from the inside out.
    Joins joins_;
};

}  // namespace td
