#include "runtime/collision.h"

#include <numeric>

namespace td {
namespace {

/// Without a branch: in a large crowd the processor can't guess which way it would go.
double or_zero_if_negative(double value) { return (value + std::abs(value)) / 2; }

inline Vec2 separation(const Box& a, const Box& b) {
    return {or_zero_if_negative(std::max(a.left - b.right, b.left - a.right)),
            or_zero_if_negative(std::max(a.top - b.bottom, b.top - a.bottom))};
}

/// Not a number lands in the first.
int nearest_cell(double position, int cells) {
    return static_cast<int>(std::min(std::max(0.0, position), cells - 1.0));
}

}  // namespace

double gap_between(const Shape& a, const Shape& b) {
    return std::max(length(separation(a.core, b.core)) - a.radius - b.radius, 0.0);
}

bool touches(const Shape& a, const Shape& b) {
    const Vec2 apart = separation(a.core, b.core);
    const double reach = a.radius + b.radius;
    return apart.x * apart.x + apart.y * apart.y <= reach * reach;
}

bool crosses(Vec2 from, Vec2 to, const Shape& shape) {
    const Box box = shape.bounds();
    if (separation(Box::spanning(from, to), box) != Vec2{}) return false;

    // Within the segment's own box, only the segment's line can still keep the two apart.
    const Vec2 along = to - from;
    const Vec2 to_centre = box.centre() - from;
    return std::abs(along.x * to_centre.y - along.y * to_centre.x) <=
           (std::abs(along.x) * box.height() + std::abs(along.y) * box.width()) / 2;
}

void CollisionGrid::clear() {
    added_.clear();
    reach_ = 0;
}

void CollisionGrid::add(std::uint32_t id, const Shape& shape) {
    const Vec2 centre = shape.core.centre();
    if (added_.empty()) area_ = Box::around(centre, 0, 0);
    area_ = {std::min(area_.left, centre.x), std::min(area_.top, centre.y), std::max(area_.right, centre.x),
             std::max(area_.bottom, centre.y)};
    reach_ = std::max(reach_, std::max(shape.core.width(), shape.core.height()) / 2 + shape.radius);
    added_.push_back({shape, id});
}

void CollisionGrid::index() {
    side_ = 1 + whole(std::sqrt(added_.size()));
    cells_per_pixel_ = side_ / std::max({area_.width(), area_.height(), 1.0});

    // A counting sort: first each cell's end, which filling from the back then walks down to its start.
    cell_starts_.assign(side_ * side_ + 1, 0);
    for (const Entry& entry : added_) ++cell_starts_[cell_of(entry)];
    std::partial_sum(cell_starts_.begin(), cell_starts_.end(), cell_starts_.begin());
    by_cell_.resize(added_.size());
    for (const Entry& entry : added_) by_cell_[--cell_starts_[cell_of(entry)]] = entry;
}

void CollisionGrid::find_touching(const Shape& shape, std::vector<std::uint32_t>& ids) const {
    const auto first_found = std::ssize(ids);
    const Box near = shape.bounds().grown(reach_);
    const int first_column = column_of(near.left);
    const int last_column = column_of(near.right);
    std::size_t found = first_found;
    for (int row = row_of(near.top), last_row = row_of(near.bottom); row <= last_row; ++row) {
        const std::uint32_t begin = cell_starts_[row * side_ + first_column];
        const std::uint32_t end = cell_starts_[row * side_ + last_column + 1];
        // Each candidate is written down and kept only if it touches, which again spares a branch.
        ids.resize(found + end - begin);
        for (std::uint32_t i = begin; i < end; ++i) {
            ids[found] = by_cell_[i].id;
            found += touches(shape, by_cell_[i].shape);
        }
    }
    ids.resize(found);
    std::sort(ids.begin() + first_found, ids.end());
}

int CollisionGrid::column_of(double x) const { return nearest_cell((x - area_.left) * cells_per_pixel_, side_); }

int CollisionGrid::row_of(double y) const { return nearest_cell((y - area_.top) * cells_per_pixel_, side_); }

int CollisionGrid::cell_of(const Entry& entry) const {
    const Vec2 centre = entry.shape.core.centre();
    return row_of(centre.y) * side_ + column_of(centre.x);
}

}  // namespace td
