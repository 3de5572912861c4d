/*
 * Fires a companion's gun. fire_when_ready() counts `ptime2` down, then s_o_jj_fire() aims, runs
 * the gun's pattern and reshapes the returned bullet to suit the kind of companion. Guns that keep
 * firing leave `burst` running, and continue_burst() sends their later shots through the same
 * path. Hostile companions take a separate one, fire_at_hero().
 */
#include <utility>

#include "combat/bullets/enemy_bullet.h"
#include "combat/bullets/player_bullet.h"
#include "combat/companions/companion.h"
#include "combat/companions/flourishes.h"
#include "combat/enemy/bosses.h"
#include "combat/enemy/enemy.h"
#include "frame/slots.h"
#include "run/hero/player.h"
#include "run/loadout/firing.h"
#include "run/loadout/items.h"

namespace td {
namespace {

constexpr double reload_ticks = 40;

bool in_slow_motion() {
    const player* const hero = find<player>();
    return hero != nullptr && hero->in_slow_motion();
}

/// The puppet's stream of bullets lasts as long as the hero's own, and draws on the hero's rounds.
bool hero_feeds_stream() {
    player* const hero = find<player>();
    if (hero == nullptr || !hero->alive() || hero->nofire <= 0 || get_v2s(slot_ammo) < 3) return false;
    hero->s_reduce_num(gun::machine_revolution);
    return true;
}

}  // namespace

void o_jj::fire_when_ready() {
    if (at_most(ptime, 0)) return;
    if (above(ptime2, 0)) {
        ptime2 -= game().GAME_SPEED;
        // Each shot swells the ball by 0.3 over `size`. At 0.01 a tick it is back to normal after
        // 30 ticks, within the usual reload of 40.
        if (is_ball() && !king_flag && xscale > size) set_scale(xscale - 0.01 * game().GAME_SPEED);
    } else if (is_hostile()) {
        fire_at_hero();
    } else if (living_enemy() != nullptr) {
        if (type == jj_spirit && !(gunid == gun::limitless && in_slow_motion())) spend_round();
        s_o_jj_fire(gunid);
    }
}

void o_jj::fire_at_hero() {
    const player* const hero = find<player>();
    if (hero == nullptr || !hero->alive()) return;
    set_scale(0.8);
    ptime2 = 120;
    shotangle = direction_to(position(), hero->position()) + random_real(-15, 15);
    fire_bu_e(position(), shotangle).bln = 1;
    flash_muzzle(position(), shotangle);
}

/// A spirit that finds its gun empty has this one shot left.
void o_jj::spend_round() {
    // With `pnum` at 1, the first call brings it to 0 and the second sets `ptime` to 0. Neither
    // stops the caller from firing, so the last shot still leaves the gun.
    if (pnum > 0) {
        pnum -= 1;
    } else {
        ptime = 0;
    }
}

o_bu* o_jj::s_o_jj_fire(int gun_id) {
    const enemy* const foe = living_enemy();
    if (foe == nullptr) return nullptr;

    img_dir = foe->x > x ? 1 : -1;
    shotangle = direction_to(position(), foe->position()) + random_real(-10, 10);
    s_gun_location();
    o_bu* const bullet = run_pattern(gun_id);
    // Set before the null check, so that a pattern that returns no bullet still costs the reload.
    // A `psp` of 2 means 20 ticks.
    if (type == jj_spirit) ptime2 = reload_ticks / psp;
    // Replaces the first aim after the pattern has run, so it reaches only the returned bullet. A
    // `wawa_dir` of 20 strays by up to 10 degrees either way.
    if (type == jj_puppet) shotangle = direction_to(position(), foe->body_point()) + random_real(-0.5, 0.5) * wawa_dir;
    if (bullet == nullptr) return nullptr;

    bullet->direction = bullet->rotation = shotangle;
    bullet->bln = 1;
    bullet->cri = false;  // This only hides the trail: the bonus that it rolled stays.
    if (type == jj_ball) {
        shape_ball_shot(*bullet);
    } else {
        bullet->res = s_get_gunres(gun_id);
        c_ef_fire(muzzle(), 0.5, shotangle);
        if (type == jj_puppet) shape_puppet_shot(*bullet);
    }
    return bullet;
}

/// A new bullet takes its volley and its attack from the run, so those are swapped while the pattern fires: that
/// reaches every pellet of a spread.
o_bu* o_jj::run_pattern(int gun_id) {
    // Fired under `silent_volley`, a companion's bullets can miss without drawing a counter-shot.
    // The hero's own number is put back below.
    const int volley = std::exchange(game().g_turn, o_bu::silent_volley);
    const double attack = get_v2s(slot_atk);
    if (type == jj_spirit) set_v2s(slot_atk, gatk);

    fire_nofire = false;
    o_bu* const bullet = s_fire_bu(*this, gun_id);

    if (type == jj_spirit) set_v2s(slot_atk, attack);
    game().g_turn = volley;
    return bullet;
}

void o_jj::shape_ball_shot(o_bu& bullet) {
    // Twice the attack read at the start, plus half of what the hero has gained since. With 50
    // then and 80 now, that is 100 + 15, and a small random extra.
    bullet.atk = 2 * satk + round_down((get_v2s(slot_atk) - satk) / 2) + random_int(1, 10);
    bullet.atkadd += s_item_do(item::ball_core);
    bullet.rsp = 10;
    ptime2 = reload_ticks;
    if (!king_flag) set_scale(size + 0.3);
    flash_muzzle(position(), shotangle);
    // Must come last: elements override the reload, speed and scale set above, and a fusing ball
    // destroys itself in there.
    yuansu_do(bullet);
}

void o_jj::continue_burst() {
    const auto fire_every = [&](int ticks, int pattern) {
        // With `ticks` at 5, shots fall at 16, 11, 6 and 1 ticks left, so the last one comes as
        // the burst ends.
        if (burst.left() % ticks == 1) fire_burst_shot(pattern);
    };
    switch (gunid) {
        case gun::burst_smg: return fire_every(5, weak_shot);
        case gun::peerless: return fire_every(5, gun::starter);
        case gun::chameleon: return fire_every(3, gun::starter);
        case gun::devil_fish: return continue_charge();
        case gun::machine_revolution: return continue_stream();
        default: return;
    }
}

o_bu* o_jj::fire_burst_shot(int pattern) {
    o_bu* const bullet = s_o_jj_fire(pattern);
    // The shot borrows another gun's pattern, and s_o_jj_fire() gave it that gun's resistance
    // kind. This restores the companion's own.
    if (bullet != nullptr) bullet->res = s_get_gunres(gunid);
    return bullet;
}

void o_jj::continue_charge() {
    if (burst.left() > 1) {
        s_gun_location();
        if (burst.left() % 5 == 1) c_ef_blured(muzzle(), 0.02 * burst.left() / 60);
        return;
    }
    o_bu* const bullet = fire_burst_shot(gun::starter);
    if (bullet == nullptr) return;
    // A charge of 140 adds 0.35 to the scale and 2 to `atkadd`. If no bullet came, the charge is
    // left for run_timers() to clear.
    bullet->grow(0.5 * max_xuli / 200);
    bullet->atk = round_down(get_v2s(slot_atk) / 2) + (type == jj_spirit ? gun_stats(gunid).attack : 0);
    bullet->atkadd += max_xuli / 70;
    max_xuli = 0;
    if (const player* const hero = find<player>()) fire_ef(hero->body_point());
}

void o_jj::continue_stream() {
    // Each shot rearms the timer for 5 more ticks. Any early return skips that, and the stream
    // ends.
    if (burst.left() != 1 || living_enemy() == nullptr) return;
    if (type == jj_puppet && !hero_feeds_stream()) return;
    if (type == jj_spirit) spend_round();
    fire_burst_shot(gun::starter);
    burst.set(5);
}

}  // namespace td
