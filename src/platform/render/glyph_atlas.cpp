/*
 * Keeps rasterised glyphs on one square texture and remembers where each lies. Whether a lookup
 * rasterises a glyph or it is handed in ready made, the same step reserves its place on a shelf
 * and uploads it. When no further shelf fits, the map and the shelves are emptied together.
 */
#include "platform/render/glyph_atlas.h"

namespace td {
namespace {

constexpr int side = 1024;  ///< Four MiB. Through a run of 25 floors, it fills up once.
constexpr int margin = 1;   ///< Clear pixels round each glyph, for filtering to fade into.
constexpr int shelf_step = 8;

}  // namespace

GlyphAtlas::GlyphAtlas(Device& device, Batch& batch, Typefaces& typefaces)
    : device_(device),
      batch_(batch),
      typefaces_(typefaces),
      texture_(device.make_texture({side, side}, Filter::linear)) {}

const GlyphAtlas::Glyph& GlyphAtlas::find(const GlyphKey& key) {
    if (const auto known = glyphs_.find(key.number()); known != glyphs_.end()) return known->second;
    ++made_here_;
    const Glyph glyph = add(typefaces_.rasterise(key.font, key.character, key.layer, key.em_pixels));
    return glyphs_[key.number()] = glyph;
}

void GlyphAtlas::take(const GlyphKey& key, const GlyphImage& image) {
    if (holds(key)) return;
    const Glyph glyph = add(image);
    glyphs_[key.number()] = glyph;
}

GlyphAtlas::Glyph GlyphAtlas::add(const GlyphImage& image) {
    // A space keeps an empty region, whose null texture `Batch::picture` skips.
    if (image.coverage.empty()) return {};
    const SDL_Rect place = reserve(image.width + 2 * margin, image.height + 2 * margin);

    std::vector<SDL_Color> pixels(static_cast<std::size_t>(place.w) * place.h, {255, 255, 255, 0});
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            pixels[(y + margin) * place.w + x + margin].a = image.coverage[y * image.width + x];
        }
    }
    device_.update(*texture_, place, pixels.data(), place.w * static_cast<int>(sizeof(SDL_Color)));

    const auto box = [&](double left, double top, double unit) {
        return Box{left * unit, top * unit, (left + place.w) * unit, (top + place.h) * unit};
    };
    // The box grows by the margin just as the region does, so that the glyph's own pixels still
    // start at `image.left` and `image.top`.
    return {{texture_.get(), box(place.x, place.y, 1.0 / side)}, box(image.left - margin, image.top - margin, 1)};
}

SDL_Rect GlyphAtlas::reserve(int width, int height) {
    // Rounded up to a multiple of 8, so that glyphs of nearly the same height share a shelf: 17
    // becomes 24, and 16 stays.
    const int shelf_height = (height + shelf_step - 1) / shelf_step * shelf_step;
    for (Shelf& shelf : shelves_) {
        if (shelf.height != shelf_height || shelf.used + width > side) continue;
        shelf.used += width;
        return {shelf.used - width, shelf.top, width, height};
    }

    int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + shelf_height > side) {
        // Triangles already gathered still point at the old places, so they must be drawn before
        // new glyphs overwrite those.
        batch_.flush();
        glyphs_.clear();
        shelves_.clear();
        top = 0;
    }
    shelves_.push_back({top, shelf_height, width});
    return {0, top, width, height};
}

}  // namespace td
