#include "combat/enemy/enemy.h"

#include "frame/effects/spawners.h"
#include "runtime/world.h"

namespace td {

void enemy::fields(Fields&) {}

void enemy::on_create() {}

void enemy::big_boss_set(int) {}

void enemy::enemy_gun_setup() {}

void enemy::disarm() {}

void enemy::fire_e(int) {}

void enemy::exclaim(const char* mark) const {
    ef_text({x + random_real(-20, 20), y - body - random_real(50, 70)}, mark);
}

bool enemy::reflect(const o_bu&) { return false; }

void enemy::on_hit() {}

void enemy::on_head_hit() {}

void enemy::on_hero_missed() {}

void enemy::on_hero_fired() {}

void enemy::on_hero_jumped() {}

void enemy::on_hero_hurt() {}

void enemy::on_bullet_made(ob_bu2&) {}

void enemy::on_bullet_ready(ob_bu2&) {}

enemy* living_enemy() {
    enemy* const foe = find<enemy>();
    return foe != nullptr && foe->alive() ? foe : nullptr;
}

}  // namespace td
