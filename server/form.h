#pragma once

#include <charconv>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace td::server {

/// Thrown wherever a request turns out to be unacceptable; the service undoes what the request did and answers with
/// the status. The reason is sent back, so it never quotes a value.
class Refusal : public std::runtime_error {
public:
    enum Status { malformed = 400, unknown_player = 403, not_found = 404, wrong_method = 405, too_large = 413 };

    Refusal(Status why, const std::string& reason) : std::runtime_error(reason), status(why) {}

    Status status;
};

/// The number that the whole text spells, if it fits the type.
template <class Number>
std::optional<Number> parse_number(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

/// Whether the bytes are well-formed UTF-8 without a NUL.
bool is_text(std::string_view bytes);

/// The number of characters in well-formed UTF-8.
std::size_t character_count(std::string_view text);

/// The decoded values of a query or of a request body. Nothing unchecked gets past it: every value is proper text, and
/// asking for one that is missing or of the wrong kind throws a `Refusal`.
class Form {
public:
    explicit Form(std::string_view encoded);

    [[nodiscard]] std::string_view text(std::string_view key) const;
    [[nodiscard]] std::string_view text_or_empty(std::string_view key) const;

    template <class Number>
    [[nodiscard]] Number number(std::string_view key) const {
        if (const auto parsed = parse_number<Number>(text(key))) return *parsed;
        throw bad_value(key);
    }

    static Refusal bad_value(std::string_view key);

private:
    void add(std::string_view pair);

    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace td::server
