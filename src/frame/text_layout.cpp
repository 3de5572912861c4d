/*
 * Places line breaks in captions and puts them on the canvas. `s_strbreak` measures glyph by
 * glyph, while `draw_real_text` relies on `with_line_breaks` to resolve "#" just before drawing.
 */
#include "frame/text_layout.h"

#include "frame/ini.h"
#include "runtime/world.h"

namespace td {

std::string s_strbreak(Font font, std::string_view text, double width) {
    std::string broken;
    double line = 0;
    while (!text.empty()) {
        // Tested before the next character is taken, so the break follows the one that overhung,
        // and a text that ends there gains none.
        if (line > 0 && line > width) {
            broken += '\n';
            line = 0;
        }
        const char* const start = text.data();
        const char32_t character = take_character(text);
        line = character == U'\n' ? 0 : line + devices().glyphs.advance(font, character);
        broken.append(start, text.data());
    }
    return broken;
}

std::string with_line_breaks(std::string_view text) { return replace_all(std::string(text), "#", "\n"); }

void draw_real_text(Canvas& canvas, Vec2 at, std::string_view text, double alpha, TextStyle style) {
    style.scale = 0.8;
    style.alpha = alpha;
    const auto screen = canvas.on_screen();
    canvas.text(with_line_breaks(text), at, style);
}

std::string str_mgc(std::string text) {
    constexpr int most_entries = 4038;
    const std::string list = devices().files.read_asset("mgc.txt").value_or("");
    std::string_view unread = list;
    for (int entry = 0; entry < most_entries && !unread.empty(); ++entry) {
        // Entries apply in the list's order, each to the text that the earlier ones have already
        // starred.
        text = replace_all(std::move(text), take_line(unread), "*");
    }
    return text;
}

}  // namespace td
