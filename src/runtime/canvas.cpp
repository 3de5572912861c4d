/*
 * Records draw calls as a flat list of commands for the renderer to go through later. Patches,
 * triangles and texts hold only where their vertices or characters begin in the list's shared
 * stores, so those stores just grow until the next canvas clears them. Positions and clipping
 * follow the latest UseSpace command, which makes order matter: a Scope adds a space and selects
 * it, and its end selects the outer one again. The drawing methods drop what can't be seen before
 * recording it, while `add` leaves that check to its caller.
 */
#include "runtime/canvas.h"

#include <algorithm>

namespace td {
namespace {

float narrow(double value) { return static_cast<float>(value); }
DrawList::Point point(Vec2 v) { return {narrow(v.x), narrow(v.y)}; }
DrawList::Rect rect(const Box& box) {
    return {narrow(box.left), narrow(box.top), narrow(box.right), narrow(box.bottom)};
}
std::uint32_t size_of(const auto& container) { return static_cast<std::uint32_t>(container.size()); }

// Rounds to the nearest step: an alpha of 0.5 becomes 128, and one below about 0.002 becomes 0,
// which counts as invisible.
DrawList::Paint paint(Colour colour, double alpha) {
    return {colour, static_cast<std::uint8_t>(whole(clamp01(alpha) * 255 + 0.5))};
}

/// Drawn, it would change no pixel: its opacity rounds to nothing.
bool invisible(DrawList::Paint paint) { return paint.alpha == 0; }

DrawList::Vertex vertex(const Corner& corner) { return {point(corner.at), paint(corner.colour, corner.alpha)}; }

// The remainder keeps the sign of `frame`, hence the second one: with 4 frames, -1 stays -1, is
// raised to 3 and ends as 3. A picture needs at least one frame, or this divides by zero.
std::uint8_t wrap_frame(Pic picture, int frame) {
    const int frames = info(picture).frames;
    return static_cast<std::uint8_t>((frame % frames + frames) % frames);
}

}  // namespace

Canvas::Scope::Scope(Canvas& canvas, const DrawList::Space& space) : canvas_(canvas), outer_(canvas.space_) {
    canvas_.list_.spaces.push_back(space);
    canvas_.use_space(size_of(canvas_.list_.spaces) - 1);
}

// The space itself stays in the list, since commands already recorded refer to it by index. Scopes
// must end in the reverse order of their making, as nested locals do.
Canvas::Scope::~Scope() { canvas_.use_space(outer_); }

Canvas::Canvas(DrawList& list, const Affine& room_to_screen, const std::optional<Affine>& heading) : list_(list) {
    list_.clear();
    list_.spaces.push_back({room_to_screen, std::nullopt, heading});
    use_space(0);
}

void Canvas::use_space(std::uint32_t index) {
    space_ = index;
    list_.commands.emplace_back(DrawList::UseSpace{index});
}

// The clip is kept in screen coordinates, so it carries over as it is although the transform is
// reset.
Canvas::Scope Canvas::on_screen() { return {*this, {Affine{}, list_.spaces[space_].clip, std::nullopt}}; }

Canvas::Scope Canvas::transformed(const Affine& transform) {
    // This refers into the list that the new Scope appends to, so everything needed from it is
    // read before the Scope is made.
    const DrawList::Space& outer = list_.spaces[space_];
    const auto heading = outer.heading ? std::optional(*outer.heading * transform) : std::nullopt;
    return {*this, {outer.to_screen * transform, outer.clip, heading}};
}

Canvas::Scope Canvas::clipped(const Box& box) {
    const DrawList::Space& outer = list_.spaces[space_];
    const Affine& to_screen = outer.to_screen;
    // The new clip replaces the outer one rather than being cut to it.
    return {
        *this,
        {to_screen, Box::spanning(to_screen({box.left, box.top}), to_screen({box.right, box.bottom})), outer.heading}};
}

void Canvas::sprite(Pic picture, Vec2 at, const SpriteStyle& style) {
    const DrawList::Paint shown = paint(style.tint, style.alpha);
    if (picture == no_picture || invisible(shown) || style.scale.x * style.scale.y == 0) return;
    add({picture, wrap_frame(picture, style.frame), style.blend, shown, point(at),
         point({style.scale.x, style.scale.y}), narrow(style.angle)});
}

void Canvas::sprite_part(Pic picture, const Box& part, Vec2 at, const SpriteStyle& style) {
    const PictureInfo& size = info(picture);
    // Cropping moves no pixel, because `place` still measures from the uncropped part: with
    // part.left at -10, a scale of 2 and at.x of 100, the picture's left edge lands at 120.
    const Box shown{std::max(part.left, 0.0), std::max(part.top, 0.0), std::min(part.right, size.width),
                    std::min(part.bottom, size.height)};
    if (shown.width() <= 0 || shown.height() <= 0) return;

    const auto place = [&](double x, double y) {
        return at + Vec2{(x - part.left) * style.scale.x, (y - part.top) * style.scale.y};
    };
    patch(picture, shown,
          {place(shown.left, shown.top), place(shown.right, shown.top), place(shown.right, shown.bottom),
           place(shown.left, shown.bottom)},
          style);
}

void Canvas::sprite_quad(Pic picture, const std::array<Vec2, 4>& corners, const SpriteStyle& style) {
    patch(picture, {0, 0, info(picture).width, info(picture).height}, corners, style);
}

void Canvas::patch(Pic picture, const Box& part, const std::array<Vec2, 4>& corners, const SpriteStyle& style) {
    if (picture == no_picture || invisible(paint(style.tint, style.alpha))) return;
    // The vertex count is taken before the corners are added, so it is the index of the first of
    // the four.
    list_.commands.emplace_back(
        DrawList::Patch{picture, wrap_frame(picture, style.frame), rect(part), size_of(list_.vertices)});
    for (const Vec2 at : corners) list_.vertices.push_back(vertex({at, style.tint, style.alpha}));
}

void Canvas::expect(Pic picture, int frame, double scale, double grows_to) {
    if (picture != no_picture) {
        list_.expected.push_back({picture, wrap_frame(picture, frame), narrow(scale), narrow(grows_to)});
    }
}

void Canvas::text(std::string_view text, Vec2 at, const TextStyle& style) {
    // Text of no size stays in the list, which is what tells a test that it is shown; the renderer passes over it.
    if (text.empty() || invisible(paint(style.colour, style.alpha))) return;
    list_.commands.emplace_back(laid_out(text, at, style));
}

void Canvas::expect_text(std::string_view text, const TextStyle& style) {
    if (!text.empty()) list_.expected_texts.push_back(laid_out(text, {}, style));
}

DrawList::Text Canvas::laid_out(std::string_view text, Vec2 at, const TextStyle& style) {
    const std::uint32_t first = size_of(list_.characters);
    if (style.wrap > 0) {
        list_.characters += wrap_text(style.font, text, style.wrap);
    } else {
        list_.characters += text;
    }
    // Valid only until the characters next grow, so it is used for measuring here and the command
    // stores an offset and a length instead.
    const std::string_view shown = std::string_view(list_.characters).substr(first);

    Vec2 scale{style.scale.x, style.scale.y};
    // Measured after wrapping and scaling. Both axes shrink alike: a text 400 wide with a fit of
    // 300 is scaled by 0.75.
    if (style.fit > 0) {
        const double width = text_width(style.font, shown) * std::abs(scale.x);
        if (width > style.fit) scale = scale * (style.fit / width);
    }
    const double spacing = style.spacing > 0 ? style.spacing : font_size(style.font).line_height;
    return {
        first,     size_of(shown), style.font,          style.align,    style.anchor, paint(style.colour, style.alpha),
        point(at), point(scale),   narrow(style.angle), narrow(spacing)};
}

void Canvas::rectangle(const Box& box, const ShapeStyle& style) {
    const Box upright = Box::spanning({box.left, box.top}, {box.right, box.bottom});
    // A box without area still shows when it has an outline, so only a filled one counts as empty.
    const bool empty = style.stroke <= 0 && upright.width() * upright.height() == 0;
    const DrawList::Paint shown = paint(style.colour, style.alpha);
    if (invisible(shown) || empty) return;
    // A corner can't exceed half the shorter side: 12 on a box of 40 by 10 becomes 5.
    const double radius = std::min({style.corner, upright.width() / 2, upright.height() / 2});
    list_.commands.emplace_back(DrawList::RoundBox{rect(upright), narrow(radius), narrow(style.stroke), shown});
}

void Canvas::circle(Vec2 centre, double radius, const ShapeStyle& style) {
    // A square whose corners are rounded by half its side is a circle.
    rectangle(Box::around(centre, radius, radius), {style.colour, style.alpha, style.stroke, std::abs(radius)});
}

void Canvas::line(Vec2 from, Vec2 to, double width, Colour colour, double alpha) {
    line(Corner{from, colour, alpha}, Corner{to, colour, alpha}, width);
}

void Canvas::line(const Corner& from, const Corner& to, double width) {
    // One visible end is enough, so a line may fade out to nothing.
    if ((invisible(paint(from.colour, from.alpha)) && invisible(paint(to.colour, to.alpha))) || width == 0) return;
    list_.commands.emplace_back(DrawList::Line{vertex(from), vertex(to), narrow(width)});
}

void Canvas::fan(std::span<const Corner> corners) { triangles(corners, true); }
void Canvas::strip(std::span<const Corner> corners) { triangles(corners, false); }

void Canvas::triangles(std::span<const Corner> corners, bool share_first) {
    const auto unseen = [](const Corner& corner) { return invisible(paint(corner.colour, corner.alpha)); };
    if (corners.size() < 3 || std::ranges::all_of(corners, unseen)) return;
    const std::uint32_t first = size_of(list_.vertices);
    // Each corner from the third on completes a triangle, so 5 corners give 9 vertices. The last
    // triangle is 0, 3, 4 in a fan and 2, 3, 4 in a strip.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const std::size_t k : {share_first ? 0 : i - 2, i - 1, i}) list_.vertices.push_back(vertex(corners[k]));
    }
    list_.commands.emplace_back(DrawList::Triangles{first, size_of(list_.vertices) - first});
}

}  // namespace td
