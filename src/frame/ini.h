#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace td {

/// The contents of an INI file, in the dialect that the game's files are written in:
///
///     [section]
///     number=240
///     text="quoted, with \" \\ \n and \r escaped"
///
/// Quotes alone tell a text from a number, so a text of digits stays a text, and no text can forge a line.
class Ini {
public:
    using Entry = std::variant<double, std::string>;
    using Section = std::map<std::string, Entry, std::less<>>;

    std::map<std::string, Section, std::less<>> sections;
    int unreadable_lines = 0;  ///< How many lines `parse` had to skip.

    /// Never fails: it keeps every line it can read. Lines end in LF or CR LF, and of two equal keys the later holds.
    static Ini parse(std::string_view file);
    std::string to_text() const;

    // Each is empty when the key is absent or holds the other kind.

    std::optional<double> number(std::string_view section, std::string_view key) const;
    std::optional<std::string_view> text(std::string_view section, std::string_view key) const;

    /// Names are plain words. A number that is not finite can be written, but not read back.
    void set(std::string_view section, std::string_view key, Entry entry);
    const Entry* find(std::string_view section, std::string_view key) const;
};

/// The finite number that the whole of `text` spells, if it does.
std::optional<double> parse_number(std::string_view text);

/// Removes the first line from `text`, and returns it without its LF or CR LF.
std::string_view take_line(std::string_view& text);

}  // namespace td
