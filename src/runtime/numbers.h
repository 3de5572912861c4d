#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// The game counts in doubles, and ten steps of 0.1 fall a hair short of 1. Wherever a sum of steps meets a threshold
// or is rounded, compare and round through these.

namespace td {

inline constexpr double tolerance = 1e-6;
inline constexpr double pi = std::numbers::pi;

constexpr bool at_least(double value, double threshold) { return value >= threshold - tolerance; }
constexpr bool at_most(double value, double threshold) { return value <= threshold + tolerance; }
constexpr bool above(double value, double threshold) { return !at_most(value, threshold); }
constexpr bool below(double value, double threshold) { return !at_least(value, threshold); }
constexpr bool nearly(double a, double b) { return at_least(a, b) && at_most(a, b); }

inline double round_down(double value) { return std::floor(value + tolerance); }
inline double round_up(double value) { return std::ceil(value - tolerance) + 0.0; }  // + 0.0 turns -0 into 0

/// Rounds down to an int. Safe for any input, so files and servers may supply it.
inline int whole(double value) {
    constexpr double limit = 1e9;
    return std::isnan(value) ? 0 : static_cast<int>(round_down(std::clamp(value, -limit, limit)));
}

constexpr int sign(double value) { return (value > 0) - (value < 0); }
constexpr double clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

/// Whether `value` lies from `first` to `last`, both included.
constexpr bool within(double value, double first, double last) { return first <= value && value <= last; }

}  // namespace td
