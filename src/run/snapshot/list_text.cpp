/*
 * Turns lists of values into text and back. Each value opens with a letter for its kind, and
 * `append` and `Reader` both recurse into arrays. Their formats must change together, or saved
 * text stops loading.
 */
#include "run/snapshot/list_text.h"

#include <fmt/core.h>

#include <charconv>

namespace td {
namespace {

// The outermost values have depth 0, so one inside eight arrays is still read and one inside nine
// is refused. This bounds the recursion.
constexpr int deepest_nesting = 8;

void append_number(std::string& out, double number) {
    // Nearly all are small whole numbers, which are several times quicker to write as such.
    std::array<char, 32> digits;
    // The shortest form of a double takes at most 24 characters, so 32 are enough and the error
    // needs no check.
    char* const end = digits.data() + digits.size();
    const bool is_int = whole(number) == number;
    out.append(
        digits.data(),
        (is_int ? std::to_chars(digits.data(), end, whole(number)) : std::to_chars(digits.data(), end, number)).ptr);
}

void append(std::string& out, const Value& value) {
    if (const auto* number = std::get_if<double>(&value)) {
        out += 'r';
        append_number(out, *number);
        out += ';';
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        out += fmt::format("t{}:", text->size());
        // Unsigned, because a negative `char` would give a negative index into the digits. The
        // byte 0x6B becomes "6B"; the count before the colon is of bytes, not digits.
        for (const unsigned char byte : *text) {
            for (const int digit : {byte >> 4, byte & 15}) out += "0123456789ABCDEF"[digit];
        }
    } else if (const auto* elements = std::get_if<Values>(&value)) {
        out += fmt::format("a{}:", elements->size());
        for (const Value& element : *elements) append(out, element);
    } else {
        out += 'u';
    }
}

/// Whether all of `text` spells a number, which goes into `number`.
template <class Number, class... Base>
bool parse(std::string_view text, Number& number, Base... base) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    // `from_chars` stops quietly at the first character it can't use, so "12x" is caught only by
    // comparing `stop` with `end`.
    return error == std::errc{} && stop == end;
}

/// Reads values off the front of a text. No count in it is believed before what it counts has been seen.
class Reader {
public:
    // Keeps a view, so the text must outlive the reader.
    explicit Reader(std::string_view text) : rest_(text) {}

    bool done() const { return rest_.empty(); }

    bool read(Value& value, int depth) {
        if (done() || depth > deepest_nesting) return false;
        const char kind = rest_.front();
        rest_.remove_prefix(1);
        switch (kind) {
            case 'r': return read_until(';', value.emplace<double>());
            case 't': return read_text(value.emplace<std::string>());
            case 'a': return read_array(value.emplace<Values>(), depth);
            default: return kind == 'u';
        }
    }

private:
    template <class Number>
    bool read_until(char terminator, Number& number) {
        const std::size_t end = rest_.find(terminator);
        if (end == std::string_view::npos || !parse(rest_.substr(0, end), number)) return false;
        rest_.remove_prefix(end + 1);
        // `from_chars` also accepts "inf" and "nan", which are refused here.
        return std::isfinite(number);
    }

    bool read_text(std::string& text) {
        std::size_t bytes = 0;
        // Each byte needs two digits: "t3:6162" has 4 left, room for 2, and is refused. Halving
        // what is left can't overflow, as doubling the count could.
        if (!read_until(':', bytes) || bytes > rest_.size() / 2) return false;
        for (; bytes > 0; --bytes, rest_.remove_prefix(2)) {
            unsigned char byte = 0;
            if (!parse(rest_.substr(0, 2), byte, 16)) return false;
            text += static_cast<char>(byte);
        }
        return true;
    }

    bool read_array(Values& elements, int depth) {
        std::size_t count = 0;
        if (!read_until(':', count)) return false;
        // Nothing is reserved for `count`. Each element uses up at least one character, so too
        // large a count fails when the text runs out.
        for (; count > 0; --count) {
            if (!read(elements.emplace_back(), depth + 1)) return false;
        }
        return true;
    }

    std::string_view rest_;
};

}  // namespace

std::string to_list_text(const Values& values) {
    std::string text;
    for (const Value& value : values) append(text, value);
    return text;
}

std::optional<Values> from_list_text(std::string_view text) {
    Values values;
    for (Reader reader(text); !reader.done();) {
        // One bad value discards the whole list, while an empty text gives an empty list.
        if (!reader.read(values.emplace_back(), 0)) return std::nullopt;
    }
    return values;
}

}  // namespace td
