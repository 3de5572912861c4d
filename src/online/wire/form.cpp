/*
 * Builds the text of a request as key=value pairs joined by "&". Texts and numbers pass through
 * url_encode, while a save is appended as it stands, and so are the keys.
 */
#include "online/wire/form.h"

#include <fmt/core.h>

namespace td {
namespace {

bool is_unreserved(char byte) {
    // Plain comparisons don't depend on the locale, and are well defined for bytes above 127,
    // which are negative where char is signed.
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           std::string_view("-._~").find(byte) != std::string_view::npos;
}

}  // namespace

Form& Form::add(std::string_view key, std::string_view text) { return add_encoded(key, url_encode(text)); }
Form& Form::add(std::string_view key, double number) { return add(key, fmt::format("{}", number)); }
Form& Form::add_save(std::string_view save) { return add_encoded("save", save); }

Form& Form::add_encoded(std::string_view key, std::string_view encoded) {
    text_ += fmt::format("{}{}={}", text_.empty() ? "" : "&", key, encoded);
    return *this;
}

std::string url_encode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (is_unreserved(byte)) {
            encoded += byte;
        } else {
            // The byte 0xE5 becomes "%E5", so a UTF-8 character of three bytes takes nine.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

}  // namespace td
