/*
 * Sets fights up partly as a player would, by taps and ticks, and partly by writing straight into
 * the run's objects. run(), hero() and foe() look their object up at each call and dereference it,
 * so it must exist by then.
 */
#include "harness/duel.h"

#include "combat/companions/ring.h"
#include "harness/places.h"
#include "run/loadout/items.h"
#include "run/loadout/loadout.h"

namespace td {

void Duel::choose_mode(Mode mode) {
    tap(places::mode_button[mode]);
    tick(15);
}

void Duel::start_run(Mode mode) {
    skip_tutorial();
    launch_to_title();
    if (mode != mode_normal) choose_mode(mode);
    tap(start_band);
    await_fight();
}

void Duel::await_fight() {
    tick_until([] {
        const player* const hero = find<player>();
        const enemy* const foe = living_enemy();
        return hero != nullptr && foe != nullptr && hero->pp == player::phase_fight && foe->pp == enemy::fighting;
    });
}

void Duel::skip_to_floor(int floor, int boss_id) {
    // Integer division gives five floors one entry: 10 to 14 all set entry 2.
    if (boss_id != 0) run().bossline[floor / 5] = boss_id;
    destroy_all<enemy>();
    // Clears rings whose myid was set but no longer holds, so it comes after the enemies go.
    // Unassigned rings stay.
    for (ef_circle& ring : all<ef_circle>()) {
        if (ring.myid.assigned() && !ring.myid) ring.destroy();
    }
    // One below the floor asked for when create_enemy runs: 9 for floor 10.
    set_v2s(slot_floor, floor - 1);
    hero().create_enemy();
    await_fight();
}

void Duel::give_gun(int gun_id) { take_gun(hero(), gun_id, Grants::withheld); }

void Duel::give_item(int item_id) {
    s_get_item(hero(), item_id);
    s_set_atr(hero(), Grants::withheld);
}

void Duel::wear(int head_id, int body_id) {
    hero().head_id = head_id;
    hero().body_id = body_id;
    s_set_atr(hero(), Grants::withheld);
}

void Duel::fire_at(Vec2 target) {
    tick_until([&] {
        const double error = turn_between(hero().shotangle, direction_to(hero().body_point(), target));
        return hero().nofire <= 0 && std::abs(error) < 0.6;
    });
    fire();
}

}  // namespace td
