#include "combat/companions/ring.h"

#include "runtime/world.h"

namespace td {

void ef_circle::on_create() {}

ef_circle& c_ef_circle(Vec2 at, double, Colour) { return create<ef_circle>(at); }

void keep_guard_ring(Fighter&, int) {}

void keep_shield_ball(Fighter&, int, bool) {}

void keep_turret(Fighter&, int, bool) {}

}  // namespace td
