// The enemy's fall, its loot, and the hand-over to the climb and the event wheel.

#include "combat/companions/ring.h"
#include "combat/enemy/bosses.h"
#include "combat/enemy/enemy.h"
#include "combat/loot.h"
#include "frame/depths.h"
#include "frame/effects/spawners.h"
#include "frame/sound.h"
#include "hub/heroes/souls.h"
#include "run/gains.h"
#include "run/hero/player.h"
#include "run/loadout/items.h"
#include "shop/event_wheel.h"

namespace td {

/// A dying hero wins nothing, so the enemy stays on its feet then.
void enemy::collapse() {
    // Leaving here changes nothing, not even `hp`.
    const player* const hero = find<player>();
    if (hero == nullptr || !hero->alive()) return;
    hp = 0;
    die = die_dying;
    // `fall` adds 3 a tick at speed 1, so this turns positive after nine ticks (-25 + 27 = 2), and
    // the tenth then moves the body to its falling depth.
    rvsp = -25;
    fling_gun();
    snd_play(FallSound::body);
    get_score(*this, score_floor);
}

void enemy::fall() {
    // `die_drop` lets the loot out on the first tick of the fall only.
    if (!die_drop) enemy_drop_loot();
    if (rvsp > 0) depth = depths::falling_fighter;

    const double speed = game().GAME_SPEED;
    // Spin and drift both carry the sign of `img_dir`, so a mirrored figure tumbles the other way.
    rotation += 10 * speed * img_dir;
    x -= 5 * speed * img_dir;
    rvsp += 3 * speed;
    alpha -= 0.025 * speed;

    // From full alpha this begins after about 20 ticks at speed 1, halfway through the fade, and
    // is repeated each tick until the body is gone.
    if (player* const hero = find<player>(); hero != nullptr && below(alpha, 0.5)) hero->change_enemy();
    if (above(alpha, 0)) return;
    // The next line still reads this enemy's fields, so the object has to outlive `destroy()`.
    destroy();
    if (boss > 0) create<sys_event>(screen_centre).offgun = gunnum <= 0 ? offgun : gun::starter;
}

void enemy::enemy_drop_loot() {
    die_drop = true;
    const Mode mode = game().g_mode;
    if (mode != mode_speed) s_out_coin(*this, mode == mode_daily ? coins_daily_kill : coins_kill);
    if (boss == 0) return;

    for (int showers = mode == mode_speed ? 3 : 1; showers > 0; --showers) s_out_coin(*this, coins_boss);
    give_up_soul();
    drop_treasure();
    // Runs after the showers, so that it reaches their coins too, along with those already lying
    // about.
    for (o_gold& coin : all<o_gold>()) coin.type = true;
}

void enemy::give_up_soul() const {
    if (soul_collection == soul_none) return;
    const bool new_soul = soul_collection == soul_to_take;
    if (new_soul) {
        hero_set_soul(boss, soul_gunid);
        for (int i = 0; i < 15; ++i) {
            const double speed = random_real(10, 30);
            c_ef_blood(position(), 0.5, speed, random_real(70, 110), cc).homing_timer.set(30);
        }
    }
    for (ef_circle& orb : all<ef_circle>()) {
        if (orb.type != ring_soul) continue;
        orb.pp = ef_circle::released;
        if (!new_soul) continue;
        orb.ptime = 60;
        // The points fly to the released orb; with several orbs, the last one visited sets the
        // target.
        for (obj_point& drop : all<obj_point>()) drop.target = orb.position();
    }
}

/// The more treasures the hero has, the rarer the next.
void enemy::drop_treasure() {
    drop_up += random_int(0, 15);
    // With `drop_up` at 10 and `get_item_mnum()` at 0 the mark is 80, which 19 rolls in 100 beat.
    // At 20 items the mark lies between 80 and 100, and from 99 up no roll beats it.
    const double to_beat = 90 - drop_up + random_int(0, get_item_mnum());
    if (random_int(0, 99) <= to_beat) return;

    const int treasure = get_boss_item(boss);
    // A treasure already owned is not replaced by another: the drop is simply lost.
    if (one_is_enough(treasure) && s_item_have(treasure)) return;
    s_out_item(position(), treasure, local_y);
    SC_Sound(Sound::item_drop, 2);
}

}  // namespace td
