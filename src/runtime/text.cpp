#include "runtime/text.h"

#include <fmt/core.h>
#include <utf8.h>

#include "runtime/world.h"

namespace td {

char32_t take_character(std::string_view& text) {
    constexpr std::size_t longest_sequence = 4;
    const std::string_view head = text.substr(0, longest_sequence);
    if (utf8::find_invalid(head.begin(), head.end()) == head.begin()) {
        text.remove_prefix(1);
        return U'\uFFFD';
    }
    auto cursor = head.begin();
    const char32_t character = utf8::unchecked::next(cursor);
    text.remove_prefix(cursor - head.begin());
    return character;
}

int character_count(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) take_character(text);
    return count;
}

std::string_view first_characters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) take_character(rest);
    return text.substr(0, text.size() - rest.size());
}

double text_width(Font font, std::string_view text) {
    double widest = 0;
    double line = 0;
    while (!text.empty()) {
        const char32_t character = take_character(text);
        line = character == U'\n' ? 0 : line + devices().glyphs.advance(font, character);
        widest = std::max(widest, line);
    }
    return widest;
}

int line_count(std::string_view text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

std::string wrap_text(Font font, std::string_view text, double width) {
    constexpr std::u32string_view closing_marks = U"，。、；：！？）」”…,.;:!?)]%";
    std::string wrapped;
    double line = 0;
    while (!text.empty()) {
        const char* const start = text.data();
        const char32_t character = take_character(text);
        if (character == U'\n') {
            line = 0;
        } else {
            const double advance = devices().glyphs.advance(font, character);
            if (line > 0 && line + advance > width && closing_marks.find(character) == std::u32string_view::npos) {
                wrapped += '\n';
                line = 0;
            }
            line += advance;
        }
        wrapped.append(start, text.data());
    }
    return wrapped;
}

std::string replace_all(std::string text, std::string_view what, std::string_view with) {
    if (what.empty()) return text;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

std::string number_text(double value) {
    const double nearest = std::round(value) + 0.0;  // + 0.0 turns -0 into 0
    return nearly(value, nearest) ? fmt::format("{:.0f}", nearest) : fmt::format("{:.2f}", value);
}

}  // namespace td
