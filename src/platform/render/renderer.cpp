#include "platform/render/renderer.h"

#include "platform/render/shapes.h"

namespace td {
namespace {

Affine placement(DrawList::Point at, DrawList::Point scale, float angle) {
    const Vec2 right = angle == 0 ? Vec2{1, 0} : polar(1, angle);
    return {widen(at), right * scale.x, Vec2{-right.y, right.x} * scale.y};
}

/// The `part` of a picture, measured in design pixels, within the region that holds all of it.
Region part_of(const Region& whole, const PictureInfo& picture, const Box& part) {
    const Box& box = whole.box;
    const Affine to_texture = Affine::onto({picture.width, picture.height}, {box.left, box.top}, {box.right, box.top},
                                           {box.left, box.bottom});
    return {whole.texture, Box::spanning(to_texture({part.left, part.top}), to_texture({part.right, part.bottom}))};
}

SDL_Rect pixels_of(const Box& box, const Affine& screen_to_pixels) {
    const auto nearest = [&](double x, double y) {
        const Vec2 at = screen_to_pixels({std::clamp(x, 0.0, screen_width), std::clamp(y, 0.0, screen_height)});
        return SDL_Point{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
    };
    const SDL_Point from = nearest(box.left, box.top);
    const SDL_Point to = nearest(box.right, box.bottom);
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

/// Whether a quad lies wholly outside the clip, where it would show nothing and needn't have its page loaded.
bool outside(const Quad& corners, const SDL_Rect& clip) {
    const auto [leftmost, rightmost] = std::ranges::minmax(corners, {}, &Vec2::x);
    const auto [topmost, bottommost] = std::ranges::minmax(corners, {}, &Vec2::y);
    return rightmost.x <= clip.x || leftmost.x >= clip.x + clip.w || bottommost.y <= clip.y ||
           topmost.y >= clip.y + clip.h;
}

}  // namespace

Box letterbox(int width, int height) {
    const double scale = std::min(width / screen_width, height / screen_height);
    const Vec2 size{std::max(std::round(screen_width * scale), 1.0), std::max(std::round(screen_height * scale), 1.0)};
    const Vec2 corner{std::floor((width - size.x) / 2), std::floor((height - size.y) / 2)};
    return Box::spanning(corner, corner + size);
}

Renderer::Renderer(SDL_Renderer* sdl, Typefaces& typefaces, const std::filesystem::path& asset_folder)
    : sdl_(sdl), batch_(sdl), pictures_(sdl, asset_folder / "atlas"), text_(sdl, batch_, pictures_, typefaces) {}

void Renderer::draw(const DrawList& list) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl_, &width, &height);
    const Box area = letterbox(width, height);
    screen_to_pixels_ = Affine::onto({screen_width, screen_height}, {area.left, area.top}, {area.right, area.top},
                                     {area.left, area.bottom});
    pictures_.begin_frame();

    const bool has_bars = area.width() < width || area.height() < height;
    const Colour clear = has_bars ? colours::black : list.background;
    SDL_SetRenderDrawColor(sdl_, clear.red, clear.green, clear.blue, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(sdl_);
    clip_ = pixels_of(screen_box, screen_to_pixels_);
    SDL_RenderSetClipRect(sdl_, &clip_);
    if (has_bars) {
        SDL_SetRenderDrawColor(sdl_, list.background.red, list.background.green, list.background.blue,
                               SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(sdl_, &clip_);
    }
    draw_on_top(list);
}

void Renderer::draw_on_top(const DrawList& list) {
    for (const DrawList::Command& command : list.commands) {
        // SDL takes an empty clip for none at all.
        if (SDL_RectEmpty(&clip_) && !std::holds_alternative<DrawList::UseSpace>(command)) continue;
        std::visit([&](const auto& what) { add(list, what); }, command);
    }
    batch_.flush();
}

void Renderer::add(const DrawList&, const DrawList::Sprite& sprite) {
    if (sprite.picture == no_picture) return;
    const PictureInfo& picture = info(sprite.picture);
    const Affine place = to_pixels_ * placement(sprite.at, sprite.scale, sprite.angle);
    const Box box = Box::spanning(Vec2{} - picture.origin, Vec2{picture.width, picture.height} - picture.origin);
    const Quad corners = corners_of(box, place);
    if (magnification(place) == 0 || outside(corners, clip_)) return;
    batch_.picture(pictures_.find(sprite.picture, sprite.frame, magnification(place)), corners, sprite.paint,
                   sprite.blend);
}

void Renderer::add(const DrawList& list, const DrawList::Patch& patch) {
    Quad corners;
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = to_pixels_(widen(list.vertices[patch.first + i].at));
    if (outside(corners, clip_)) return;
    const Box part = widen(patch.part);
    const double scale = magnification(Affine::onto({part.width(), part.height()}, corners[0], corners[1], corners[3]));
    batch_.picture(part_of(pictures_.find(patch.picture, patch.frame, scale), info(patch.picture), part), corners,
                   list.vertices[patch.first].paint);
}

void Renderer::add(const DrawList&, const DrawList::RoundBox& box) { add_round_box(batch_, box, to_pixels_); }
void Renderer::add(const DrawList&, const DrawList::Line& line) { add_line(batch_, line, to_pixels_); }

void Renderer::add(const DrawList& list, const DrawList::Triangles& triangles) {
    batch_.begin_shape();
    for (const auto& [at, paint] : std::span(list.vertices).subspan(triangles.first, triangles.count)) {
        batch_.vertex(to_pixels_(widen(at)), paint);
    }
    for (int i = 0; i < static_cast<int>(triangles.count); i += 3) batch_.triangle(i, i + 1, i + 2);
}

void Renderer::add(const DrawList& list, const DrawList::Text& text) {
    text_.paint(text, std::string_view(list.characters).substr(text.first, text.length),
                to_pixels_ * placement(text.at, text.scale, text.angle));
}

void Renderer::add(const DrawList& list, const DrawList::UseSpace& use) {
    const DrawList::Space& space = list.spaces[use.index];
    to_pixels_ = screen_to_pixels_ * space.to_screen;
    clip_to(space.clip.value_or(screen_box));
}

void Renderer::clip_to(const Box& on_screen) {
    const SDL_Rect clip = pixels_of(on_screen, screen_to_pixels_);
    if (SDL_RectEquals(&clip, &clip_)) return;
    batch_.flush();
    clip_ = clip;
    SDL_RenderSetClipRect(sdl_, &clip_);
}

}  // namespace td
