#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "runtime/devices.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace td {

/// How much of each pixel a glyph covers. The offsets lead from the pen, on the middle of the line, to its top left.
struct GlyphImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

enum class GlyphLayer : std::uint8_t { outline, fill };

/// The game's fonts: measures characters for the game, and draws them for the renderer at any size. Advances don't
/// depend on that size, so a text is laid out alike in every window. What the display face lacks comes from the plain
/// one.
class Typefaces final : public Glyphs {
public:
    /// Throws if a font is missing.
    explicit Typefaces(const std::filesystem::path& asset_folder);

    double advance(Font font, char32_t character) override;
    GlyphImage rasterise(Font font, char32_t character, GlyphLayer layer, int em_pixels);

    static bool has_outline(Font font) { return font != Font::t_font; }
    /// The frame of `Pic::shadow_font` that stands for a character, if the font is the painted one and has it.
    static std::optional<int> painted_frame(Font font, char32_t character);

private:
    struct Release {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };
    struct Face {
        std::unique_ptr<FT_FaceRec_, Release> outlines;
        double middle = 0;  ///< How far above the baseline the middle of a Chinese character lies, in ems.
        std::unordered_map<char32_t, double> advances;  ///< In ems.
    };

    Face open(const std::filesystem::path& file) const;
    Face& face_for(Font font, char32_t character);

    std::unique_ptr<FT_LibraryRec_, Release> library_;
    Face plain_;
    Face display_;
};

}  // namespace td
