/*
 * Painting and asking ahead run through the same steps: a text too small to see is dropped, the
 * rest is laid out into the shared `letters_`, and a raster size is chosen from the size on
 * screen. Painting then goes over the letters once a layer, finding glyphs in the atlas and
 * handing them to the batch, and once more for letters that are pictures. Asking ahead works out
 * the same keys but only requests what the atlas lacks. Each layout replaces the one before, so
 * nothing may rely on `letters_` across calls.
 */
#include "platform/render/text_painter.h"

#include "assets/pictures.h"

#include <array>

namespace td {
namespace {

// Sizes are ems, in pixels.
constexpr double smallest_visible_size = 2;
constexpr double largest_exact_size = 40;
constexpr double largest_size = 192;
constexpr double sizes_per_doubling = 4;

/// Text that swells or shrinks passes through every size, so the large ones, which fill the atlas, come in steps.
int raster_size(double shown) {
    if (shown <= largest_exact_size) return static_cast<int>(std::lround(shown));
    // Rounds up to the next quarter of a doubling, so that glyphs are shrunk rather than enlarged:
    // 100 pixels gives -3.76, hence step -3 and a size of 114. Above 192 the step is held at 0,
    // and the glyph is stretched.
    const double step = std::ceil(std::log2(shown / largest_size) * sizes_per_doubling);
    return static_cast<int>(std::lround(largest_size * std::exp2(std::min(step, 0.0) / sizes_per_doubling)));
}

// True if the axes stray from an even, unturned scale by less than a hundredth of it in all. A
// zero or negative scale fails, since no distance is below zero.
bool is_upright(const Affine& transform) {
    constexpr double unseen = 0.01;
    const double scale = transform.x_axis.x;
    return distance(transform.x_axis, {scale, 0}) + distance(transform.y_axis, {0, scale}) < unseen * scale;
}

// Halves go up on both sides of zero, so -2.5 becomes -2, where `std::round` would give -3.
Vec2 rounded(Vec2 v) { return {std::floor(v.x + 0.5), std::floor(v.y + 0.5)}; }

/// What a letter of the font is painted in, in order.
std::span<const GlyphLayer> layers_of(Font font) {
    static constexpr std::array both{GlyphLayer::outline, GlyphLayer::fill};
    return Typefaces::has_outline(font) ? std::span(both) : std::span(both).subspan(1);
}

/// `Align` and `Anchor` both count halves.
double share_before(auto placing) { return static_cast<int>(placing) / 2.0; }

}  // namespace

TextPainter::TextPainter(Device& device, Batch& batch, PictureAtlas& pictures, Typefaces& typefaces,
                         const std::filesystem::path& asset_folder)
    : batch_(batch),
      pictures_(pictures),
      typefaces_(typefaces),
      glyphs_(device, batch, typefaces),
      ahead_(std::make_unique<Typefaces>(asset_folder)) {}

void TextPainter::paint(const DrawList::Text& text, std::string_view characters, const Affine& to_pixels) {
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(font_size(text.font).em * magnification(to_pixels) >= smallest_visible_size)) return;
    lay_out(text, characters);
    // Every outline first, so that none bites into the letter before it.
    if (Typefaces::has_outline(text.font)) {
        paint_layer(text.font, GlyphLayer::outline, {colours::ink, text.paint.alpha}, to_pixels);
    }
    paint_layer(text.font, GlyphLayer::fill, text.paint, to_pixels);
    paint_pictures(text.font, text.paint, to_pixels);
}

void TextPainter::expect(const DrawList::Text& text, std::string_view characters, const Affine& to_pixels) {
    const double shown = font_size(text.font).em * magnification(to_pixels);
    if (!(shown >= smallest_visible_size)) return;
    lay_out(text, characters);
    const int size = raster_size(shown);
    asking_.clear();
    for (const Letter& letter : letters_) {
        if (const auto frame = Typefaces::painted_frame(text.font, letter.character)) {
            pictures_.expect(Pic::shadow_font, *frame, magnification(to_pixels));
            continue;
        }
        for (const GlyphLayer layer : layers_of(text.font)) {
            // This key must match the one `paint_layer` looks up, size included, or the glyph made
            // ahead goes unused.
            const GlyphKey glyph{text.font, letter.character, layer, size};
            if (!glyphs_.holds(glyph)) asking_.push_back(glyph);
        }
    }
    if (!asking_.empty()) ahead_.ask(asking_);
}

void TextPainter::take_glyphs_made_ahead() {
    for (const auto& [glyph, image] : ahead_.take()) glyphs_.take(glyph, image);
}

void TextPainter::lay_out(const DrawList::Text& text, std::string_view characters) {
    const double line_height = font_size(text.font).line_height;
    const double height = (line_count(characters) - 1) * double{text.spacing} + line_height;
    letters_.clear();
    for (double middle = line_height / 2 - height * share_before(text.anchor);; middle += text.spacing) {
        const std::size_t end = characters.find('\n');
        lay_out_line(text, characters.substr(0, end), middle);
        if (end == std::string_view::npos) return;
        characters.remove_prefix(end + 1);
    }
}

void TextPainter::lay_out_line(const DrawList::Text& text, std::string_view line, double middle) {
    // Marks where this line starts, as the lines before it are already aligned and must not move
    // again.
    const std::size_t first = letters_.size();
    double width = 0;
    while (!line.empty()) {
        const char32_t character = take_character(line);
        letters_.push_back({character, {width, middle}, typefaces_.advance(text.font, character)});
        width += letters_.back().advance;
    }
    // The shift has to wait for the full width: advances of 10 and 14, centred, move the pens from
    // 0 and 10 to -12 and -2.
    for (Letter& letter : std::span(letters_).subspan(first)) letter.pen.x -= width * share_before(text.align);
}

void TextPainter::paint_layer(Font font, GlyphLayer layer, Paint paint, const Affine& to_pixels) {
    const double em = font_size(font).em;
    const double shown = em * magnification(to_pixels);
    const int size = raster_size(shown);
    const bool exact = shown <= largest_exact_size && is_upright(to_pixels);

    for (const Letter& letter : letters_) {
        if (Typefaces::painted_frame(font, letter.character)) continue;
        const GlyphAtlas::Glyph& glyph = glyphs_.find({font, letter.character, layer, size});
        if (glyph.region.texture == nullptr) continue;
        // The origin is rounded apart from the pen, so that the letters of a moving text keep their distances.
        const Affine place = exact ? Affine{rounded(to_pixels.origin) + rounded(to_pixels.offset(letter.pen))}
                                   : to_pixels * Affine{letter.pen, {em / size, 0}, {0, em / size}};
        batch_.picture(glyph.region, corners_of(glyph.box, place), paint);
    }
}

void TextPainter::paint_pictures(Font font, Paint paint, const Affine& to_pixels) {
    const PictureInfo& cell = info(Pic::shadow_font);
    for (const Letter& letter : letters_) {
        if (const auto frame = Typefaces::painted_frame(font, letter.character)) {
            // The pen stands at the letter's left, so half the advance centres the picture in its
            // space.
            const Box box = Box::around(letter.pen + Vec2{letter.advance / 2, 0}, cell.width / 2, cell.height / 2);
            batch_.picture(pictures_.find(Pic::shadow_font, *frame, magnification(to_pixels)),
                           corners_of(box, to_pixels), paint);
        }
    }
}

}  // namespace td
