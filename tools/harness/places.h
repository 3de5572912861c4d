#pragma once

#include <array>

#include "runtime/geometry.h"

// Where a player taps on the run's menus.

namespace td::places {

// The title.
inline constexpr std::array<Vec2, 4> mode_button{{{160, 1150}, {360, 1150}, {560, 1000}, {560, 1150}}};  ///< By `Mode`.
inline constexpr Vec2 theatre{160, 1000};
inline constexpr Vec2 leagues{360, 1000};
inline constexpr Vec2 difficulty{360, 500};

// The pause menu.
inline constexpr Vec2 pause_icon{56, 104};
inline constexpr Vec2 settle{160, 950};
inline constexpr Vec2 abandon{360, 950};
inline constexpr Vec2 resume{560, 950};
inline constexpr Vec2 bag{360, 1120};

// The result.
inline constexpr Vec2 revive{360, 900};
inline constexpr Vec2 home{360, 1100};
inline constexpr Vec2 upload{160, 1020};
inline constexpr Vec2 result_leagues{560, 1020};

}  // namespace td::places
