#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/device.h"
#include "runtime/draw_list.h"

namespace td {

using Paint = DrawList::Paint;
using Quad = std::array<Vec2, 4>;  ///< Clockwise from the top left.

constexpr Vec2 widen(DrawList::Point point) { return {point.x, point.y}; }
constexpr Box widen(const DrawList::Rect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

constexpr Quad corners_of(const Box& box, const Affine& transform) {
    return {transform({box.left, box.top}), transform({box.right, box.top}), transform({box.right, box.bottom}),
            transform({box.left, box.bottom})};
}

/// How many times as large a transform makes things, along the axis it stretches most.
inline double magnification(const Affine& transform) {
    return std::max(length(transform.x_axis), length(transform.y_axis));
}

/// A rectangle of a texture, in shares of its size.
struct Region {
    const Texture* texture = nullptr;
    Box box;
};

/// Gathers triangles, in pixels, and hands them to the device in one call for as long as texture and blending stay the
/// same.
class Batch {
public:
    explicit Batch(Device& device) : device_(device) {}

    void picture(const Region& region, const Quad& corners, Paint paint, Blend blend = Blend::normal);

    /// Starts an untextured shape. Its triangles number its vertices from 0.
    void begin_shape();
    // Defined here, so that the loops that make shapes take them in: the shop's felt makes tens of thousands a frame.
    void vertex(Vec2 at, Paint paint, Vec2 texel = {}) {
        const auto [red, green, blue] = paint.colour;
        vertices_.push_back({narrow(at), {red, green, blue, paint.alpha}, narrow(texel)});
    }
    void triangle(int a, int b, int c) {
        indices_.push_back(first_ + a);
        indices_.push_back(first_ + b);
        indices_.push_back(first_ + c);
    }
    void quad(int a, int b, int c, int d) { triangle(a, b, c), triangle(a, c, d); }
    /// Triangles of the shape, three corners to each.
    void triangles(std::span<const int> corners) {
        const std::size_t end = indices_.size();
        indices_.resize(end + corners.size());
        std::ranges::transform(corners, indices_.begin() + static_cast<std::ptrdiff_t>(end),
                               [&](int corner) { return first_ + corner; });
    }

    /// Must come before any change to the clipping, or to a texture that is in use.
    void flush();

    /// Where the triangles that follow will show, for counting their area. Those before are handed over first.
    void clip_to(const SDL_Rect& clip) {
        flush();
        clip_ = clip;
    }
    /// The summed area of the triangles handed to the device since the last call, within the clip, in pixels: what the
    /// rasteriser blended.
    double take_blended_area() { return std::exchange(blended_area_, 0.0); }

private:
    static SDL_FPoint narrow(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
    void begin(const Texture* texture, Blend blend);

    Device& device_;
    const Texture* texture_ = nullptr;
    Blend blend_ = Blend::normal;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int first_ = 0;
    SDL_Rect clip_{};
    double blended_area_ = 0;
};

}  // namespace td
