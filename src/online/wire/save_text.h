#pragma once

#include <optional>
#include <string>
#include <string_view>

// A file travels to and from the server as Base64, with "!" for "+" and "-" for "/".

namespace td {

/// The cloud-save text of a file, whose lines it ends with CR LF.
std::string url_64encode(std::string_view file);
/// The file, unless `text` is anything but whole and well-formed.
std::optional<std::string> url_64decode(std::string_view text);

}  // namespace td
