#pragma once

#include <span>

#include "runtime/draw_list.h"

namespace td {

/// A factor for each axis; one number serves both. A negative one mirrors.
struct Scale {
    double x = 1;
    double y = 1;

    constexpr Scale() = default;
    constexpr Scale(double both) : x(both), y(both) {}
    constexpr Scale(double horizontal, double vertical) : x(horizontal), y(vertical) {}
};

struct SpriteStyle {
    int frame = 0;  ///< Wraps round the picture's frames.
    Scale scale = 1;
    double angle = 0;
    Colour tint = colours::white;
    double alpha = 1;
    Blend blend = Blend::normal;
};

struct TextStyle {
    Font font = Font::f_text;
    Align align = Align::centre;
    Anchor anchor = Anchor::middle;
    Scale scale = 1;
    double angle = 0;
    Colour colour = colours::white;
    double alpha = 1;
    double spacing = 0;  ///< From line to line, in font pixels; 0 takes the font's own.
    double wrap = 0;     ///< Lines are broken at this many font pixels; 0 never.
    double fit = 0;      ///< The text shrinks rather than be drawn wider than this; 0 never.
};

struct ShapeStyle {
    Colour colour = colours::white;
    double alpha = 1;
    double stroke = 0;  ///< The width of the outline; 0 fills the shape instead.
    double corner = 0;  ///< The radius of a rectangle's corners.
};

/// A point of a shape whose colour runs from corner to corner.
struct Corner {
    Vec2 at;
    Colour colour = colours::white;
    double alpha = 1;
};

/// The brush that draw handlers are handed. It has no current colour or font for one handler to leave behind for the
/// next: each call says all it needs. Positions are in the room unless a `Scope` says otherwise, and opacities are
/// clamped here, so fields may run past 0 and 1.
class Canvas {
public:
    /// Keeps a change of space or clipping in force for as long as it lives.
    class [[nodiscard]] Scope {
    public:
        Scope(Canvas& canvas, const DrawList::Space& space);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Canvas& canvas_;
        std::uint32_t outer_;
    };

    /// Starts `list` afresh, with the room seen through `room_to_screen`, and headed for `heading` if the view zooms.
    Canvas(DrawList& list, const Affine& room_to_screen, const std::optional<Affine>& heading = std::nullopt);

    /// Draws on the design screen, wherever the view is and however far it is zoomed.
    Scope on_screen();
    Scope transformed(const Affine& transform);
    Scope clipped(const Box& box);

    void sprite(Pic picture, Vec2 at, const SpriteStyle& style = {});
    /// The `part` of a picture (measured from its top left), with the part's top left at `at`. It is never turned.
    void sprite_part(Pic picture, const Box& part, Vec2 at, const SpriteStyle& style = {});
    /// The whole picture stretched onto four corners, clockwise from the top left. Scale and angle don't apply.
    void sprite_quad(Pic picture, const std::array<Vec2, 4>& corners, const SpriteStyle& style = {});

    void text(std::string_view text, Vec2 at, const TextStyle& style = {});
    /// Draws nothing, but says that a screen about to open will draw a frame of `picture` at `scale` times its size on
    /// the design screen, so that it can be got ready.
    /// One that will grow from `scale` to `grows_to` as it is drawn, frame by frame, has every copy it passes got
    /// ready.
    void expect(Pic picture, int frame, double scale, double grows_to = 0);
    /// Draws nothing, but says that a screen about to open will draw `text` in this style on the design screen, however
    /// faint, so that its letters can be got ready.
    void expect_text(std::string_view text, const TextStyle& style = {});
    /// Draws nothing, but says that what this frame's opaque screens hide will soon be seen, so that it can be got
    /// ready while they stand.
    void expect_unveiling() { list_.unveiling = true; }

    void rectangle(const Box& box, const ShapeStyle& style = {});
    void circle(Vec2 centre, double radius, const ShapeStyle& style = {});
    void line(Vec2 from, Vec2 to, double width, Colour colour = colours::white, double alpha = 1);
    void line(const Corner& from, const Corner& to, double width);
    /// Triangles that share the first corner.
    void fan(std::span<const Corner> corners);
    /// A triangle from every three corners in a row.
    void strip(std::span<const Corner> corners);

    /// For those who draw thousands of sprites and have done the checking themselves.
    void add(const DrawList::Sprite& sprite) { list_.commands.emplace_back(sprite); }

private:
    void use_space(std::uint32_t index);
    /// A text as `text` draws it, its characters added to the list's.
    DrawList::Text laid_out(std::string_view text, Vec2 at, const TextStyle& style);
    void patch(Pic picture, const Box& part, const std::array<Vec2, 4>& corners, const SpriteStyle& style);
    void triangles(std::span<const Corner> corners, bool share_first);

    DrawList& list_;
    std::uint32_t space_ = 0;
};

}  // namespace td
