#include "combat/bullets/enemy_bullet.h"

#include "runtime/world.h"

namespace td {

void ob_bu2::on_create() {}

ob_bu2& fire_bu_e(Vec2 at, double heading) {
    auto& bullet = create<ob_bu2>(at);
    bullet.direction = bullet.rotation = heading;
    bullet.rsp = 10;
    bullet.pp = true;
    return bullet;
}

}  // namespace td
