#pragma once

#include "runtime/numbers.h"

// y grows downward. Angles are degrees, counter-clockwise on screen, with 0 pointing right.

namespace td {

struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, double factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

constexpr double radians(double degrees) { return degrees * (pi / 180); }
inline double length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline double distance(Vec2 a, Vec2 b) { return length(b - a); }

/// The offset that leads `reach` pixels along `direction`.
inline Vec2 polar(double reach, double direction) {
    return {reach * std::cos(radians(direction)), -reach * std::sin(radians(direction))};
}

/// The same angle, from 0 up to 360.
inline double wrap_degrees(double angle) { return angle - 360 * std::floor(angle / 360); }

inline double direction_of(Vec2 v) { return wrap_degrees(std::atan2(-v.y, v.x) * (180 / pi)); }
inline double direction_to(Vec2 from, Vec2 to) { return direction_of(to - from); }

/// The shortest turn, from -180 up to 180, that leads from one direction to another.
inline double turn_between(double from, double to) { return wrap_degrees(to - from + 180) - 180; }

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Box around(Vec2 centre, double half_width, double half_height) {
        return {centre.x - half_width, centre.y - half_height, centre.x + half_width, centre.y + half_height};
    }
    static constexpr Box spanning(Vec2 a, Vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr Box grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    friend constexpr Box operator+(const Box& box, Vec2 by) {
        return {box.left + by.x, box.top + by.y, box.right + by.x, box.bottom + by.y};
    }
    /// Edges count as inside.
    constexpr bool contains(Vec2 p) const { return within(p.x, left, right) && within(p.y, top, bottom); }
    friend constexpr bool operator==(const Box&, const Box&) = default;
};

/// Maps (x, y) to `origin + x_axis * x + y_axis * y`.
struct Affine {
    Vec2 origin;
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};

    /// Lays a sheet of the given size onto the parallelogram with these three corners.
    static constexpr Affine onto(Vec2 size, Vec2 top_left, Vec2 top_right, Vec2 bottom_left) {
        return {top_left, (top_right - top_left) * (1 / size.x), (bottom_left - top_left) * (1 / size.y)};
    }

    constexpr Vec2 operator()(Vec2 p) const { return origin + offset(p); }
    constexpr Vec2 offset(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
    friend constexpr bool operator==(const Affine&, const Affine&) = default;
    /// Applies `inner` first, then `outer`.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer(inner.origin), outer.offset(inner.x_axis), outer.offset(inner.y_axis)};
    }
};

/// Every screen is laid out on this many units, whatever the window's size. Rooms are as large.
inline constexpr double screen_width = 720;
inline constexpr double screen_height = 1280;
inline constexpr Box screen_box{0, 0, screen_width, screen_height};
inline constexpr Vec2 screen_centre = screen_box.centre();

}  // namespace td
