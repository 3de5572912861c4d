#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace td {

/// A value from a server, which may be anything. All that the game reads from the network passes through here, so this
/// is where sizes, depths and types are checked: asking for what isn't there gives nothing, and never throws.
class Json {
public:
    static constexpr std::size_t max_bytes = 1024 * 1024;
    static constexpr int max_depth = 8;
    static constexpr int max_values = 10'000;
    static constexpr int max_characters = 2000;
    /// Beyond any score or amount, and far enough from infinity that sums and products of served numbers are finite.
    static constexpr double max_number = 1e12;

    /// Absent unless `text` is JSON within the limits.
    static Json parse(std::string_view text);

    bool present() const { return value_ != nullptr; }
    bool is_null() const;
    bool is_object() const;
    bool is_array() const;

    Json operator[](std::string_view key) const;
    /// The first `limit` entries of an array.
    std::vector<Json> entries(std::size_t limit) const;
    /// What a text holds, read as JSON in its turn. The servers send their tables that way.
    Json unpacked() const;

    /// A number, or a text that is one.
    std::optional<double> number() const;
    /// A text, cut to `limit` characters.
    std::optional<std::string> text(int limit = max_characters) const;

private:
    Json part(const nlohmann::json& inner) const;

    std::shared_ptr<const nlohmann::json> value_;  ///< Keeps the whole document alive.
};

/// A text as JSON writes it, quotes included.
std::string json_quoted(std::string_view text);

}  // namespace td
