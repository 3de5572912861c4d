/*
 * Decodes `key=value&key=value` text into a map and hands out the values by key. The constructor
 * cuts the text into pairs and `add` checks and decodes each one, so malformed input throws before
 * there is a `Form` to use.
 */
#include "server/form.h"

#include <algorithm>

#include <fmt/core.h>
#include <utf8.h>

namespace td::server {
namespace {

constexpr std::size_t max_values = 16;

char escaped_byte(std::string_view digits) {
    unsigned char byte = 0;
    const char* const stop = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
    // Both digits have to be read: `%4` at the end of the text and `%4G` each stop after one.
    if (stop - digits.data() != 2) throw Refusal(Refusal::malformed, "broken percent escape");
    return static_cast<char>(byte);
}

std::string decode(std::string_view encoded) {
    std::string decoded;
    decoded.reserve(encoded.size());
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        if (encoded[at] == '%') {
            decoded += escaped_byte(encoded.substr(at + 1, 2));
            at += 2;
        } else {
            decoded += encoded[at] == '+' ? ' ' : encoded[at];
        }
    }
    // Checked after decoding, since escapes can spell bytes that the raw text did not show: `%00`
    // gets this far and is refused here.
    if (!is_text(decoded)) throw Refusal(Refusal::malformed, "not UTF-8 text");
    return decoded;
}

}  // namespace

bool is_text(std::string_view bytes) {
    return utf8::is_valid(bytes.begin(), bytes.end()) && bytes.find('\0') == std::string_view::npos;
}

std::size_t character_count(std::string_view text) {
    return static_cast<std::size_t>(utf8::distance(text.begin(), text.end()));
}

Form::Form(std::string_view encoded) {
    while (!encoded.empty()) {
        const std::string_view pair = encoded.substr(0, encoded.find('&'));
        add(pair);
        // Drops the pair and its `&`; the last pair may have none, hence the minimum. For
        // `a=1&b=2` that is 4 characters, then 3.
        encoded.remove_prefix(std::min(pair.size() + 1, encoded.size()));
    }
}

void Form::add(std::string_view pair) {
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) throw Refusal(Refusal::malformed, "a key has no value");
    if (values_.size() == max_values) throw Refusal(Refusal::malformed, "too many values");

    // Decoded only after the split, so an escaped `&` or `=` stays part of its value. `a=b=c`
    // gives `a` the value `b=c`.
    const bool is_new = values_.emplace(decode(pair.substr(0, equals)), decode(pair.substr(equals + 1))).second;
    if (!is_new) throw Refusal(Refusal::malformed, "a key is repeated");
}

std::string_view Form::text(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) throw bad_value(key);
    return found->second;
}

std::string_view Form::text_or_empty(std::string_view key) const {
    return values_.contains(key) ? text(key) : std::string_view{};
}

Refusal Form::bad_value(std::string_view key) {
    return {Refusal::malformed, fmt::format("missing or bad value: {}", key)};
}

}  // namespace td::server
