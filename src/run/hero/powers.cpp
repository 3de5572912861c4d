// What outfits and treasures keep up in every tick of a fight.

#include "assets/pictures.h"
#include "combat/companions/ring.h"
#include "combat/companions/rune.h"
#include "combat/enemy/enemy.h"
#include "frame/effects/particles.h"
#include "frame/effects/spawners.h"
#include "frame/palette.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "run/gains.h"
#include "run/hero/player.h"
#include "run/loadout/firing.h"
#include "run/loadout/items.h"
#include "run/loadout/loadout.h"

namespace td {
namespace {

constexpr double rage_height = 700;

Vec2 overhead(const player& hero) { return {hero.x, hero.y - 100}; }

/// Bursts particles in a box measured from the hero's body point.
void burst_around(const player& hero, ParticleKind kind, const Box& box, int count) {
    burst(_p_OBJ, kind, {box + hero.body_point()}, count);
}

void devil_flares(const player& hero, ParticleKind kind, int count) {
    burst_around(hero, kind, {-75, -55, 75, 75}, count);
}

void create_snowflake(const player& hero) {
    o_ef_snow& flake = create<o_ef_snow>(hero.position());
    flake.type = ring_snow;
    flake.myid = hero;
    flake.size = 1;
    flake.sp = random_real(360);
    flake.sprite = Pic::snowflake;
    flake.frame = random_int(0, 2);
    flake.depth = hero.depth + 1;
}

}  // namespace

void player::keep_powers() {
    keep_rings();
    keep_angel();
    if (s_out_isex(outfit::devil)) keep_devil();
    if (head_id == outfit::rune_master) keep_rune(0);
    if (s_out_isex(outfit::rune_master)) keep_rune(1);
    suffer_curses();
    keep_treasures();
}

void player::keep_rings() {
    using namespace outfit;
    // Slot 0 belongs to the body, 1 to the head and 2 to the full set, so that pieces add up
    // instead of sharing one ring.
    if (body_id == guardian_heart) keep_guard_ring(*this, 0);
    if (head_id == guardian_heart || head_id == cowboy) keep_guard_ring(*this, 1);
    if (s_out_isex(guardian_heart)) keep_guard_ring(*this, 2);

    // Unlike the guard rings, the balls and turrets are called on whether or not the piece is
    // worn, with the answer passed as an argument.
    keep_shield_ball(*this, 0, body_id == orbit_guard || body_id == cowboy || body_id == stranger);
    keep_shield_ball(*this, 1, head_id == orbit_guard);
    keep_shield_ball(*this, 2, s_out_isex(orbit_guard));

    keep_turret(*this, 0, body_id == assault_armour);
    keep_turret(*this, 1, head_id == assault_armour || head_id == cat_girl);
    keep_turret(*this, 2, s_out_isex(assault_armour));
}

void player::keep_angel() {
    // A countdown of 2 passes through 1, 0 and -1, and the fourth tick pays. Without the set the
    // loss waits; paying clears it, so it is returned once.
    if (angel.countdown >= 0) {
        --angel.countdown;
    } else if (angel.loss != 0 && s_out_isex(outfit::angel)) {
        add_v2s(slot_hp, angel.loss);
        c_ef_num(overhead(*this), angel.loss, efn_gain, col_green).COL_FLAG = true;
        angel.loss = 0;
        snd_play(EffectSound::angel_heals);
        burst_around(*this, _p_cure_t, {-35, -15, 35, 65}, 20);
    }
}

void player::keep_devil() {
    // Ten leaps of 100 reach 1000 at most, which is not yet enough, and the charge leaks
    // meanwhile, so by leaps alone a rage takes at least eleven.
    if (devil.charge > rage_charge) {
        fly_into_rage();
    } else {
        if (devil.charge > 0) devil.charge -= game().GAME_SPEED;
        if (s_is_devil() && exists<enemy>() && get_v2s(slot_hp) > 1) drain_life();
    }
    if (raging()) rage();
}

void player::fly_into_rage() {
    devil.charge = 0;
    devil.rage = 90;
    if (get_v2s(slot_hp) > 18 && one_in(6)) {
        add_v2s(slot_hp, -6);
        c_ef_num(overhead(*this), 6);
    }
    snd_play(EffectSound::rage);
    c_ef_blured(position(), 1, colours::near_black);
    devil_flares(*this, _p_devil_t, 20);
}

void player::drain_life() {
    if (above(devil.drain, 0)) {
        devil.drain -= game().GAME_SPEED;
        // The extra decrement shortens the wait. At full speed 69 goes to 68, then 67 drops on to
        // 66, so three units pass in two ticks and the 70 last about 47.
        if (whole(devil.drain) % 3 == 1) {
            --devil.drain;
            emit(_p_OBJ, _p_devil_t3, body_point());
        }
        return;
    }

    devil.drain = 70;
    devil_flares(*this, _p_devil_t, 2);
    // A tenth of the life, rounded down, and 1 more: 57 loses 6, and 5 loses 1.
    const double loss = round_down(get_v2s(slot_hp) / 10) + 1;
    s_add_ghp(-loss);
    c_ef_num(overhead(*this), loss);
    // The floor of 1 means that the drain alone cannot kill.
    set_v2s(slot_hp, std::max(get_v2s(slot_hp), 1.0));
}

/// The hero rises into the air and fires by itself, every third tick.
void player::rage() {
    // Until the hero is above this height it shoots upward and `devil.rage` stands still, so the
    // ascent uses up none of the rage.
    if (y >= rage_height) {
        rvsp = -30;
        return;
    }
    rvsp = -3 * game().GAME_SPEED;
    // From 90, volleys fall on 88, 85 and so on down to 1, which makes 30 of them.
    if (whole(--devil.rage) % 3 != 1) return;

    devil_flares(*this, _p_devil_t2, 2);
    atime = s_is_devil() ? random_real(0.3, 0.7) : atime + pi / 2;
    fire_volley();
    if (burst.running()) s_fire(*this, gun::starter);
    s_drop_gun(Spend::one_shot);
}

void player::keep_rune(int slot) {
    if (rune[slot] > 0) {
        --rune[slot];
    } else if (rune[slot] != ring_standing) {
        create_rune(*this, slot, static_cast<RuneFace>(random_int(rune_power, rune_yinyang)));
        rune[slot] = ring_standing;
    }
}

void player::suffer_curses() {
    // The second decrement takes one unit more in twenty: 22 becomes 21, which leaves a remainder
    // of 1, and so drops to 20.
    if (limit_time > 0 && whole(--limit_time) % 20 == 1) {
        --limit_time;
        burst_around(*this, _p_limit_t, {-25, -25, 25, 0}, 3);
    }
    // The puff's counter moves only while there are marks. Set to 30, it has to pass below 0, so
    // puffs come 32 ticks apart.
    if (death_time > 0 && death_ani_time-- < 0) {
        death_ani_time = 30;
        emit(_p_OBJ, _p_death_t, body_point(), whole(round_up(death_time)));
    }
}

void player::keep_treasures() {
    item_hook_frame(*this);
    if (s_item_have(item::lasting_essence)) {
        item_sp[isp_unhurt] = std::min(item_sp[isp_unhurt] + 0.001 * game().GAME_SPEED, 1.0);
    }
    // At most one flake is added in a tick, so three new crystals take three ticks to show.
    if (count<o_ef_snow>() < db_item[item::ice_crystal]) create_snowflake(*this);
}

}  // namespace td
