/*
 * Turns a server's text into values that can be asked for anything. The raw text is measured
 * first, and only then parsed, with a failure giving an absent value instead of an exception.
 * Looking into an absent value gives another absent one, so lookups can be chained and checked
 * once at the end. Parts share the parsed document and copy nothing from it.
 */
#include "online/wire/json.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "runtime/text.h"

namespace td {
namespace {

/// Measures a text without building anything, so that a monstrous one costs no more than a glance.
bool within_limits(std::string_view text) {
    if (text.size() > Json::max_bytes) return false;

    int depth = 0;
    int values = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char mark = text[at];
        // Steps over the escaped character, so that \" doesn't end the text and expose the
        // brackets and commas after it.
        if (mark == '\\') ++at;
        if (mark == '"') quoted = !quoted;
        if (quoted) continue;

        if (mark == '[' || mark == '{') ++depth;
        if (mark == ']' || mark == '}') --depth;
        if (mark == ',') ++values;
        if (depth > Json::max_depth || values > Json::max_values) return false;
    }
    return true;
}

std::optional<double> number_in(std::string_view text) {
    double value = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), value);
    // The number must fill the text: "12" is one, while "12a", " 12" and the empty text are not.
    if (error != std::errc{} || stop != text.end()) return std::nullopt;
    return value;
}

}  // namespace

Json Json::parse(std::string_view text) {
    if (!within_limits(text)) return {};
    auto document = nlohmann::json::parse(text, /*callback=*/nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return {};

    Json json;
    json.value_ = std::make_shared<const nlohmann::json>(std::move(document));
    return json;
}

bool Json::is_null() const { return present() && value_->is_null(); }
bool Json::is_object() const { return present() && value_->is_object(); }
bool Json::is_array() const { return present() && value_->is_array(); }

Json Json::operator[](std::string_view key) const {
    if (!is_object()) return {};
    const auto found = value_->find(key);
    return found == value_->end() ? Json{} : part(*found);
}

std::vector<Json> Json::entries(std::size_t limit) const {
    std::vector<Json> found;
    const std::size_t size = is_array() ? std::min(value_->size(), limit) : 0;
    for (std::size_t index = 0; index < size; ++index) found.push_back(part((*value_)[index]));
    return found;
}

Json Json::unpacked() const {
    if (!present() || !value_->is_string()) return {};
    // The inner text is measured afresh, so its depth counts from 0 again.
    return parse(value_->get_ref<const std::string&>());
}

std::optional<double> Json::number() const {
    std::optional<double> value;
    if (present() && value_->is_number()) value = value_->get<double>();
    if (present() && value_->is_string()) value = number_in(value_->get_ref<const std::string&>());
    // Also turns away "inf" and "nan", which from_chars accepts: a comparison with NaN is false.
    return value && std::abs(*value) <= max_number ? value : std::nullopt;
}

std::optional<std::string> Json::text(int limit) const {
    if (!present() || !value_->is_string()) return std::nullopt;
    return std::string(first_characters(value_->get_ref<const std::string&>(), limit));
}

Json Json::part(const nlohmann::json& inner) const {
    Json json;
    // Points at the inner value but shares ownership of the whole document, so a part may outlive
    // the Json it came from.
    json.value_ = {value_, &inner};
    return json;
}

std::string json_quoted(std::string_view text) {
    // Without the replacing handler, dump would throw on a text that isn't valid UTF-8.
    return nlohmann::json(text).dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

}  // namespace td
