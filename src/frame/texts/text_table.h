#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

namespace td::texts {

struct Entry {
    int index;
    std::string_view text;
};

/// Lays numbered entries out for direct indexing, with "" in the gaps. An index past `last` fails the build.
template <int last>
consteval auto text_table(std::initializer_list<Entry> entries) {
    std::array<std::string_view, last + 1> table;
    table.fill("");
    for (const Entry& entry : entries) table.at(entry.index) = entry.text;
    return table;
}

}  // namespace td::texts
