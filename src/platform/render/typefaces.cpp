/*
 * Measures characters and renders them to coverage bitmaps through FreeType. The constructor
 * starts the library and opens two faces, and later calls pick one of them by font and character.
 * Measuring uses unscaled design units and caches advances in ems; rasterising sets a pixel size,
 * loads the glyph, thickens or strokes its outline and copies out the pixels. Both load into the
 * one glyph slot of a face, so what a load returns holds only until the next load on that face.
 */
#include "platform/render/typefaces.h"

#include <ft2build.h>

#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace td {
namespace {

// In ems.
constexpr double boldness = 0.035;
constexpr double outline_width = 0.075;
constexpr double display_tracking = 0.03;  ///< The display face is set too tight for an outline.

// Takes over from outline_width below about 17 pixels to the em, since 1.25 / 0.075 is 16.7.
constexpr double thinnest_outline = 1.25;  ///< In pixels.
// Inclusive. Hinting and sideways-only thickening both switch here, so hinted rows are not
// thickened vertically.
constexpr int largest_hinted_size = 32;

// FreeType counts in 64ths of a pixel: 1.25 pixels become 80.
FT_Pos to_26_6(double pixels) { return std::lround(pixels * 64); }

FT_LibraryRec_* start_freetype() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("can't start FreeType");
    return library;
}

const FT_Glyph_Metrics& design_metrics(FT_Face face, char32_t character) {
    FT_Load_Char(face, character, FT_LOAD_NO_SCALE);
    return face->glyph->metrics;
}

/// Small sizes thicken only sideways: that keeps level strokes on their pixel rows, and the gaps between them open.
void embolden(FT_Outline& outline, int em_pixels) {
    // At 40 pixels to the em this is 1.4 pixels, or 90 units. Emboldening grows the shape to the
    // right, so moving it back by half, 45 units, keeps it centred on its old place.
    const FT_Pos strength = to_26_6(boldness * em_pixels);
    FT_Outline_EmboldenXY(&outline, strength, em_pixels > largest_hinted_size ? strength / 2 : 0);
    FT_Outline_Translate(&outline, -strength / 2, 0);
}

void swell_to_outline(FT_Glyph& glyph, int em_pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(glyph->library, &stroker);
    FT_Stroker_Set(stroker, to_26_6(std::max(outline_width * em_pixels, thinnest_outline)), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border alone is a solid shape that also covers the glyph's inside, so the fill can
    // be drawn over it. The call replaces the glyph and frees the old one, leaving the caller one
    // glyph to release.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphImage to_image(FT_Glyph& glyph) {
    // Success swaps the outline for a bitmap glyph, and only then does the cast below hold. Either
    // way the glyph stays the caller's to free.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) != 0) return {};
    const FT_BitmapGlyphRec& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    GlyphImage image{
        drawn.left, -drawn.top, static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), {}};
    // FreeType may pad its rows to pitch bytes. Copying width bytes of each packs them, so
    // coverage holds width * height bytes.
    for (std::ptrdiff_t y = 0; y < image.height; ++y) {
        const unsigned char* const row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
        image.coverage.insert(image.coverage.end(), row, row + image.width);
    }
    return image;
}

// FreeType maps a font file it opens by name, and every page of it that a glyph touches stays resident with its
// neighbours: 5 MiB of the two fonts at the title alone. Read as it is asked for, a font costs what FreeType keeps.
unsigned long read_font(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (count == 0) return offset > stream->size ? 1 : 0;  // Only a seek, which fails past the end.
    // pread brings its own offset, so it doesn't matter that open_font left the file position at
    // the end.
    const ssize_t read = pread(static_cast<int>(stream->descriptor.value), buffer, count, static_cast<off_t>(offset));
    // An error's -1 would become a huge count as an unsigned number, so it is reported as nothing
    // read.
    return read > 0 ? static_cast<unsigned long>(read) : 0;
}

void close_font(FT_Stream stream) {
    close(static_cast<int>(stream->descriptor.value));
    delete stream;
}

/// Null if the file can't be read. FreeType closes it with the face, or when it fails to open one.
FT_Stream open_font(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    const off_t size = lseek(descriptor, 0, SEEK_END);
    auto* const stream = new FT_StreamRec{};
    stream->size = size > 0 ? static_cast<unsigned long>(size) : 0;
    stream->descriptor.value = descriptor;
    stream->read = read_font;
    stream->close = close_font;
    return stream;
}

// Already in the units that advance returns, so no em is applied: "1.5" takes 30 + 18 + 38 = 86.
double painted_advance(char32_t character) { return character == U'.' ? 18 : character == U'1' ? 30 : 38; }

}  // namespace

// The library is declared before the faces and so destroyed after them. FT_Done_FreeType frees
// faces that are still open, which their own release would then free again.
void Typefaces::Release::operator()(FT_Library library) const { FT_Done_FreeType(library); }
void Typefaces::Release::operator()(FT_Face face) const { FT_Done_Face(face); }

Typefaces::Typefaces(const std::filesystem::path& asset_folder)
    : library_(start_freetype()), plain_(open(asset_folder / "ch.TTF")), display_(open(asset_folder / "display.ttf")) {}

Typefaces::Face Typefaces::open(const std::filesystem::path& file) const {
    FT_Face outlines = nullptr;
    FT_Open_Args source{};
    source.flags = FT_OPEN_STREAM;
    source.stream = open_font(file);
    if (source.stream == nullptr || FT_Open_Face(library_.get(), &source, 0, &outlines) != 0) {
        throw std::runtime_error("missing asset: " + file.string());
    }
    Face face;
    face.outlines.reset(outlines);
    const FT_Glyph_Metrics& square = design_metrics(outlines, U'国');
    // If the top lies 850 units above the baseline, the height is 940 and the em 1000, the middle
    // is (850 - 470) / 1000 = 0.38.
    face.middle = static_cast<double>(square.horiBearingY - square.height / 2) / outlines->units_per_EM;
    return face;
}

Typefaces::Face& Typefaces::face_for(Font font, char32_t character) {
    return font != Font::t_font && FT_Get_Char_Index(display_.outlines.get(), character) != 0 ? display_ : plain_;
}

std::optional<int> Typefaces::painted_frame(Font font, char32_t character) {
    if (font != Font::Shadow_Font) return std::nullopt;
    // The position in this string is the frame number: '0' is 0, '+' is 10 and '.' is 14.
    const std::size_t frame = std::u32string_view(U"0123456789+-*/.").find(character);
    return frame != std::u32string_view::npos ? std::optional(static_cast<int>(frame)) : std::nullopt;
}

double Typefaces::advance(Font font, char32_t character) {
    if (character < U' ') return 0;
    if (painted_frame(font, character)) return painted_advance(character);

    Face& face = face_for(font, character);
    const auto [known, is_new] = face.advances.try_emplace(character);
    if (is_new) {
        const FT_Face outlines = face.outlines.get();
        known->second = static_cast<double>(design_metrics(outlines, character).horiAdvance) / outlines->units_per_EM;
    }
    // Tracking is added after the cache because fonts with and without an outline can share the
    // plain face. At an em of 40, an advance of 0.5 gives 21.2 with an outline and 20 without.
    return (known->second + (has_outline(font) ? display_tracking : 0)) * font_size(font).em;
}

GlyphImage Typefaces::rasterise(Font font, char32_t character, GlyphLayer layer, int em_pixels) {
    const Face& face = face_for(font, character);
    const FT_Face outlines = face.outlines.get();
    const FT_Int32 hinting = em_pixels <= largest_hinted_size ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    FT_Set_Pixel_Sizes(outlines, 0, em_pixels);
    if (character < U' ' || FT_Load_Char(outlines, character, FT_LOAD_NO_BITMAP | hinting) != 0) return {};
    // Must precede FT_Get_Glyph, which copies the slot, so that both layers start from the
    // thickened shape.
    if (&face == &plain_) embolden(outlines->glyph->outline, em_pixels);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(outlines->glyph, &glyph) != 0) return {};
    if (layer == GlyphLayer::outline) swell_to_outline(glyph, em_pixels);
    GlyphImage image = to_image(glyph);
    FT_Done_Glyph(glyph);

    // Moves the origin from the baseline to the middle of the line: with 0.38 at 40 pixels, a top
    // of -30 becomes -15.
    image.top += static_cast<int>(std::lround(face.middle * em_pixels));
    return image;
}

}  // namespace td
