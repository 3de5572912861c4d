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

const GlyphAtlas::Glyph& GlyphAtlas::find(Font font, char32_t character, GlyphLayer layer, int em_pixels) {
    const std::uint64_t key = std::uint64_t{character} << 32 | em_pixels << 2 | static_cast<int>(layer) << 1 |
                              static_cast<int>(Typefaces::has_outline(font));
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    const Glyph glyph = add(typefaces_.rasterise(font, character, layer, em_pixels));
    return glyphs_[key] = glyph;
}

GlyphAtlas::Glyph GlyphAtlas::add(const GlyphImage& image) {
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
    return {{texture_.get(), box(place.x, place.y, 1.0 / side)}, box(image.left - margin, image.top - margin, 1)};
}

SDL_Rect GlyphAtlas::reserve(int width, int height) {
    const int shelf_height = (height + shelf_step - 1) / shelf_step * shelf_step;
    for (Shelf& shelf : shelves_) {
        if (shelf.height != shelf_height || shelf.used + width > side) continue;
        shelf.used += width;
        return {shelf.used - width, shelf.top, width, height};
    }

    int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + shelf_height > side) {
        batch_.flush();
        glyphs_.clear();
        shelves_.clear();
        top = 0;
    }
    shelves_.push_back({top, shelf_height, width});
    return {0, top, width, height};
}

}  // namespace td
