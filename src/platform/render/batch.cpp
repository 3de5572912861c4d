#include "platform/render/batch.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace td {
namespace {

SDL_FPoint narrow(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

double area_of(std::span<const Vec2> polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

/// Cuts a convex polygon down to the side of a line where `inside` holds; `crossing` finds where an edge meets it.
template <class Inside, class Crossing>
std::vector<Vec2> cut(const std::vector<Vec2>& polygon, Inside inside, Crossing crossing) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) kept.push_back(a);
        if (inside(a) != inside(b)) kept.push_back(crossing(a, b));
    }
    return kept;
}

/// The area of the part of a triangle that lies within a rectangle.
double area_within(const std::array<Vec2, 3>& triangle, const SDL_Rect& clip) {
    const Box box{double(clip.x), double(clip.y), double(clip.x + clip.w), double(clip.y + clip.h)};
    const auto inside_box = [&](Vec2 p) { return box.contains(p); };
    if (std::ranges::all_of(triangle, inside_box)) return area_of(triangle);

    std::vector<Vec2> polygon(triangle.begin(), triangle.end());
    const auto at_x = [](double x) {
        return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    const auto at_y = [](double y) {
        return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    polygon = cut(
        polygon, [&](Vec2 p) { return p.x >= box.left; }, at_x(box.left));
    polygon = cut(
        polygon, [&](Vec2 p) { return p.x <= box.right; }, at_x(box.right));
    polygon = cut(
        polygon, [&](Vec2 p) { return p.y >= box.top; }, at_y(box.top));
    polygon = cut(
        polygon, [&](Vec2 p) { return p.y <= box.bottom; }, at_y(box.bottom));
    return area_of(polygon);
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

void Batch::vertex(Vec2 at, Paint paint, Vec2 texel) {
    const auto [red, green, blue] = paint.colour;
    vertices_.push_back({narrow(at), {red, green, blue, paint.alpha}, narrow(texel)});
}

void Batch::triangle(int a, int b, int c) {
    const auto at = [&](int corner) {
        const SDL_FPoint p = vertices_[first_ + corner].position;
        return Vec2{p.x, p.y};
    };
    blended_area_ += area_within({at(a), at(b), at(c)}, clip_);
    indices_.insert(indices_.end(), {first_ + a, first_ + b, first_ + c});
}

void Batch::flush() {
    if (!indices_.empty()) device_.draw_triangles(texture_, blend_, vertices_, indices_);
    vertices_.clear();
    indices_.clear();
}

}  // namespace td
