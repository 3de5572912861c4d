#pragma once

#include <unordered_map>

#include "platform/render/batch.h"
#include "platform/render/typefaces.h"

namespace td {

/// A glyph as it is drawn: a character of a font, one layer of it, so many pixels to the em.
struct GlyphKey {
    Font font;
    char32_t character;
    GlyphLayer layer;
    int em_pixels;

    std::uint64_t number() const {
        return std::uint64_t{character} << 32 | static_cast<std::uint64_t>(em_pixels) << 2 |
               static_cast<std::uint64_t>(layer) << 1 | static_cast<std::uint64_t>(Typefaces::has_outline(font));
    }
};

/// The glyphs drawn lately, each at the sizes it appeared at, on one texture. It is filled row by row and started
/// afresh when full: that bounds its memory, and what is still on screen is back within the frame.
class GlyphAtlas {
public:
    struct Glyph {
        Region region;
        Box box;  ///< In pixels from the pen; empty for a space.
    };

    GlyphAtlas(Device& device, Batch& batch, Typefaces& typefaces);

    /// Good until the next call. One that it lacks is made here.
    const Glyph& find(const GlyphKey& key);
    bool holds(const GlyphKey& key) const { return glyphs_.contains(key.number()); }
    /// Takes a glyph made elsewhere, unless it has it.
    void take(const GlyphKey& key, const GlyphImage& image);
    /// How many glyphs `find` has made so far.
    long made_here() const { return made_here_; }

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
    long made_here_ = 0;
};

}  // namespace td
