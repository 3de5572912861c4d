// The enemy's tick: walking in, charging its gun and suffering its statuses.

#include "combat/enemy/enemy.h"

#include "combat/enemy/bosses.h"
#include "frame/easing.h"
#include "frame/effects/particles.h"
#include "frame/effects/spawners.h"
#include "frame/palette.h"
#include "frame/screen.h"
#include "frame/slots.h"
#include "run/controller.h"
#include "run/hero/player.h"
#include "run/loadout/items.h"

namespace td {

enemy* living_enemy() {
    enemy* const foe = find<enemy>();
    return foe != nullptr && foe->alive() ? foe : nullptr;
}

void enemy::step() {
    velocity = {};
    report_to_boss_bar();
    if (ui_isopen() || game().GAME_STOP) return;

    if (!alive()) fall();
    if (destroyed()) return;
    // Damage such as suffer deals only lowers hp. The defeat itself starts here, on a later tick.
    if (alive() && hp <= 0) collapse();

    velocity.y = rvsp * game().GAME_SPEED;
    anitime2 = anitime3 = anitime += 0.05 * game().GAME_SPEED;
    give_way_to_push();
    // Fighting is tested before walking in, so the tick that reaches the stand fires nothing.
    if (pp == fighting && get_v2s(slot_hp) > 0) fight();
    if (pp == walking_in && alive()) walk_in();
    if (const player* const hero = find<player>(); hero != nullptr && big_boss) turn_toward(hero->x);
}

void enemy::report_to_boss_bar() {
    if (!initial && x > 0 && x < screen_width) {
        initial = true;
        if (boss > 0) boss_event(hp, cc);
    }
    if (system* const run = find<system>()) run->b_num = gunnum;
}

void enemy::walk_in() {
    const double speed = game().GAME_SPEED;
    if (type == hops_in) {
        y = ny - std::abs(std::sin(atime)) * 15;
        atime += 0.15 * pi * speed;
        // At normal speed a hop from 0 lasts seven ticks: six bring atime to 0.9 pi, the seventh
        // to 1.05 pi, where the sine turns negative.
        if (std::sin(atime) < 0) {
            atime = 0;
            emit(_p_OBJ, _p_bl_t, {x, ny}, random_int(1, 2));
        }
    }
    x = SC_V_TO(x, nx, (type == hops_in ? 8 : 5) * speed);
    if (x != nx) return;
    // It may arrive in mid-hop, so it is set down on its ledge.
    y = ny;
    pp = fighting;
}

/// A push drives it outward, and it bounces back off the screen's edge. The final boss has the whole arena.
void enemy::give_way_to_push() {
    constexpr double margin = 50;
    constexpr double rebound = 15;
    if (dis == 0) return;

    const int outward = big_boss || x > screen_centre.x ? 1 : -1;
    x += outward * dis * game().GAME_SPEED;
    const double edge = outward == 1 ? screen_width - margin : margin;
    // The product is positive only beyond the edge it is pushed toward, so one test serves both
    // sides: pushed left to x 40, (40 - 50) * -1 = 10, and x returns to 50.
    if (!big_boss && (x - edge) * outward > 0) {
        x = edge;
        dis -= rebound;
    }
    dis = below(std::abs(dis), 1) ? 0 : SC_V_TO(dis, 0, game().GAME_SPEED);
}

void enemy::turn_toward(double column) {
    const int facing = x > column ? -1 : 1;
    if (facing != img_dir) shotangle = -shotangle;  // The gun turns round with it.
    img_dir = facing;
}

// Goes on while it is falling, when the statuses still count down but enemy_boss_step is skipped.
void enemy::fight() {
    if (alive()) enemy_boss_step();
    player_fire = false;
    charge_and_fire();
    count_down_statuses();
}

void enemy::charge_and_fire() {
    constexpr double frenzy_burst = 36;
    const double speed = game().GAME_SPEED;
    if (below(guntime, ready_to_fire)) {
        // Freeze stops the charging, ice slows it: with guntimesp 0.1 and ice 50, a tick at normal
        // speed adds 0.05.
        if (freeze <= 0) guntime += guntimesp * speed * (1 - ice / 100);
        ice = SC_V_TO(ice, 0, speed);
    } else if (alive() && gtime <= 0 && freeze <= 0) {
        guntime = 0;
        // Added before firing, because drop_gun_if_spent keeps an empty gun while gtime is above
        // 0. A boss that spends its last round here can still finish the burst that end_step
        // fires.
        if (boss_is(affix::frenzy)) gtime += frenzy_burst;
        // If this shot empties the gun and disarms the boss, the next line reads the new gunid and
        // fires the starting gun.
        if (boss_is(affix::double_shot)) fire_e(gunid);
        fire_e(gunid);
    }
}

void enemy::count_down_statuses() {
    const double speed = game().GAME_SPEED;
    const int ribbons = s_item_num(item::ribbon_bow);
    blind = SC_V_TO(blind, 0, speed);
    freeze = SC_V_TO(freeze, 0, speed * (1 + ribbons / 2.0));
    suffer_poison(ribbons);
    // The burn loses a fixed 1 per call whatever the speed, so it has to be held back here when
    // time stands still.
    if (speed > 0) suffer_burn(ribbons);
}

/// Poison bites each time it runs out, and then most often starts over. Its countdown stands still with time, but a
/// bite that is due still lands.
void enemy::suffer_poison(int ribbons) {
    if (poison > 0) {
        if (game().GAME_SPEED > 0) --poison;
    } else if (poison > -1) {
        poison = one_in(8 + 7 * ribbons) ? no_poison : random_int(60, 120);
        // With hpmax 10000 a bite takes 160 or 260.
        suffer(std::min(round_down(hpmax * random_int(1, 2) / 100) + 60, 50000.0), col_green);
    }
}

void enemy::suffer_burn(int ribbons) {
    if (ffire <= 0) return;
    ffire = std::max(ffire - 1, 0.0);
    // An ffire of 62 drops to 61, bites and goes on to 60, and the loss is drawn from 2 to 60. The
    // last bite, at 1, takes 2.
    if (whole(ffire) % 30 != 1) return;
    --ffire;
    suffer(std::min(random_whole(2, std::max(ffire, 2.0)), 20000.0 * (1 + ribbons)), col_red);
}

void enemy::suffer(double loss, Colour colour) {
    if (hp <= 0) return;
    hp = std::max(hp - loss, 0.0);
    c_ef_num({x, y - body - 70}, loss, efn_damage, colour);
    if (boss > 0) boss_event(hp, cc);
}

void enemy::exclaim(const char* mark) const {
    ef_text({x + random_real(-20, 20), y - body - 50 - random_real(20)}, mark);
}

}  // namespace td
