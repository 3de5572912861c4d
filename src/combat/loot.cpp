#include "combat/loot.h"

#include "runtime/world.h"

namespace td {

void o_gold::on_create() {}

void obj_heart::on_create() {}

void s_out_coin(const enemy&, CoinReason) {}

o_gold& c_gold(Vec2 at, double) { return create<o_gold>(at); }

}  // namespace td
