#pragma once

#include "harness/duel.h"
#include "shop/shop.h"

// Short cuts from a fight to the wheel, the shops and the tutorial's hints.

namespace td {

inline sys_choose& shop() { return *find<sys_choose>(); }

/// Fells the boss of a floor, and waits until it has left the wheel behind.
void beat_boss(Duel& duel, int floor);
/// Beats a boss, and waits until a shop of that kind takes taps.
void visit_shop(Duel& duel, ShopType type = store_plain, int floor = 5);
/// Taps one of the shop's buttons.
void click(Duel& duel, int button);
/// Leaves the shop, and waits for the next fight.
void leave_shop(Duel& duel);

/// Does what brings the current tutorial step's hint up, and says whether it came.
bool await_hint(Duel& duel);

}  // namespace td
