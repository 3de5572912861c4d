/*
 * Turns a pull of the trigger into bullets. s_fire is the hero's way in: it calls s_fire_bu, which
 * serves other shooters too and chooses by gun id between a spread, a burst, a charge and a single
 * shot. shoot() makes the bullet through fire_bu and gives it the gun's load from the table, after
 * which the gun's own case adjusts it. Bursts and charges release nothing at once: they return
 * null and raise `fire_nofire`, at which s_fire stops before the sound and the flash.
 */
#include "run/loadout/firing.h"

#include "assets/pictures.h"
#include "assets/sounds.h"
#include "combat/bullets/enemy_bullet.h"
#include "combat/bullets/player_bullet.h"
#include "combat/companions/companion.h"
#include "combat/companions/ring.h"
#include "combat/enemy/enemy.h"
#include "frame/effects/spawners.h"
#include "frame/palette.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "run/gains.h"
#include "run/hero/player.h"
#include "run/loadout/loadout.h"

namespace td {
namespace {

/// What a gun loads, when that is not a plain bullet.
struct Load {
    int gun_id;
    PlayerBulletKind kind;
    BulletLook look;
};

// clang-format off
constexpr auto loads = std::to_array<Load>({
    {gun::silencer,         pbu_quiet,      look_1},
    {gun::blue_tooth,       pbu_ammo_drain, look_plain},
    {gun::green_snake,      pbu_coin,       look_1},
    {gun::red_eye,          pbu_head_plus,  look_1},
    {gun::deep_frost,       pbu_ice,        look_plain},
    {gun::formless,         pbu_plain,      look_2},
    {gun::eraser,           pbu_shield,     look_3},
    {gun::deadly_python,    pbu_poison,     look_3},
    {gun::stun_needle,      pbu_jam,        look_2},
    {gun::flame_dragon,     pbu_burn,       look_1},
    {gun::blizzard,         pbu_freeze,     look_2},
    {gun::gold_tooth,       pbu_gold,       look_3},
    {gun::blood_particle,   pbu_kill_heal,  look_3},
    {gun::onslaught_heart,  pbu_kill_atk,   look_3},
    {gun::splitter,         pbu_plain,      look_1},
    {gun::ruin_heart,       pbu_burst,      look_plain},
    {gun::limitless,        pbu_plain,      look_1},
    {gun::squid_ink,        pbu_blind,      look_3},
    {gun::aurora_heart,     pbu_air_crush,  look_1},
    {gun::future_eye,       pbu_plain,      look_1},
    {gun::laser_ray,        pbu_chain,      look_plain},
    {gun::demon_dragon_eye, pbu_plain,      look_1},
    {gun::ricochet,         pbu_bounce,     look_plain},
    {gun::void_black_hole,  pbu_blackhole,  look_2},
    {gun::succubus_heart,   pbu_plain,      look_2},
});
// clang-format on

o_bu& shoot(const Shooter& shooter, int gun_id) {
    // The blood fang is fired in the name of the hero, whoever holds it.
    const Actor* const maker = gun_id == gun::demon_blood_fang ? find<player>() : &shooter.bearer;
    o_bu& bullet = fire_bu(shooter.muzzle(), maker);
    // A gun without an entry keeps the bullet as fire_bu made it. Entries with `pbu_plain` are
    // there for the picture.
    if (const auto load = std::ranges::find(loads, gun_id, &Load::gun_id); load != loads.end()) {
        bullet.type = load->kind;
        bullet.sprite = s_gun_type(load->look);
    }
    return bullet;
}

// The result is rounded down, so an attack of 5 at half strength becomes 2.
void scale_attack(o_bu& bullet, double factor) { bullet.atk = round_down(bullet.atk * factor); }

o_bu* spread(const Shooter& shooter, int gun_id, int pellets, double strength, double growth) {
    o_bu* pellet = nullptr;
    for (; pellets > 0; --pellets) {
        pellet = &shoot(shooter, gun_id);
        pellet->direction = shooter.shotangle + random_real(-10, 10);
        // The owner is set here because the caller receives the last pellet alone and could not
        // mark the others.
        pellet->myid = shooter.bearer;
        pellet->grow(growth);
        scale_attack(*pellet, strength);
    }
    return pellet;
}

o_bu* begin_burst(Shooter& shooter, int ticks) {
    shooter.burst.set(ticks);
    shooter.fire_nofire = true;
    return nullptr;
}

/// The first pull begins the charge; each further one feeds it a round.
o_bu* charge(Shooter& shooter) {
    shooter.fire_nofire = true;
    // `max_xuli` is 0 before a charge. The first pull sets it to 60; a further one costs a round
    // and adds 60 to 180, up to `full_charge`. It needs more than 1 round, so feeding cannot empty
    // the gun. At full charge or on the last round a pull changes nothing but the flag.
    if (shooter.max_xuli == 0) {
        shooter.max_xuli = 60;
        shooter.burst.add(60);
    } else if (shooter.max_xuli < Shooter::full_charge && get_v2s(slot_ammo) > 1) {
        shooter.burst.add(random_int(30, 60));
        add_v2s(slot_ammo, -1);
        shooter.max_xuli = std::min(shooter.max_xuli + random_whole(60, 180), Shooter::full_charge);
    }
    return nullptr;
}

void lucky_shot(o_bu& bullet, double chance, double factor) {
    // Both users gain the same on average: 20 percent at three times the attack and 40 percent at
    // twice both come to 1.4.
    if (!percent_chance(chance)) return;
    bullet.atk *= factor;
    bullet.tint = col_gold;
    bullet.sprite = s_gun_type(look_1);
}

/// The steady gun holds its aim after a shot, and hits the harder the longer it has rested.
void steady_shot(Shooter& shooter, o_bu& bullet) {
    // Heat is 1 right after a shot and 0 after 60 ticks of rest, and must be read before the timer
    // is set again. With 30 ticks left it is 0.5 and the factor 0.65; a full rest gives 1.15, and
    // the factor does not go below 0.5.
    const double heat = std::max(shooter.aim_hold.left() / 60.0, 0.0);
    if (heat > 0) shooter.atime += random_real(-heat / 10, heat / 10);
    scale_attack(bullet, std::max(1.15 - heat, 0.5));
    shooter.aim_hold.set(60);
}

void raise_shield(const Shooter& shooter) {
    const int giant_pieces = (shooter.head_id == outfit::giant) + (shooter.body_id == outfit::giant);
    // One giant piece gives 0.7, two give 0.9, and two with the set's bonus 1.4.
    const double size = 0.5 + 0.2 * giant_pieces + (s_out_isex(outfit::giant) ? 0.5 : 0);
    c_ef_circle(shooter.muzzle(), size).type = ring_shield;
}

void load_with_gold(o_bu& bullet) {
    if (get_v2s(slot_gold) <= 100) return;
    // The stake is at most a tenth of the gold, so 250 puts in 1 to 25. It travels in `snum` and
    // leaves the purse at once.
    bullet.snum = random_whole(1, get_v2s(slot_gold) / 10);
    add_v2s(slot_gold, -bullet.snum);
}

void create_ball(const Shooter& shooter) {
    if (one_in(5)) launch_ball(jj_ball, shooter.bearer.position(), shooter.shotangle, random_real(9, 13), 601);
}

/// Now and then the blood fang takes life for a far stronger shot.
void blood_price(const Shooter& shooter, o_bu& bullet) {
    struct Price {
        double life, extra_attack, growth, pitch;
    };
    constexpr Price dearest{3, 8, 1, 1.2}, middling{2, 5, 0.5, 1.3}, cheapest{1, 2, 0.3, 1.4};

    player* const hero = find<player>();
    // The dearest price is 3, so with more than 10 life the shot cannot kill the hero.
    if (hero == nullptr || !one_in(7) || get_v2s(slot_hp) <= 10) return;
    // Slow motion that is already running keeps its own speed and length.
    if (!hero->in_slow_motion()) {
        c_ef_blured(shooter.bearer.position(), 3);
        game().GAME_SPEED = 0.1;
        hero->supertime = hero->supertimeMAX = 30;
    }

    // The second draw happens only if the first fails, so the odds are 1 in 3 for the dearest, 2
    // in 9 for the middling and 4 in 9 for the cheapest.
    const Price price = one_in(3) ? dearest : one_in(3) ? middling : cheapest;
    bullet.atkadd += price.extra_attack;
    bullet.grow(price.growth);
    // The three prices differ in life, so comparing that alone identifies the dearest.
    if (price.life == dearest.life) {
        bullet.tint = colours::near_black;
        bullet.ef_devil_flag = true;
    }
    s_add_ghp(-price.life);
    SC_Sound(Sound::blood_price, price.pitch);
    c_ef_num({hero->x, hero->y - 100}, price.life);
}

void make_laser(o_bu& bullet) {
    bullet.lineshot = true;
    bullet.rsp = 35;
    bullet.set_scale(0.2);
}

void link_to_chain(Shooter& shooter, o_bu& bullet) {
    bullet.rsp = 5;
    // The new bullet takes the link to the one before it and becomes the shooter's latest, which
    // strings successive shots together.
    bullet.line = std::exchange(shooter.line, bullet);
}

/// Every fifth bullet steals life, whoever fires it.
void count_toward_life_steal(o_bu& bullet) {
    player* const hero = find<player>();
    // The count lives on the hero, so shots by different shooters add to the same five. Without a
    // hero nothing is counted.
    if (hero == nullptr || ++hero->absorb < 5) return;
    hero->absorb = 0;
    bullet.type = pbu_vampire;
    bullet.tint = col_magenta;
}

o_bu* single_shot(Shooter& shooter, int gun_id) {
    o_bu& bullet = shoot(shooter, gun_id);
    switch (gun_id) {
        case weak_shot: bullet.grow(-0.1), scale_attack(bullet, 0.66); break;
        case gun::big_head: bullet.grow(0.3), scale_attack(bullet, 1.3); break;
        case gun::steady: steady_shot(shooter, bullet); break;
        case gun::wave: lucky_shot(bullet, 20, 3); break;
        case gun::red_snake: lucky_shot(bullet, 40, 2); break;
        case gun::eraser: raise_shield(shooter); break;
        case gun::gold_tooth: load_with_gold(bullet); break;
        case gun::creativity: create_ball(shooter); break;
        case gun::hell_eye: bullet.atkadd += random_whole(0, 3); break;
        case gun::demon_blood_fang: blood_price(shooter, bullet); break;
        case gun::future_eye: make_laser(bullet); break;
        case gun::laser_ray: link_to_chain(shooter, bullet); break;
        case gun::ricochet: bullet.bounce_times = 5; break;
        case gun::succubus_heart: count_toward_life_steal(bullet); break;
        default: break;
    }
    return &bullet;
}

void kick_reticle(player& hero, int gun_id) {
    double& spread = hero.lock.spread;
    // Other guns widen the spread by 30 a shot, from 0 through 30, 60 and 90 to the limit of 120;
    // the devil fish sets it to 100 outright.
    spread = std::min(gun_id == gun::devil_fish ? 100 : spread + 30, player::LockOn::widest_spread);
    hero.jolt_reticle();
}

}  // namespace

Pic s_gun_type(BulletLook look) {
    switch (look) {
        case look_1: return Pic::bullet_dart;
        case look_2: return Pic::bullet_bolt;
        case look_3: return Pic::bullet_orb;
        case look_sun: return Pic::bullet_sun;
        case look_giant: return Pic::flame;
        default: return Pic::bullet;
    }
}

o_bu* s_fire_bu(Shooter& shooter, int gun_id) {
    switch (gun_id) {
        case gun::shotgun: return spread(shooter, gun_id, 5, 0.5, -0.1);
        case gun::blaze: return spread(shooter, gun_id, 3, 1, 0);
        case gun::splitter: return spread(shooter, gun_id, 5, 0.5, 0);
        case gun::burst_smg: return begin_burst(shooter, 15);
        // The burst lasts 5 or 10 ticks here, and 3 to 15 in steps of 3 for the next gun.
        case gun::peerless: return begin_burst(shooter, 5 * random_int(1, 2));
        case gun::chameleon: return begin_burst(shooter, 3 * random_int(1, 5));
        case gun::machine_revolution: return begin_burst(shooter, 2);
        case gun::devil_fish: return charge(shooter);
        default: return single_shot(shooter, gun_id);
    }
}

void s_fire(player& hero, int gun_id) {
    // Cleared before s_fire_bu, which may raise it; a flag left over from an earlier burst would
    // silence this shot.
    hero.fire_nofire = false;
    hero.s_gun_location();
    hero.fire_ani = 10;
    if (hero.lock.active) kick_reticle(hero, gun_id);
    hero.shake.set(6);
    if (hero.airborne() && s_out_isex(outfit::climber)) hero.aim_hold.set(60);

    if (o_bu* bullet = s_fire_bu(hero, gun_id)) bullet->myid = hero;
    // This gun pays as its burst begins, besides the shot that run_timers settles when the burst
    // timer ends.
    if (gun_id == gun::machine_revolution) hero.s_drop_gun(player::Spend::one_shot);
    if (hero.fire_nofire) return;

    snd_play(game().g_gunid, sfx_shot);
    fire_ef(hero.body_point());
    c_ef_fire(hero.muzzle(), 0.4, hero.shotangle);
    c_ef_glow(hero.muzzle(), 0.1);
}

o_bu& fire_bu(Vec2 at, const Instance* maker) {
    o_bu& bullet = create<o_bu>(at);
    bullet.rsp = 20;
    bullet.pp = true;
    if (const player* hero = find<player>()) {
        // While there is a hero, a bullet starts on its aim, whoever fires it; spread() and
        // send_back() replace the direction afterwards. `spc` is set just for a bullet made by the
        // hero in the air.
        bullet.direction = bullet.rotation = hero->shotangle;
        bullet.spc = maker == hero && hero->airborne();
    }
    return bullet;
}

o_bu& send_back(const ob_bu2& incoming, Colour flash) {
    snd_play(UiSound::bullet_blocked);
    c_ef_blured(incoming.position(), 0.03, flash);

    const enemy* const foe = find<enemy>();
    o_bu& bullet = fire_bu(incoming.position());
    bullet.direction = (foe != nullptr ? direction_to(bullet.position(), foe->position()) : 0) + random_real(-5, 5);
    // An incoming attack of 2 at 50 life adds 60 + 150 = 210. Life counts as at least 10, so a
    // nearly dead hero still adds 30 for it.
    bullet.atk += 30 * incoming.atk + 3 * std::max(get_v2s(slot_hp), 10.0);
    bullet.cri = false;
    bullet.tint = col_red;
    bullet.grow(0.2);
    return bullet;
}

void scatter_balls(Vec2 at, int balls, double slowest, double fastest) {
    for (; balls > 0; --balls) {
        const double heading = random_real(360);
        launch_ball(jj_ball, at, heading, random_real(slowest, fastest), ball_lifetime);
    }
}

void fire_ef(Vec2 at) {
    if (const player* hero = find<player>()) eject_shell(at, hero->shotangle);
}

}  // namespace td
