#pragma once

#include "runtime/instance.h"

namespace td {

/// The part of the room that fills the window. It moves for shakes and shrinks to zoom in.
struct View {
    double left = 0;
    double top = 0;
    double width = screen_width;
    double height = screen_height;
    Handle<Instance> follows;  ///< Kept in the middle, as far as the room's edges allow.

    /// Room pixels to a design unit: 1 unzoomed, less when zoomed in.
    double scale() const { return width / screen_width; }
    Box box() const { return {left, top, left + width, top + height}; }

    Vec2 to_room(Vec2 on_screen) const {
        return {left + on_screen.x * width / screen_width, top + on_screen.y * height / screen_height};
    }
    Affine to_screen() const {
        const Vec2 zoom{screen_width / width, screen_height / height};
        return {{-left * zoom.x, -top * zoom.y}, {zoom.x, 0}, {0, zoom.y}};
    }
};

}  // namespace td
