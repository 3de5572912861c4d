#pragma once

#include <optional>

#include "runtime/instance.h"

namespace td {

/// The part of the room that fills the window. It moves for shakes and shrinks to zoom in.
struct View {
    double left = 0;
    double top = 0;
    double width = screen_width;
    double height = screen_height;
    Handle<Instance> follows;  ///< Kept in the middle, as far as the room's edges allow.
    /// Where a zoom under way will come to rest, as near as it can be told, so that the pictures it will show larger
    /// can be got ready: said again each tick while it moves, and forgotten as the next begins. Nothing that the game
    /// decides reads it.
    std::optional<Box> heading;

    /// Room pixels to a design unit: 1 unzoomed, less when zoomed in.
    double scale() const { return width / screen_width; }
    Box box() const { return {left, top, left + width, top + height}; }

    Vec2 to_room(Vec2 on_screen) const {
        return {left + on_screen.x * width / screen_width, top + on_screen.y * height / screen_height};
    }
    Affine to_screen() const { return to_screen(box()); }
    std::optional<Affine> heading_to_screen() const {
        return heading ? std::optional(to_screen(*heading)) : std::nullopt;
    }

private:
    static Affine to_screen(const Box& shown) {
        const Vec2 zoom{screen_width / shown.width(), screen_height / shown.height()};
        return {{-shown.left * zoom.x, -shown.top * zoom.y}, {zoom.x, 0}, {0, zoom.y}};
    }
};

}  // namespace td
