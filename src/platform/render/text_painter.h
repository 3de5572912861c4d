#pragma once

#include "platform/render/glyph_atlas.h"
#include "platform/render/letters_ahead.h"
#include "platform/render/picture_atlas.h"

namespace td {

/// Lays a text out and draws it. Upright text of reading size is put on whole pixels, at exactly the size it was
/// rasterised at, which is what keeps it crisp in a small window; any other is scaled down from a nearby size.
class TextPainter {
public:
    /// Glyphs of texts expected are made ahead with the fonts in `asset_folder`.
    TextPainter(Device& device, Batch& batch, PictureAtlas& pictures, Typefaces& typefaces,
                const std::filesystem::path& asset_folder);

    /// `to_pixels` includes the text's own position, scale and angle.
    void paint(const DrawList::Text& text, std::string_view characters, const Affine& to_pixels);
    /// Has what `paint` would draw the text with got ready off the game's thread.
    void expect(const DrawList::Text& text, std::string_view characters, const Affine& to_pixels);
    /// Takes in the glyphs made ahead since the last call: once a frame, before it paints any text.
    void take_glyphs_made_ahead();

    /// For tests: how many glyphs have been made as they were drawn, not ahead; and whether any asked for ahead has
    /// yet to be taken in.
    long glyphs_made_here() const { return glyphs_.made_here(); }
    bool making_glyphs_ahead() { return ahead_.busy(); }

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
    LettersAhead ahead_;
    std::vector<Letter> letters_;
    std::vector<GlyphKey> asking_;
};

}  // namespace td
