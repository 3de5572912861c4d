/*
 * Reads INI text into nested maps of sections and keys, and writes those maps back as text.
 * Parsing takes one line at a time, trims it, and treats it as a section header or as a key of the
 * section last opened; what fits neither is only counted. Writing escapes exactly the characters
 * that reading restores, so a text survives the round trip.
 */
#include "frame/ini.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace td {
namespace {

// A character of the first is written as a backslash and its partner in the second.
constexpr std::string_view escaped_characters = "\"\\\n\r";
// Partners share an index, so both strings must stay equally long and in step: a line feed is at 2
// in the first, and 2 here is the letter n.
constexpr std::string_view escape_letters = "\"\\nr";

// On a text of blanks alone the first search finds nothing, and `min` limits the cut to the whole
// text. The second search then yields npos, which plus 1 wraps to 0, so the result is empty.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

// The length check keeps a lone quote from counting as both ends, and keeps the subtraction in
// `inside` from wrapping below 0.
bool is_enclosed(std::string_view text, char first, char last) {
    return text.size() >= 2 && text.front() == first && text.back() == last;
}

std::string_view inside(std::string_view enclosed) { return enclosed.substr(1, enclosed.size() - 2); }

std::string written(double number) { return fmt::format("{}", number); }

std::string written(const std::string& text) {
    std::string quoted = "\"";
    for (const char character : text) {
        const std::size_t escape = escaped_characters.find(character);
        if (escape == std::string_view::npos) {
            quoted += character;
        } else {
            quoted += {'\\', escape_letters[escape]};
        }
    }
    return quoted + '"';
}

// Gives nothing when a backslash is the last character or precedes an unknown letter. The value
// "a\" is such a case: its closing quote is taken off first, which leaves the backslash without a
// partner.
std::optional<std::string> unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        const std::size_t escape = ++i < text.size() ? escape_letters.find(text[i]) : std::string_view::npos;
        if (escape == std::string_view::npos) return std::nullopt;
        plain += escaped_characters[escape];
    }
    return plain;
}

std::optional<Ini::Entry> parse_entry(std::string_view text) {
    if (is_enclosed(text, '"', '"')) return unescaped(inside(text));
    return parse_number(text);
}

/// Stores a `key=value` line, and says whether it was one.
bool read_key(std::string_view line, Ini::Section& section) {
    // The first equals sign divides the line, so a value may contain more of them but a key may
    // not.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) return false;
    auto entry = parse_entry(trimmed(line.substr(equals + 1)));
    // Stored only once the value has been read, so a bad line leaves an earlier value of its key
    // in place.
    if (entry) section.insert_or_assign(std::string(trimmed(line.substr(0, equals))), std::move(*entry));
    return entry.has_value();
}

}  // namespace

Ini Ini::parse(std::string_view file) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    // Left in place, the mark would hide the first header, and the keys under it would be skipped.
    if (file.starts_with(byte_order_mark)) file.remove_prefix(byte_order_mark.size());

    Ini ini;
    Section* section = nullptr;
    while (!file.empty()) {
        const std::string_view line = trimmed(take_line(file));
        if (line.empty()) continue;
        if (is_enclosed(line, '[', ']')) {
            // A repeated header reopens the same section and adds to it. The pointer stays valid,
            // as inserting into a map does not move its elements.
            section = &ini.sections[std::string(inside(line))];
        } else if (section == nullptr || !read_key(line, *section)) {
            ++ini.unreadable_lines;
        }
    }
    return ini;
}

// Sections and keys come out in the sorted order of the maps, not in that of the file read.
std::string Ini::to_text() const {
    std::string file;
    for (const auto& [name, section] : sections) {
        file += fmt::format("[{}]\n", name);
        for (const auto& [key, entry] : section) {
            file += fmt::format("{}={}\n", key, std::visit([](const auto& value) { return written(value); }, entry));
        }
    }
    return file;
}

std::optional<double> Ini::number(std::string_view section, std::string_view key) const {
    // `get_if` returns null for a null pointer as well as for the other kind, so one test covers
    // both.
    const auto* found = std::get_if<double>(find(section, key));
    return found != nullptr ? std::optional(*found) : std::nullopt;
}

// The view points into the stored entry, so it must not be used after that entry is changed or
// removed.
std::optional<std::string_view> Ini::text(std::string_view section, std::string_view key) const {
    const auto* found = std::get_if<std::string>(find(section, key));
    return found != nullptr ? std::optional<std::string_view>(*found) : std::nullopt;
}

void Ini::set(std::string_view section, std::string_view key, Entry entry) {
    sections[std::string(section)].insert_or_assign(std::string(key), std::move(entry));
}

const Ini::Entry* Ini::find(std::string_view section, std::string_view key) const {
    const auto keys = sections.find(section);
    if (keys == sections.end()) return nullptr;
    const auto found = keys->second.find(key);
    return found != keys->second.end() ? &found->second : nullptr;
}

std::optional<double> parse_number(std::string_view text) {
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Requiring `stop == end` refuses "12ab", where reading stops after 12. The last test refuses
    // "inf" and "nan", which `from_chars` accepts.
    return error == std::errc{} && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::string_view take_line(std::string_view& text) {
    std::string_view line = text.substr(0, text.find('\n'));
    // Counts the line feed too, before the carriage return is dropped: of "a\r\nb" it removes 3
    // characters and returns "a". `min` covers a last line without a line feed.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

}  // namespace td
