#pragma once

#include <cstdint>
#include <vector>

#include "runtime/geometry.h"

namespace td {

/// Everything within `radius` of a box: the box itself at radius 0, a circle when the box is a point.
struct Shape {
    Box core;
    double radius = 0;

    static constexpr Shape circle(Vec2 centre, double radius) { return {Box::around(centre, 0, 0), radius}; }
    constexpr Box bounds() const { return core.grown(radius); }
};

/// The distance between two outlines; 0 when they touch.
double gap_between(const Shape& a, const Shape& b);
bool touches(const Shape& a, const Shape& b);
/// Whether the segment touches the shape's bounding box.
bool crosses(Vec2 from, Vec2 to, const Shape& shape);

/// Finds which of many shapes touch a given one without trying them all, so that a crowd of bullets meeting a crowd of
/// shields costs in step with their number. Shapes are filed by the cell their centre lies in.
class CollisionGrid {
public:
    void clear();
    void add(std::uint32_t id, const Shape& shape);
    /// Call once, after the last `add`.
    void index();

    /// Appends the ids of the shapes that touch `shape`, in rising order.
    void find_touching(const Shape& shape, std::vector<std::uint32_t>& ids) const;

private:
    struct Entry {
        Shape shape;
        std::uint32_t id;
    };

    int column_of(double x) const;
    int row_of(double y) const;
    int cell_of(const Entry& entry) const;

    std::vector<Entry> added_;
    std::vector<Entry> by_cell_;
    std::vector<std::uint32_t> cell_starts_;
    Box area_;          ///< Holds every centre.
    double reach_ = 0;  ///< How far the largest shape reaches from its centre.
    double cells_per_pixel_ = 1;
    int side_ = 1;  ///< Cells to a row, and to a column.
};

}  // namespace td
