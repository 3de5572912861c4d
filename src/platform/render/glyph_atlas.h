#pragma once

#include <unordered_map>

#include "platform/render/batch.h"
#include "platform/render/typefaces.h"

namespace td {

/// The glyphs drawn lately, each at the sizes it appeared at, on one texture. It is filled row by row and started
/// afresh when full: that bounds its memory, and what is still on screen is back within the frame.
class GlyphAtlas {
public:
    struct Glyph {
        Region region;
        Box box;  ///< In pixels from the pen; empty for a space.
    };

    GlyphAtlas(Device& device, Batch& batch, Typefaces& typefaces);

    /// Good until the next call.
    const Glyph& find(Font font, char32_t character, GlyphLayer layer, int em_pixels);

private:
    Glyph add(const GlyphImage& image);
    SDL_Rect reserve(int width, int height);

    struct Shelf {
        int top;
        int height;
        int used;
    };

    Device& device_;
    Batch& batch_;
    Typefaces& typefaces_;
    std::unique_ptr<Texture> texture_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<Shelf> shelves_;
};

}  // namespace td
