#pragma once

#include <array>
#include <string>

#include "online/wire/json.h"
#include "runtime/numbers.h"

// Each of these leaves its target as it was when the server sent nothing of the right type.

namespace td {

inline void read_into(double& target, const Json& value) { target = value.number().value_or(target); }
inline void read_into(int& target, const Json& value) { target = whole(value.number().value_or(target)); }
inline void read_into(std::string& target, const Json& value) { target = value.text().value_or(target); }

/// Fills a table from its start, as far as the served one reaches.
template <class Entry, std::size_t size>
void read_into(std::array<Entry, size>& table, const Json& value) {
    auto target = table.begin();
    for (const Json& entry : value.unpacked().entries(size)) read_into(*target++, entry);
}

}  // namespace td
