// What a boss's affixes do in a fight, by the moment at which they act. Those that only change its numbers are in
// scaling.cpp, those that add shots to a full charge in enemy.cpp, and the giants' in giants.cpp.

#include "assets/pictures.h"
#include "combat/bullets/enemy_bullet.h"
#include "combat/bullets/player_bullet.h"
#include "combat/companions/companion.h"
#include "combat/companions/ring.h"
#include "combat/enemy/bosses.h"
#include "combat/enemy/countdown.h"
#include "combat/enemy/enemy.h"
#include "combat/enemy/scaling.h"
#include "frame/effects/particles.h"
#include "frame/effects/spawners.h"
#include "frame/palette.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "run/hero/player.h"
#include "run/loadout/loadout.h"
#include "runtime/text.h"

namespace td {
namespace {

constexpr int ring_slots = 3;
constexpr double left_stance = player::location_x;
constexpr double right_stance = screen_width - player::location_x;

// Rings and balls.

void keep_guard_rings(enemy& foe) {
    for (int slot = 0; slot < ring_slots; ++slot) keep_guard_ring(foe, slot);
}

void keep_shield_balls(enemy& foe) {
    for (int slot = 0; slot < ring_slots; ++slot) keep_shield_ball(foe, slot, true);
}

void keep_turrets(enemy& foe) {
    for (int slot = 0; slot < ring_slots; ++slot) keep_turret(foe, slot, true);
}

void keep_super_defence(enemy& foe) {
    keep_guard_rings(foe);
    keep_shield_balls(foe);
}

void release_ball(const enemy& foe) {
    const double heading = random_real(360);
    launch_ball(jj_foe_ball, foe.position(), heading, random_real(9, 13), ball_lifetime);
}

/// Bullets pile up on a boss that they mostly pass through, so it sweeps a crowd of them away.
void thin_out_bullets(const enemy& foe, bool every_look) {
    constexpr int crowd = 150;
    if (count<o_bu>() <= crowd) return;
    ef_circle& shield = c_ef_circle(foe.body_point(), 2);
    shield.type = ring_foe_shield;
    shield.all_flag = every_look;
}

// Bullets.

int desperation_bonus(const enemy& foe) {
    int bonus = 0;
    for (const double share : {0.5, 0.6, 0.7, 0.8}) bonus += foe.hp < foe.hpmax * share;
    return bonus;
}

void make_gun_breaker(ob_bu2& bullet) {
    bullet.type = ebu_gun_break;
    bullet.tint = colours::near_black;
    bullet.set_scale(bullet.xscale + 0.05);
    bullet.rsp /= 2;
}

// What a wound costs the hero besides life.

/// The aegis set softens every curse.
double curse(double in_full, double warded) { return s_out_isex(outfit::aegis) ? warded : in_full; }

void shroud(const player& hero) { emit(_p_OBJ, _p_death_t, hero.body_point(), 250); }

void steal_ammunition(enemy& foe) {
    // Taking all that is left empties the gun, which then goes at its next shot; trying to take more leaves a round.
    const int rounds = random_int(2, 7);
    if (const double ammo = get_v2s(slot_ammo); ammo > 1) set_v2s(slot_ammo, ammo < rounds ? 1 : ammo - rounds);
    if (foe.gunnum > 0) foe.gunnum += rounds;
}

void steal_gold(const player& hero) {
    if (get_v2s(slot_gold) <= 11) return;
    const double gold = 1 + random_whole(0, get_v2s(slot_gold) / 10);
    add_v2s(slot_gold, -gold);
    emit(_p_OBJ, _p_gold_t, hero.body_point(), random_int(5, 10));
    c_ef_num(hero.body_point(), gold, efn_gain, colours::yellow);
}

void wear_outfit_down(player& hero) {
    hero.destory_time += random_whole(0, curse(100, 10));
    if (hero.destory_time <= 300) return;
    hero.destory_time = 0;

    int& piece = one_in(2) ? hero.body_id : hero.head_id;
    if (piece == 0) return;
    piece = 0;
    emit(_p_OBJ, _p_line_t, hero.body_point(), random_int(28, 46));
    snd_play(UiSound::outfit_knocked_off);
    s_set_atr(hero, Grants::given);
}

void drain_power(enemy& foe, player& hero) {
    ++foe.atk_ob;
    double& gained = hero.p_patk[src_gain];
    const double loss = gained > 2 ? round_down(gained * random_real(0.03)) : 0;
    if (loss <= 0) return;

    gained -= loss;
    add_v2s(slot_atk, -loss);
    snd_play(EffectSound::attack_drained);
    ef_text(hero.body_point() - Vec2{0, 50}, "↓" + number_text(loss));
    ef_tp(hero.body_point(), foe, tp_atk, col_red);
}

void suppress_set(player& hero) { hero.limit_time = std::min(hero.limit_time + curse(600, 30), 1800.0); }

void reap(player& hero) {
    constexpr double fatal_marks = 12;
    if (below(hero.death_time, fatal_marks)) {
        hero.death_time += curse(1, 0.2);
        return;
    }
    hero.death_time = 0;
    shroud(hero);
    if (hero.alive()) hero.die = die_dying;
    set_v2s(slot_hp, 0);
}

void curse_with_chaos(player& hero) {
    hero.limit_time += 600;
    c_ef_falsh(colours::black, 10);
    shroud(hero);
    snd_play(EffectSound::black_hole);
}

}  // namespace

// Its own bullets.

void enemy::on_bullet_made(ob_bu2& bullet) const {
    for (const int id : affixes()) {
        if (id == affix::attack_1) bullet.atk += 1;
        if (id == affix::attack_2) bullet.atk += 2;
        if (id == affix::attack_3) bullet.atk += 3;
        if (id == affix::desperation) bullet.atk += desperation_bonus(*this);
    }
    bullet.atk += round_down(atk_ob / 2);
}

void enemy::on_bullet_ready(ob_bu2& bullet) const {
    for (const int id : affixes()) {
        if (id == affix::bullet_speed_1) bullet.rsp *= 1.25;
        if (id == affix::bullet_speed_2) bullet.rsp *= 1.5;
        if (id == affix::bullet_speed_3) bullet.rsp *= 1.75;
        if (id == affix::gun_break && one_in(10)) make_gun_breaker(bullet);
    }
}

void enemy::on_hero_hurt() {
    // Its bullets in the air outlast it, and so do their curses; only the life steal needs a living boss.
    player* const hero = find<player>();
    if (hero == nullptr) return;
    for (const int id : affixes()) {
        switch (id) {
            case affix::ammo_theft: steal_ammunition(*this); break;
            case affix::gold_theft: steal_gold(*hero); break;
            case affix::life_steal: steal_life(*hero); break;
            case affix::outfit_break: wear_outfit_down(*hero); break;
            case affix::power_drain: drain_power(*this, *hero); break;
            case affix::set_suppression: suppress_set(*hero); break;
            case affix::reaper: reap(*hero); break;
            default: break;
        }
    }
}

void enemy::steal_life(const player& hero) {
    if (!hero.alive() || !alive() || hp <= 0) return;
    heal(round_down(hpmax / 30) + 40);
    SC_Sound(Sound::drain, random_real(1.3, 1.4));
    ef_tp(hero.body_point(), *this, tp_life, col_green);
}

void enemy::heal(double amount) {
    hp = std::min(hp + amount, hpmax);
    boss_event(hp, cc);
}

// The hero's bullets.

bool enemy::reflect(const o_bu& bullet) const {
    if (!one_in(4)) return false;
    snd_play(UiSound::bullet_blocked);
    c_ef_blured(position(), 0.03, cc);

    const player* const hero = find<player>();
    const double heading = hero != nullptr ? direction_to(bullet.position(), hero->position()) + random_int(-5, 5)
                                           : bullet.direction + 180;
    ob_bu2& returned = fire_bu_e(bullet.position(), heading);
    returned.atk = std::max(round_down(bullet.atk / 1000), 1.0);
    returned.tint = col_gold;
    returned.set_scale(returned.xscale + 0.2);
    return true;
}

void enemy::on_hit() {
    if (boss_is(affix::hit_dodge)) {
        wudi = random_int(0, 30);
        thin_out_bullets(*this, /*every_look=*/true);
    }
    if (boss_is(affix::firing_gap)) thin_out_bullets(*this, /*every_look=*/false);
    if (boss_is(affix::ball_on_hit)) release_ball(*this);
    if (boss_is(affix::chaos)) {
        wudi = 30;
        release_ball(*this);
    }
}

void enemy::on_head_hit() {
    if (boss_is(affix::head_hit_counter)) fire_back();
}

void enemy::on_hero_missed() {
    for (const int id : affixes()) {
        const int extra_shots = id == affix::counter_1   ? 1
                                : id == affix::counter_2 ? 2
                                : id == affix::counter_3 ? 3
                                                         : 0;
        for (int i = 0; i < extra_shots; ++i) fire_e(gunid);
    }
}

// The hero's moves.

void enemy::on_hero_fired() {
    if (!alive() || freeze > 0 || max_xuli >= Shooter::full_charge) return;
    if (boss_is(affix::quick_reaction)) return fire_back();
    if (boss_is(affix::super_reaction)) react_wildly();
}

void enemy::on_hero_jumped() {
    if (boss_is(affix::super_reaction) && alive() && freeze <= 0) react_wildly();
}

void enemy::fire_back() {
    fire_e(gunid);
    exclaim("!");
}

void enemy::react_wildly() {
    const double usual = std::exchange(angle_area, 10);
    fire_back();
    angle_area = usual;
}

// Every tick of the fight.

void enemy::enemy_boss_step() {
    if (boss == 0) return;
    keep_rage();
    for (const int id : affixes()) keep_affix(id);

    alpha = wudi > 0 ? 0.5 : 1;
    if (wudi > 0) --wudi;
}

/// Every boss rages once head hits have filled its meter: it fires fast and wildly until the meter is empty.
void enemy::keep_rage() {
    const double speed = game().GAME_SPEED;
    if (!crazy_pp) {
        if (below(crazy_time, full_rage)) {
            crazy_time = std::max(crazy_time - 0.03 * speed, 0.0);
            return;
        }
        crazy_gunsp = guntimesp;
    }

    crazy_pp = above(crazy_time, 0);
    guntimesp = crazy_pp ? std::max(2 * crazy_gunsp, 0.6) : crazy_gunsp;
    angle_area = crazy_pp ? 5 * usual_aim_error : usual_aim_error;
    crazy_time = std::max(crazy_time - 0.3 * speed, 0.0);
    if (!comes_due(crazy_time2)) return;

    crazy_time2 = 3;
    ef_circle& ring = c_ef_circle(body_point(), 8, colours::near_black);
    ring.sprite = Pic::rage_burst;
    ring.rotation = random_real(360);
    ring.depth = depth + 1;
}

void enemy::keep_affix(int affix_id) {
    switch (affix_id) {
        case affix::jumping: return jump_now_and_then();
        case affix::strafing: return sway(6);
        case affix::regeneration: return regenerate();
        case affix::evasive_jump:
        case affix::super_reaction: return jump_when_shot_at();
        case affix::guard_rings: return keep_guard_rings(*this);
        case affix::shield_balls: return keep_shield_balls(*this);
        case affix::firing_gap: return guard_between_shots();
        case affix::restocking: return restock();
        case affix::turrets: return keep_turrets(*this);
        case affix::floating: hover(colours::white); return sway(3);
        case affix::overdrive:
            guntime += 2 * guntimesp * game().GAME_SPEED * (1 - ice / 100) * (1 - hp / hpmax);
            return;
        case affix::heavy_gravity: return weigh_down();
        case affix::super_defence: return keep_super_defence(*this);
        case affix::reaper: hover(colours::near_black); return sway(3);
        case affix::chaos: return keep_chaos();
        case affix::giant_awakened: return keep_awakened_giant();
        case affix::giant_rampaging: return keep_rampaging_giant();
        default: return;
    }
}

void enemy::regenerate() {
    const player* const hero = find<player>();
    if (hero == nullptr || !hero->alive() || !comes_due(hpretime)) return;
    hpretime = 180;
    const double amount = round_down(hpmax / 100) + current_floor() / 2;
    heal(amount);
    SEF_cure(*this, amount);
}

void enemy::restock() {
    if (!comes_due(hpretime)) return;
    hpretime = 30;
    if (gunnum > 0) ++gunnum;
}

/// Each shot winds `hpretime` up, and it is open to harm until that has run down.
void enemy::guard_between_shots() {
    if (comes_due(hpretime)) wudi = 2;
}

/// Only the look of it: the hero works the extra weight into its own jumps.
void enemy::weigh_down() {
    if (game().GAME_SPEED <= 0 || --part_time >= 0) return;
    part_time = hp < hpmax ? 5 : 35;
    burst(_p_OBJ, _p_gravity_t, {{0, 100, screen_width, 700}}, random_int(3, 5));
}

void enemy::keep_chaos() {
    keep_super_defence(*this);
    hover(colours::white);
    dis = -std::sin(atime2 / 3) * 5;
    x = std::clamp(x, left_stance, right_stance);

    if (player* const hero = find<player>(); hero != nullptr && comes_due(next_curse)) {
        next_curse = random_int(1000, 1600);
        curse_with_chaos(*hero);
    }
    if (gunnum > 1 && comes_due(next_gun)) {
        next_gun = random_int(150, 300);
        s_boss_set_gunid(*this);
        enemy_gun_setup();
    }
}

// Ways of moving.

// A boss that jumps by both its affixes falls and moves once for each, so that it leaps as high as with one, in half
// the time: each move starts where the one before it ends.

void enemy::fall_to_ledge() {
    const bool landed = y + velocity.y > local_y && jumpvsp >= 0;
    jumpvsp = landed ? 0 : jumpvsp + game().GAME_SPEED;
}

/// It comes to rest one pixel into the ledge, which is how it knows that it has landed.
void enemy::move_vertically() { velocity.y += std::min(jumpvsp * game().GAME_SPEED, local_y + 1 - (y + velocity.y)); }

void enemy::jump_now_and_then() {
    fall_to_ledge();
    if (comes_due(jumptime)) {
        jumptime = random_int(60, 200);
        jumpvsp = -random_real(20, 28);
    }
    move_vertically();
}

void enemy::jump_when_shot_at() {
    fall_to_ledge();
    if (player_fire && jumpvsp == 0) jumpvsp = -random_real(15, 23);
    player_fire = false;
    move_vertically();
}

void enemy::hover(Colour trail) {
    if (comes_due(hpretime)) {
        hpretime = 0;
        c_ef_circle(position(), 0.2, trail).depth = depth + 1;
    }
    fall_to_ledge();
    if (jumpvsp > 2) jumpvsp -= 2 * game().GAME_SPEED;
    if (comes_due(jumptime)) {
        jumptime = random_int(70, 130);
        jumpvsp = -random_real(8, 20);
    }
    if (y < player::ceiling) jumpvsp = 5;
    move_vertically();
}

/// Back and forth between its stance and the screen's edge.
void enemy::sway(double reach) {
    dis = -std::sin(atime2) * reach;
    x = x > screen_centre.x ? std::max(x, right_stance) : std::min(x, left_stance);
}

}  // namespace td
