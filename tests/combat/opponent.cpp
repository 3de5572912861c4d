/*
 * Stages a fight in which the enemy acts: meet() replaces the enemy, face_boss() builds on it, and
 * the rest produce or count enemy bullets.
 */
#include "combat/opponent.h"

#include "combat/companions/companion.h"
#include "combat/companions/ring.h"

namespace td {

enemy& Opponent::meet(int floor, int boss_id) {
    destroy_all<enemy>();
    destroy_all<ob_bu2>();
    destroy_all<ef_circle>();
    destroy_all<o_jj>();
    // Bosses are kept one to five floors, so floor 5 uses entry 1.
    if (boss_id != 0) run().bossline[floor / 5] = boss_id;
    set_v2s(slot_floor, floor - 1);
    hero().create_enemy();
    return foe();
}

enemy& Opponent::face_boss(int boss_id, int gun_id) {
    enemy& boss = meet(5, boss_id);
    boss.gunid = gun_id;
    boss.enemy_gun_setup();
    boss.guntimesp = 0;
    await_fight();
    return boss;
}

int Opponent::shots_within(int ticks) {
    int shots = 0;
    // Counts before the first tick and after the last, so 3 ticks give 4 counts.
    for (; ticks >= 0; --ticks) {
        shots += count<ob_bu2>();
        destroy_all<ob_bu2>();
        if (ticks > 0) tick();
    }
    return shots;
}

void Opponent::wound_hero() {
    fire_bu_e(hero().body_point(), 0).rsp = 0;
    tick();
}

}  // namespace td
