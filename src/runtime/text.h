#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Texts are UTF-8 and counted in characters. None of this fails on invalid UTF-8: a bad byte reads as U+FFFD.

namespace td {

enum class Font : std::uint8_t {
    t_font,       ///< Plain and bold, for dialogs and passages to read.
    f_text,       ///< Outlined, for buttons and labels.
    font,         ///< Large and outlined, for numbers and pop-ups.
    Shadow_Font,  ///< Painted digits and "+-*/.", for floating numbers.
};

struct FontSize {
    double em;
    double line_height;
};

/// In pixels at scale 1.
constexpr FontSize font_size(Font font) {
    switch (font) {
        case Font::t_font: return {20, 24};
        case Font::f_text: return {40, 46};
        default: return {64, 72};
    }
}

/// Removes the first character from a text that is not empty, and returns it.
char32_t take_character(std::string_view& text);
int character_count(std::string_view text);
std::string_view first_characters(std::string_view text, int count);

/// The width of the widest line, at scale 1.
double text_width(Font font, std::string_view text);
int line_count(std::string_view text);

/// Breaks lines so that none is wider than `width` at scale 1, but for a closing mark, which never begins a line.
/// An opening mark never ends one, and a number or a Latin word is split only if it is wider than a whole line.
std::string wrap_text(Font font, std::string_view text, double width);

std::string replace_all(std::string text, std::string_view what, std::string_view with);

/// A number as the player reads it: whole ones without decimals, others with two.
std::string number_text(double value);

}  // namespace td
