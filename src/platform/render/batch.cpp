#include "platform/render/batch.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace td {
namespace {

/// A triangle cut by the four sides of a rectangle has at most seven corners.
using Polygon = std::array<Vec2, 8>;

double area_of(const Polygon& polygon, std::size_t corners) {
    double twice = 0;
    for (std::size_t i = 0, j = corners - 1; i < corners; j = i++) {
        twice += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
    }
    return std::abs(twice) / 2;
}

/// Cuts a convex polygon down to the side of a line where `inside` holds; `crossing` finds where an edge meets it.
template <class Inside, class Crossing>
std::size_t cut(const Polygon& polygon, std::size_t corners, Polygon& kept, Inside inside, Crossing crossing) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < corners; ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % corners];
        // A cut adds a corner at most, unless rounding has bent a sliver: then the area is only a little off.
        if (inside(a) && count < kept.size()) kept[count++] = a;
        if (inside(a) != inside(b) && count < kept.size()) kept[count++] = crossing(a, b);
    }
    return count;
}

/// The area of the part of a triangle that lies within a box, of one that reaches beyond it.
double area_within(const std::array<Vec2, 3>& triangle, const Box& box) {
    const auto at_x = [](double x) {
        return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    const auto at_y = [](double y) {
        return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    Polygon polygon{triangle[0], triangle[1], triangle[2]}, kept{};
    std::size_t corners = 3;
    corners = cut(
        polygon, corners, kept, [&](Vec2 p) { return p.x >= box.left; }, at_x(box.left));
    corners = cut(
        kept, corners, polygon, [&](Vec2 p) { return p.x <= box.right; }, at_x(box.right));
    corners = cut(
        polygon, corners, kept, [&](Vec2 p) { return p.y >= box.top; }, at_y(box.top));
    corners = cut(
        kept, corners, polygon, [&](Vec2 p) { return p.y <= box.bottom; }, at_y(box.bottom));
    return corners < 3 ? 0 : area_of(polygon, corners);
}

/// The summed area of the triangles within a clip. A frame hands over tens of thousands of them, and most batches lie
/// wholly within it, so that each of their triangles takes one cross product and no more.
double area_within(std::span<const SDL_Vertex> vertices, std::span<const int> indices, const SDL_Rect& clip) {
    const Box box{double(clip.x), double(clip.y), double(clip.x + clip.w), double(clip.y + clip.h)};
    const auto inside = [&](Vec2 p) { return box.contains(p); };
    const auto corners = [&](std::size_t first) {
        const auto at = [&](int index) {
            const SDL_FPoint p = vertices[index].position;
            return Vec2{p.x, p.y};
        };
        return std::array{at(indices[first]), at(indices[first + 1]), at(indices[first + 2])};
    };
    const auto own_area = [](const std::array<Vec2, 3>& triangle) {
        const Vec2 ab = triangle[1] - triangle[0], ac = triangle[2] - triangle[0];
        return std::abs(ab.x * ac.y - ac.x * ab.y) / 2;
    };
    double area = 0;
    if (std::ranges::all_of(vertices, [&](const SDL_Vertex& v) { return inside({v.position.x, v.position.y}); })) {
        for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) area += own_area(corners(i));
        return area;
    }
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
        const std::array triangle = corners(i);
        area += std::ranges::all_of(triangle, inside) ? own_area(triangle) : area_within(triangle, box);
    }
    return area;
}

}  // namespace

void Batch::picture(const Region& region, const Quad& corners, Paint paint, Blend blend) {
    if (region.texture == nullptr) return;  // Its page is damaged.
    begin(region.texture, blend);
    vertex(corners[0], paint, {region.box.left, region.box.top});
    vertex(corners[1], paint, {region.box.right, region.box.top});
    vertex(corners[2], paint, {region.box.right, region.box.bottom});
    vertex(corners[3], paint, {region.box.left, region.box.bottom});
    quad(0, 1, 2, 3);
}

void Batch::begin_shape() { begin(nullptr, Blend::normal); }

void Batch::begin(const Texture* texture, Blend blend) {
    if (texture != texture_ || blend != blend_) flush();
    texture_ = texture;
    blend_ = blend;
    first_ = static_cast<int>(vertices_.size());
}

void Batch::flush() {
    if (!indices_.empty()) {
        blended_area_ += area_within(vertices_, indices_, clip_);
        device_.draw_triangles(texture_, blend_, vertices_, indices_);
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace td
