#include "run/loadout/firing.h"

#include "combat/bullets/player_bullet.h"
#include "runtime/world.h"

namespace td {

Pic s_gun_type(BulletLook) { return {}; }

void s_fire(player&, int) {}

o_bu* s_fire_bu(Shooter&, int) { return {}; }

o_bu& fire_bu(Vec2 at, const Instance*) { return create<o_bu>(at); }

void send_back(const ob_bu2&) {}

void fire_ef(Vec2) {}

}  // namespace td
