#pragma once

#include <optional>
#include <string_view>

namespace td {

/// Reads "2030-01-31 23:59:59", whatever marks stand between the numbers, as seconds since 1970.
std::optional<double> s_time(std::string_view text);

}  // namespace td
