#pragma once

#include <optional>

#include "runtime/fields.h"

// The text form of a list of values: "r1;t2:6162a2:r2;r0.5;u" is the number 1, the text "ab", the array of 2 and 0.5,
// and no value. Texts are spelt in hexadecimal, so nothing in a list ever needs escaping.

namespace td {

std::string to_list_text(const Values& values);
/// Nothing, if the text is damaged in any way.
std::optional<Values> from_list_text(std::string_view text);

}  // namespace td
