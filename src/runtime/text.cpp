/*
 * Measures, cuts, wraps and formats UTF-8 text. The character loops rest on `take_character`,
 * which shortens the caller's view, so they end when the view is empty and its shrinkage tells how
 * many bytes were read. `wrap_text` looks ahead with `word_width` to decide on a break before a
 * word starts. Glyph advances come from the current world's devices, so measuring needs a living
 * world.
 */
#include "runtime/text.h"

#include <fmt/core.h>
#include <utf8.h>

#include <utility>

#include "runtime/world.h"

namespace td {
namespace {

bool is_one_of(std::u32string_view marks, char32_t character) { return marks.find(character) != marks.npos; }
bool is_opening_mark(char32_t character) { return is_one_of(U"（「【《“([", character); }
// The space is in this list so that it stays at the end of a line instead of starting the next.
bool is_closing_mark(char32_t character) { return is_one_of(U"，。、；：！？）」】》”…,.;:!?)]% ", character); }

/// Chinese may break between any two characters, but "+12.5%" and "NEW" are read as one.
bool belong_together(char32_t first, char32_t second) {
    const auto is_latin = [](char32_t character) { return character > U' ' && character <= U'~'; };
    return second != U'\n' && (is_opening_mark(first) || (is_latin(first) && is_latin(second)));
}

/// The room that the first word of a text needs. Closing marks at its end need none.
double word_width(Font font, std::string_view text) {
    char32_t character = take_character(text);
    double so_far = devices().glyphs.advance(font, character);
    double needed = so_far;
    // With advances of 10, "12.5%" needs 40: the point is left out at first, counted once the 5
    // follows it, and the final % is left out for good.
    while (!text.empty()) {
        const char32_t previous = std::exchange(character, take_character(text));
        if (!belong_together(previous, character)) break;
        so_far += devices().glyphs.advance(font, character);
        if (!is_closing_mark(character)) needed = so_far;
    }
    return needed;
}

}  // namespace

char32_t take_character(std::string_view& text) {
    constexpr std::size_t longest_sequence = 4;
    const std::string_view head = text.substr(0, longest_sequence);
    // The four-byte head may cut a later character in half, so only an error at its very start
    // counts. Dropping a single byte then lets reading resume at the next valid character.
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
    std::string wrapped;
    double line = 0;
    for (char32_t previous = U'\n'; !text.empty();) {
        const std::string_view rest = text;
        const char32_t character = take_character(text);
        const double advance = devices().glyphs.advance(font, character);
        // Inside a word, the line can only run out if the word is wider than a whole one.
        const double needed = belong_together(previous, character) ? advance : word_width(font, rest);
        // Requiring `line > 0` places at least one character on each line, however narrow the
        // width. With advances of 10 and a width of 50, "AB NEW" breaks before the N, as 30 + 30
        // exceeds 50.
        if (line > 0 && line + needed > width && character != U'\n' && !is_closing_mark(character)) {
            wrapped += '\n';
            line = 0;
        }
        line = character == U'\n' ? 0 : line + advance;
        // Copies the source bytes, so an invalid byte passes through unchanged although it was
        // measured as U+FFFD.
        wrapped.append(rest.data(), text.data());
        previous = character;
    }
    return wrapped;
}

std::string replace_all(std::string text, std::string_view what, std::string_view with) {
    // An empty `what` would match at every position and the loop would never end.
    if (what.empty()) return text;
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends.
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
