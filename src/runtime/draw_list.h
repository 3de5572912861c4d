#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/colour.h"
#include "runtime/picture.h"
#include "runtime/text.h"

namespace td {

enum class Blend : std::uint8_t { normal, additive };
enum class Align : std::uint8_t { left, centre, right };
enum class Anchor : std::uint8_t { top, middle, bottom };

/// What one tick looks like: plain commands in painting order. The game writes it through a `Canvas`, and the
/// platform shows it, or nobody does. It keeps its memory from tick to tick.
struct DrawList {
    struct Point {
        float x, y;
        friend bool operator==(Point, Point) = default;
    };
    struct Rect {
        float left, top, right, bottom;
        friend bool operator==(const Rect&, const Rect&) = default;
    };
    struct Paint {
        Colour colour;
        std::uint8_t alpha;
        friend bool operator==(Paint, Paint) = default;
    };
    struct Vertex {
        Point at;
        Paint paint;
        friend bool operator==(const Vertex&, const Vertex&) = default;
    };

    /// A picture, scaled and turned about its origin. `frame` is one that the picture has.
    struct Sprite {
        Pic picture;
        std::uint8_t frame;
        Blend blend;
        Paint paint;
        Point at;
        Point scale;
        float angle;
        friend bool operator==(const Sprite&, const Sprite&) = default;
    };
    /// A part of a picture, stretched onto four corners: `vertices[first]` is the top left, the rest go clockwise.
    struct Patch {
        Pic picture;
        std::uint8_t frame;
        Rect part;
        std::uint32_t first;
    };
    /// A rectangle with rounded corners (a circle, at the extreme), filled, or outlined when `stroke` is above 0.
    struct RoundBox {
        Rect rect;
        float radius;
        float stroke;
        Paint paint;
        friend bool operator==(const RoundBox&, const RoundBox&) = default;
    };
    struct Line {
        Vertex from, to;
        float width;
        friend bool operator==(const Line&, const Line&) = default;
    };
    /// `count` entries of `vertices`, three to a triangle.
    struct Triangles {
        std::uint32_t first, count;
    };
    /// `length` bytes of `characters`. Lines are `spacing` font pixels apart, and the last is `line_height` tall.
    struct Text {
        std::uint32_t first, length;
        Font font;
        Align align;
        Anchor anchor;
        Paint paint;
        Point at;
        Point scale;
        float angle;
        float spacing;
    };
    /// Later commands lie in `spaces[index]`.
    struct UseSpace {
        std::uint32_t index;
    };

    struct Space {
        Affine to_screen;
        std::optional<Box> clip;  ///< On the design screen.
        /// What `to_screen` will be once a zoom under way comes to rest, so that a renderer can get ready the pictures
        /// it will show larger or smaller.
        std::optional<Affine> heading;
        friend bool operator==(const Space&, const Space&) = default;
    };

    using Command = std::variant<Sprite, Patch, RoundBox, Line, Triangles, Text, UseSpace>;

    /// A picture that a screen about to open will draw, `scale` times its size on the design screen. Nothing is drawn
    /// for it: a renderer may get it ready.
    struct Expected {
        Pic picture;
        std::uint8_t frame;
        float scale;
        float grows_to = 0;  ///< If it will grow from `scale` as it is drawn: to what scale.
    };

    Colour background = colours::black;
    std::vector<Command> commands;
    /// The commands before this one paint the scenery, which lies behind all that moves and changes little from tick
    /// to tick, so that a renderer may keep it as a picture.
    std::uint32_t backdrop_end = 0;
    std::vector<Vertex> vertices;
    std::vector<Space> spaces;
    std::string characters;
    std::vector<Expected> expected;
    /// Texts that a screen about to open will draw, placed on the design screen: nothing is drawn for them, but a
    /// renderer may get their letters ready.
    std::vector<Text> expected_texts;
    /// What the opaque screens of this list hide is about to come into view, as when a veil lifts: a renderer may get
    /// its pictures ready.
    bool unveiling = false;

    void clear() {
        expected.clear();
        expected_texts.clear();
        unveiling = false;
        commands.clear();
        backdrop_end = 0;
        vertices.clear();
        spaces.clear();
        characters.clear();
    }
};

}  // namespace td
