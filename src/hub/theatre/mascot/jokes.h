#pragma once

#include <string>

namespace td {

/// What the mascot blurts out when a star is shaken loose.
std::string random_joke();

}  // namespace td
