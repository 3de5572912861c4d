/*
 * Converts a settings file to Base64 text and back, by shifting bits through a small buffer.
 * Encoding first brings the line endings to CR LF, and decoding leaves them so.
 */
#include "online/wire/save_text.h"

#include <cstdint>

#include "runtime/text.h"

namespace td {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!-";

std::string with_crlf_endings(std::string_view file) {
    // Endings that are already CR LF are reduced first, or they would come out as CR CR LF.
    std::string lines = replace_all(std::string(file), "\r\n", "\n");
    if (!lines.empty() && !lines.ends_with('\n')) lines += '\n';
    return replace_all(std::move(lines), "\n", "\r\n");
}

}  // namespace

std::string url_64encode(std::string_view file) {
    std::string text;
    std::uint32_t bits = 0;
    int held = 0;
    for (const unsigned char byte : with_crlf_endings(file)) {
        bits = bits << 8 | byte;
        for (held += 8; held >= 6; held -= 6) text += alphabet[bits >> (held - 6) & 63];
    }
    // One byte left over leaves 2 bits and two leave 4, filled up with zeros to a last letter.
    if (held > 0) text += alphabet[bits << (6 - held) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> url_64decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Takes off two marks at most: a third isn't in the alphabet, and the loop refuses it.
    text.remove_suffix(text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0);

    std::string file;
    std::uint32_t bits = 0;
    int held = 0;
    for (const char letter : text) {
        const std::size_t value = alphabet.find(letter);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        for (held += 6; held >= 8; held -= 8) file += static_cast<char>(bits >> (held - 8) & 255);
    }
    return file;
}

}  // namespace td
