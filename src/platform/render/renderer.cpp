#include "platform/render/renderer.h"

#include "assets/pictures.h"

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

Quad corners_of(const DrawList& list, const DrawList::Patch& patch, const Affine& to_pixels) {
    Quad corners;
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = to_pixels(widen(list.vertices[patch.first + i].at));
    return corners;
}

/// How many times as large as its part of the picture a patch is shown.
double magnification(const Box& part, const Quad& corners) {
    return magnification(Affine::onto({part.width(), part.height()}, corners[0], corners[1], corners[3]));
}

/// Where a sprite's picture lies, from its own pixels to those of the target.
Affine placement_of(const DrawList::Sprite& sprite, const Affine& to_pixels) {
    return to_pixels * placement(sprite.at, sprite.scale, sprite.angle);
}

/// A sprite's picture, around its origin.
Box outline_of(const DrawList::Sprite& sprite) {
    const PictureInfo& picture = info(sprite.picture);
    return Box::spanning(Vec2{} - picture.origin, Vec2{picture.width, picture.height} - picture.origin);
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

/// Whether a quad lies wholly outside the clip, both on the target that is drawn on, where it would show nothing and
/// needn't have its page loaded.
bool outside(const Quad& corners, const SDL_Rect& clip) {
    const auto [leftmost, rightmost] = std::ranges::minmax(corners, {}, &Vec2::x);
    const auto [topmost, bottommost] = std::ranges::minmax(corners, {}, &Vec2::y);
    return rightmost.x <= clip.x || leftmost.x >= clip.x + clip.w || bottommost.y <= clip.y ||
           topmost.y >= clip.y + clip.h;
}

/// A share of the way from one view to another, each a placement onto the same output: the part of the space that is
/// shown moves and shrinks evenly, as a zoom does. Placements that turn are mixed as they stand.
Affine between(const Affine& from, const Affine& to, double share) {
    const auto mix = [&](auto a, auto b) { return a + (b - a) * share; };
    const bool upright = from.x_axis.y == 0 && from.y_axis.x == 0 && to.x_axis.y == 0 && to.y_axis.x == 0;
    if (!upright || from.x_axis.x == 0 || from.y_axis.y == 0 || to.x_axis.x == 0 || to.y_axis.y == 0) {
        return {mix(from.origin, to.origin), mix(from.x_axis, to.x_axis), mix(from.y_axis, to.y_axis)};
    }
    // What of the space lies at the output's corner (0, 0) and how many pixels a unit of it takes, on each axis.
    const auto view_of = [](const Affine& place) {
        return std::pair(Vec2{-place.origin.x / place.x_axis.x, -place.origin.y / place.y_axis.y},
                         Vec2{1 / place.x_axis.x, 1 / place.y_axis.y});
    };
    const auto [corner_from, unit_from] = view_of(from);
    const auto [corner_to, unit_to] = view_of(to);
    const Vec2 corner = mix(corner_from, corner_to);
    const Vec2 unit = mix(unit_from, unit_to);
    return {{-corner.x / unit.x, -corner.y / unit.y}, {1 / unit.x, 0}, {0, 1 / unit.y}};
}

bool holds(const Box& outer, const Box& inner) {
    return outer.contains({inner.left, inner.top}) && outer.contains({inner.right, inner.bottom});
}

/// Whether a command paints every pixel of the design screen opaque, drawn in `space`.
bool covers_the_screen(const DrawList::Command& command, const DrawList::Space& space) {
    const auto* box = std::get_if<DrawList::RoundBox>(&command);
    if (box == nullptr || box->paint.alpha != SDL_ALPHA_OPAQUE || box->radius > 0 || box->stroke > 0) return false;
    const Affine& to_screen = space.to_screen;
    if (to_screen.x_axis.y != 0 || to_screen.y_axis.x != 0) return false;
    const Box rect = widen(box->rect);
    const Box shown = Box::spanning(to_screen({rect.left, rect.top}), to_screen({rect.right, rect.bottom}));
    return holds(shown, screen_box) && holds(space.clip.value_or(screen_box), screen_box);
}

/// The last command past the scenery that hides all before it, or 0 if there is none.
std::size_t last_cover(const DrawList& list) {
    std::size_t cover = 0;
    const DrawList::Space* space = nullptr;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawList::Command& command = list.commands[i];
        if (const auto* use = std::get_if<DrawList::UseSpace>(&command)) space = &list.spaces[use->index];
        if (i >= list.backdrop_end && space != nullptr && covers_the_screen(command, *space)) cover = i;
    }
    return cover;
}

}  // namespace

Box letterbox(int width, int height) {
    const double scale = std::min(width / screen_width, height / screen_height);
    const Vec2 size{std::max(std::round(screen_width * scale), 1.0), std::max(std::round(screen_height * scale), 1.0)};
    const Vec2 corner{std::floor((width - size.x) / 2), std::floor((height - size.y) / 2)};
    return Box::spanning(corner, corner + size);
}

Renderer::Renderer(Device& device, Typefaces& typefaces, const std::filesystem::path& asset_folder)
    : device_(device),
      batch_(device),
      shapes_(batch_),
      pictures_(device, asset_folder / "atlas"),
      text_(device, batch_, pictures_, typefaces, asset_folder),
      backdrop_(device) {}

void Renderer::draw(const DrawList& list) {
    output_ = device_.output_size();
    const Box area = letterbox(output_.x, output_.y);
    screen_to_output_ = Affine::onto({screen_width, screen_height}, {area.left, area.top}, {area.right, area.top},
                                     {area.left, area.bottom});
    screen_to_pixels_ = screen_to_output_;
    pictures_.begin_frame();
    text_.take_glyphs_made_ahead();
    expect_what_is_coming(list);
    const bool coming = list.unveiling || std::ranges::any_of(list.spaces, [](const DrawList::Space& space) {
                            return space.heading.has_value();
                        });
    if (coming) {
        look_ahead(list);
    } else {
        pictures_.before_first_load([this, &list] { look_ahead(list); });
    }
    // Only while this list is drawn.
    const auto done = std::unique_ptr<PictureAtlas, void (*)(PictureAtlas*)>(
        &pictures_, [](PictureAtlas* pictures) { pictures->before_first_load({}); });

    // What an opaque screen hides is not drawn at all, the scenery included.
    if (const std::size_t cover = last_cover(list); cover > 0) {
        backdrop_.forget();
        clear(list);
        return draw_from(list, cover);
    }
    const long copies_changed = pictures_.copies_changed();
    const auto bounds = scenery_bounds(list);
    // A picture that has come to rest takes its sharp copy, and the kept scenery shows the one it had.
    if (pictures_.copies_changed() != copies_changed) backdrop_.forget();
    const auto repaint = bounds ? backdrop_.changes(list, *bounds, output_) : std::nullopt;
    if (!bounds) backdrop_.forget();
    if (!repaint) {
        clear(list);
        return draw_on_top(list);
    }
    device_.draw_on(backdrop_.texture());
    for (const SDL_Rect& changed : *repaint) paint_scenery(list, *bounds, changed);
    device_.draw_on(nullptr);
    show_kept_scenery(list);
}

void Renderer::expect_what_is_coming(const DrawList& list) {
    const double output_scale = magnification(screen_to_output_);
    for (const DrawList::Expected& expected : list.expected) {
        const double scale = expected.scale * output_scale;
        if (expected.grows_to > expected.scale) {
            pictures_.expect(expected.picture, expected.frame, scale, expected.grows_to * output_scale);
        } else {
            pictures_.expect(expected.picture, expected.frame, scale);
        }
    }
    for (const DrawList::Text& text : list.expected_texts) {
        const std::string_view characters = std::string_view(list.characters).substr(text.first, text.length);
        text_.expect(text, characters, screen_to_output_ * placement(text.at, text.scale, text.angle));
    }
}

// Once a frame lacks a page, every page that it will draw from is asked for, so that those not loaded are read side by
// side rather than one after another; and in every frame of a zoom, or while a veil is about to lift, so are the pages
// that they will draw from, while the game plays on.
void Renderer::look_ahead(const DrawList& list) {
    // What a picture will look like at stages of a zoom: a view closing in passes over pictures that it will leave.
    constexpr std::array stages{0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1.0};
    // The view may still move a little as it comes to rest.
    const SDL_Rect rest{-output_.x / 4, -output_.y / 4, output_.x * 3 / 2, output_.y * 3 / 2};
    Affine to_pixels;
    std::optional<Affine> heading;
    SDL_Rect clip{};
    // The scenery keeps the pages of all its pictures, in sight or not.
    bool scenery = true;
    // Hidden by an opaque screen, and not drawn in this frame.
    bool hidden = false;
    const auto look_at = [&](Pic picture, int frame, const auto& shown_through) {
        const auto [corners, scale] = shown_through(to_pixels);
        if (scenery || !outside(corners, clip)) pictures_.expect(picture, frame, scale, !hidden);
        if (!heading) return;
        double largest = 0;
        for (const double stage : stages) {
            const auto [corners_then, scale_then] = shown_through(between(to_pixels, *heading, stage));
            if (!outside(corners_then, rest)) largest = std::max(largest, scale_then);
        }
        if (largest > 0) pictures_.expect(picture, frame, scale, largest);
    };
    // What an opaque screen hides is not drawn, and neither is what it will hide, unless it is about to be seen.
    const std::size_t cover = last_cover(list);
    const std::size_t first = list.unveiling ? 0 : cover;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawList::Command& command = list.commands[i];
        scenery = i < list.backdrop_end;
        hidden = i < cover;
        if (const auto* use = std::get_if<DrawList::UseSpace>(&command)) {
            const DrawList::Space& space = list.spaces[use->index];
            to_pixels = screen_to_output_ * space.to_screen;
            heading = space.heading ? std::optional(screen_to_output_ * *space.heading) : std::nullopt;
            clip = pixels_of(space.clip.value_or(screen_box), screen_to_output_);
        } else if (i < first) {
            continue;
        } else if (const auto* sprite = std::get_if<DrawList::Sprite>(&command)) {
            if (sprite->picture == no_picture) continue;
            look_at(sprite->picture, sprite->frame, [&](const Affine& through) {
                const Affine place = placement_of(*sprite, through);
                return std::pair(corners_of(outline_of(*sprite), place), magnification(place));
            });
        } else if (const auto* patch = std::get_if<DrawList::Patch>(&command)) {
            look_at(patch->picture, patch->frame, [&](const Affine& through) {
                const Quad corners = corners_of(list, *patch, through);
                return std::pair(corners, magnification(widen(patch->part), corners));
            });
        } else if (const auto* text = std::get_if<DrawList::Text>(&command); text && text->font == Font::Shadow_Font) {
            // Its figures are pictures, each about the size of a cell around the text's place.
            const Box cell = Box::around({}, info(Pic::shadow_font).width / 2.0, info(Pic::shadow_font).height / 2.0);
            for (std::string_view characters = std::string_view(list.characters).substr(text->first, text->length);
                 !characters.empty();) {
                const auto frame = Typefaces::painted_frame(text->font, take_character(characters));
                if (!frame) continue;
                look_at(Pic::shadow_font, *frame, [&](const Affine& through) {
                    const Affine place = through * placement(text->at, text->scale, text->angle);
                    return std::pair(corners_of(cell, place), magnification(place));
                });
            }
        }
    }
}

void Renderer::draw_on_top(const DrawList& list) { draw_commands(list, 0, list.commands.size()); }

SDL_Rect Renderer::on_target(const SDL_Rect& rect) const {
    return flipped_ ? SDL_Rect{rect.x, output_.y - rect.y - rect.h, rect.w, rect.h} : rect;
}

void Renderer::clear(const DrawList& list) {
    const SDL_Rect whole{0, 0, output_.x, output_.y};
    const SDL_Rect screen = pixels_of(screen_box, screen_to_output_);
    const bool has_bars = !SDL_RectEquals(&screen, &whole);
    const Colour clear = has_bars ? colours::black : list.background;
    if (limit_) {
        // Clearing takes no notice of the clip.
        const SDL_Rect area = on_target(*limit_);
        device_.clip_to(&area);
        device_.fill(area, clear);
    } else {
        device_.clear(clear);
    }
    clip_ = {};
    clip_to(screen_box);
    if (has_bars && !SDL_RectEmpty(&clip_)) {
        device_.fill(on_target(clip_), list.background);
    }
}

void Renderer::draw_commands(const DrawList& list, std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) {
        const DrawList::Command& command = list.commands[i];
        // SDL takes an empty clip for none at all.
        if (SDL_RectEmpty(&clip_) && !std::holds_alternative<DrawList::UseSpace>(command)) continue;
        std::visit([&](const auto& what) { add(list, what); }, command);
    }
    batch_.flush();
}

// Only those commands are painted again that reach into the area, and they are clipped to it.
//
// A device may turn a texture that it draws on upside down, and the rasteriser's rules for pixels that an edge just
// touches would then choose differently. So the scenery is painted upside down on such a device, to meet the rasteriser
// exactly as the output would, and turned back as it is shown.
void Renderer::paint_scenery(const DrawList& list, const std::vector<SDL_Rect>& bounds, const SDL_Rect& area) {
    limit_ = area;
    flipped_ = device_.turns_targets_over();
    if (flipped_) screen_to_pixels_ = Affine{{0, double(output_.y)}, {1, 0}, {0, -1}} * screen_to_output_;
    clear(list);
    for (std::size_t i = 0; i < list.backdrop_end; ++i) {
        const DrawList::Command& command = list.commands[i];
        const bool is_space = std::holds_alternative<DrawList::UseSpace>(command);
        if (!is_space && (SDL_RectEmpty(&clip_) || SDL_HasIntersection(&bounds[i], &area) == SDL_FALSE)) continue;
        std::visit([&](const auto& what) { add(list, what); }, command);
    }
    batch_.flush();
    screen_to_pixels_ = screen_to_output_;
    flipped_ = false;
    limit_.reset();
}

void Renderer::show_kept_scenery(const DrawList& list) {
    device_.clip_to(nullptr);
    device_.show(*backdrop_.texture(), device_.turns_targets_over());
    kept_scenery_shown_ += static_cast<double>(output_.x) * output_.y;
    clip_ = {};
    draw_from(list, list.backdrop_end);
}

void Renderer::draw_from(const DrawList& list, std::size_t first) {
    std::size_t space = 0;
    for (std::size_t i = 0; i < first; ++i) {
        if (std::holds_alternative<DrawList::UseSpace>(list.commands[i])) space = i;
    }
    if (space < first) draw_commands(list, space, space + 1);
    draw_commands(list, first, list.commands.size());
}

std::optional<std::vector<SDL_Rect>> Renderer::scenery_bounds(const DrawList& list) {
    if (list.backdrop_end == 0) return std::nullopt;
    std::vector<SDL_Rect> bounds;
    Affine to_pixels;
    SDL_Rect clip{};
    for (std::size_t i = 0; i < list.backdrop_end; ++i) {
        const DrawList::Command& command = list.commands[i];
        if (const auto* use = std::get_if<DrawList::UseSpace>(&command)) {
            const DrawList::Space& space = list.spaces[use->index];
            to_pixels = screen_to_output_ * space.to_screen;
            clip = pixels_of(space.clip.value_or(screen_box), screen_to_output_);
            bounds.push_back({});
            continue;
        }
        // Text is laid out only as it is painted, and its letters sit on whole pixels of the output the right way up.
        if (std::holds_alternative<DrawList::Text>(command)) return std::nullopt;
        SDL_Rect shown{};
        const SDL_Rect reach = bounds_of(list, command, to_pixels);
        if (!SDL_IntersectRect(&reach, &clip, &shown)) shown = {};
        bounds.push_back(shown);
    }
    return bounds;
}

SDL_Rect Renderer::bounds_of(const DrawList& list, const DrawList::Command& command, const Affine& to_pixels) {
    // Smoothed edges reach a pixel past a shape, and the rest is for rounding.
    constexpr double fringe = 2;
    Box reach{1e9, 1e9, -1e9, -1e9};
    const auto take = [&](Vec2 at, double margin = 0) {
        reach = {std::min(reach.left, at.x - margin), std::min(reach.top, at.y - margin),
                 std::max(reach.right, at.x + margin), std::max(reach.bottom, at.y + margin)};
    };
    const auto take_vertices = [&](std::uint32_t first, std::uint32_t count) {
        for (const DrawList::Vertex& v : std::span(list.vertices).subspan(first, count)) take(to_pixels(widen(v.at)));
    };
    const auto visitor = [&](const auto& what) {
        using Kind = std::decay_t<decltype(what)>;
        if constexpr (std::is_same_v<Kind, DrawList::Sprite>) {
            if (what.picture == no_picture) return;
            const Affine place = placement_of(what, to_pixels);
            for (const Vec2 corner : corners_of(outline_of(what), place)) take(corner);
            // Its page is in use, though the sprite may not be painted again.
            pictures_.find(what.picture, what.frame, magnification(place));
        } else if constexpr (std::is_same_v<Kind, DrawList::Patch>) {
            const Quad corners = corners_of(list, what, to_pixels);
            for (const Vec2 corner : corners) take(corner);
            pictures_.find(what.picture, what.frame, magnification(widen(what.part), corners));
        } else if constexpr (std::is_same_v<Kind, DrawList::RoundBox>) {
            const Box rect = widen(what.rect).grown(std::max(what.stroke, 0.0F) / 2);
            for (const Vec2 corner : corners_of(rect, to_pixels)) take(corner);
        } else if constexpr (std::is_same_v<Kind, DrawList::Line>) {
            const double half = std::abs(what.width) * magnification(to_pixels) / 2;
            take(to_pixels(widen(what.from.at)), half);
            take(to_pixels(widen(what.to.at)), half);
        } else if constexpr (std::is_same_v<Kind, DrawList::Triangles>) {
            take_vertices(what.first, what.count);
        }
    };
    std::visit(visitor, command);
    if (!(reach.left <= reach.right)) return {};
    const Box grown = reach.grown(fringe);
    const auto clamped = [](double v) { return static_cast<int>(std::clamp(v, -1e6, 1e6)); };
    const int left = clamped(std::floor(grown.left)), top = clamped(std::floor(grown.top));
    return {left, top, clamped(std::ceil(grown.right)) - left, clamped(std::ceil(grown.bottom)) - top};
}

void Renderer::add(const DrawList&, const DrawList::Sprite& sprite) {
    if (sprite.picture == no_picture) return;
    const Affine place = placement_of(sprite, to_pixels_);
    const double shown_at = magnification(place);
    const Quad corners = corners_of(outline_of(sprite), place);
    if (shown_at == 0 || outside(corners, on_target(clip_))) return;
    batch_.picture(pictures_.find(sprite.picture, sprite.frame, shown_at), corners, sprite.paint, sprite.blend);
}

void Renderer::add(const DrawList& list, const DrawList::Patch& patch) {
    const Quad corners = corners_of(list, patch, to_pixels_);
    if (outside(corners, on_target(clip_))) return;
    const Box part = widen(patch.part);
    batch_.picture(
        part_of(pictures_.find(patch.picture, patch.frame, magnification(part, corners)), info(patch.picture), part),
        corners, list.vertices[patch.first].paint);
}

void Renderer::add(const DrawList&, const DrawList::RoundBox& box) { shapes_.add_round_box(box, to_pixels_); }
void Renderer::add(const DrawList&, const DrawList::Line& line) { shapes_.add_line(line, to_pixels_); }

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
    SDL_Rect clip = pixels_of(on_screen, screen_to_output_);
    if (limit_ && !SDL_IntersectRect(&clip, &*limit_, &clip)) clip = {};
    if (SDL_RectEquals(&clip, &clip_)) return;
    batch_.flush();
    clip_ = clip;
    const SDL_Rect shown = on_target(clip_);
    batch_.clip_to(shown);
    device_.clip_to(&shown);
}

}  // namespace td
