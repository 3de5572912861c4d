#pragma once

#include "runtime/colour.h"

namespace td {

inline constexpr Colour col_green{118, 255, 118};   ///< Tier C, wind, healing.
inline constexpr Colour col_blue{104, 169, 232};    ///< Tier B, water, ammunition.
inline constexpr Colour col_purple{247, 115, 255};  ///< Tier A.
inline constexpr Colour col_gold{232, 200, 104};    ///< Tier S, earth, gold.
inline constexpr Colour col_red{255, 95, 90};       ///< Tier X, fire, attack.
inline constexpr Colour col_yellow{255, 234, 32};
inline constexpr Colour col_violet{146, 2, 255};
inline constexpr Colour col_sky{106, 206, 255};
inline constexpr Colour col_pink{255, 27, 125};
inline constexpr Colour col_magenta{255, 95, 255};

/// The colours above by number, for where the number is computed: 1 to 9 in their order, and 11. Any other is white.
Colour s_get_color(int number);

/// One of the hues that a scene may take, from 0 to 255, at random.
double s_get_bg_color();

}  // namespace td
