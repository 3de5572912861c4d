#pragma once

#include <string_view>

namespace td {

/// Whether this is an http or https address, free of blanks and control characters.
bool is_web_link(std::string_view url);

/// Opens a web link in the player's browser without waiting for it, and says whether that was begun. Links come from
/// the server, so any other address is refused and none passes through a shell.
bool open_web_link(std::string_view url);

}  // namespace td
