#pragma once

#include <cstdint>
#include <vector>

namespace td::server {

/// The bosses of a run in the order they are met, and the gun of each. It depends on its seed alone, so everyone who
/// plays on one date or in one league meets the same, and nothing but the seed is stored.
struct LineUp {
    std::vector<int> bosses;
    std::vector<int> guns;
};

LineUp speed_run_line_up(std::uint32_t seed);
LineUp daily_line_up(std::uint32_t seed);

}  // namespace td::server
