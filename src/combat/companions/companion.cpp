#include "combat/companions/companion.h"

#include "runtime/world.h"

namespace td {

void o_jj::fields(Fields&) {}

void o_jj::on_create() {}

o_jj& launch_ball(CompanionKind, Vec2 at, double, double, double) { return create<o_jj>(at); }

void summon_puppet(player&) {}

void hero_wawa_fire(player&) {}

}  // namespace td
