#pragma once

#include "runtime/geometry.h"

namespace td {

/// Rises fast from 0 and settles at 1, as `progress` goes from 0 to 1.
inline double sinpro(double progress) { return std::sin(progress * pi / 2); }

/// One `step` toward the target, and never past it.
inline double SC_V_TO(double value, double target, double step) {
    if (step == 0) return value;
    return at_most(std::abs(target - value), step) ? target : value + sign(target - value) * step;
}

/// Closes a tenth of the gap, and at least 1: for positions and counters.
inline double SC_VS_TO(double value, double target) {
    return SC_V_TO(value, target, std::max(1.0, std::abs(target - value) / 10));
}

inline Vec2 SC_VS_TO(Vec2 point, Vec2 target) { return {SC_VS_TO(point.x, target.x), SC_VS_TO(point.y, target.y)}; }

/// Closes a tenth of the gap, and at least 0.01: for scales and opacities.
inline double E_VS_TO(double value, double target) {
    return SC_V_TO(value, target, std::max(0.01, std::abs(target - value) / 10));
}

}  // namespace td
