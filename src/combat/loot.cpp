#include "combat/loot.h"

#include "runtime/world.h"

namespace td {

void o_gold::on_create() {}

void obj_heart::on_create() {}

o_gold& c_gold(Vec2 at, double) { return create<o_gold>(at); }

}  // namespace td
