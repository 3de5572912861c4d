#pragma once

#include "platform/render/glyph_atlas.h"
#include "platform/render/picture_atlas.h"

namespace td {

/// Lays a text out and draws it. Upright text of reading size is put on whole pixels, at exactly the size it was
/// rasterised at, which is what keeps it crisp in a small window; any other is scaled down from a nearby size.
class TextPainter {
public:
    TextPainter(Device& device, Batch& batch, PictureAtlas& pictures, Typefaces& typefaces);

    /// `to_pixels` includes the text's own position, scale and angle.
    void paint(const DrawList::Text& text, std::string_view characters, const Affine& to_pixels);

private:
    struct Letter {
        char32_t character;
        Vec2 pen;  ///< In font pixels, on the middle of the line.
        double advance;
    };

    void lay_out(const DrawList::Text& text, std::string_view characters);
    void lay_out_line(const DrawList::Text& text, std::string_view line, double middle);
    void paint_layer(Font font, GlyphLayer layer, Paint paint, const Affine& to_pixels);
    void paint_pictures(Font font, Paint paint, const Affine& to_pixels);

    Batch& batch_;
    PictureAtlas& pictures_;
    Typefaces& typefaces_;
    GlyphAtlas glyphs_;
    std::vector<Letter> letters_;
};

}  // namespace td
