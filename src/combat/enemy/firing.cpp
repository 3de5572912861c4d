// The enemy's gun: its aim, its fire patterns, its bursts and its ammunition.

#include "run/loadout/firing.h"

#include "combat/bullets/enemy_bullet.h"
#include "combat/companions/companion.h"
#include "combat/companions/ring.h"
#include "combat/enemy/enemy.h"
#include "frame/easing.h"
#include "frame/effects/spawners.h"
#include "frame/palette.h"
#include "frame/sound.h"
#include "run/hero/player.h"
#include "run/tutorial.h"

namespace td {
namespace {

/// The bullets of one shot.
struct Volley {
    int gun_id = gun::starter;
    BulletLook look = look_plain;
    EnemyBulletKind kind = ebu_plain;
    int bullets = 1;
    double spread = 0;  ///< In degrees to either side.
    double growth = 0;  ///< Added to each bullet's scale.
};

/// Any other gun fires one plain bullet.
// clang-format off
constexpr auto volleys = std::to_array<Volley>({
    {gun::shotgun,         look_plain, ebu_plain, 5,  7, -0.1},
    {gun::silencer,        look_1},
    {gun::blue_tooth,      look_plain, ebu_ammo_drain},
    {gun::big_head,        look_plain, ebu_plain, 1,  0,  0.3},
    {gun::blaze,           look_plain, ebu_plain, 3, 10,  0.05},
    {gun::green_snake,     look_1},
    {gun::red_eye,         look_1},
    {gun::deep_frost,      look_plain, ebu_ice},
    {gun::formless,        look_2},
    {gun::eraser,          look_3,     ebu_shield},
    {gun::deadly_python,   look_3,     ebu_poison},
    {gun::stun_needle,     look_2,     ebu_jam},
    {gun::flame_dragon,    look_1,     ebu_burn},
    {gun::blizzard,        look_2,     ebu_freeze},
    {gun::gold_tooth,      look_3},
    {gun::blood_particle,  look_3},
    {gun::onslaught_heart, look_3},
    {gun::splitter,        look_1,     ebu_plain, 5,  7},
    {gun::ruin_heart,      look_plain, ebu_burst},
    {gun::limitless,       look_1},
    {gun::squid_ink,       look_3,     ebu_blind},
    {gun::aurora_heart,    look_1},
});
// clang-format on

Volley volley_of(int gun_id) {
    const auto row = std::ranges::find(volleys, gun_id, &Volley::gun_id);
    return row != volleys.end() ? *row : Volley{};
}

void add_guns_force(ob_bu2& bullet, int gun_id) {
    switch (gun_id) {
        case gun::big_head: bullet.atk *= 2; break;
        case gun::hell_eye: bullet.atk += round_down(bullet.atk * random_real(2)); break;
        case gun::wave:
        case gun::red_snake:
            if (!one_in(5)) break;
            bullet.atk *= 3;
            bullet.tint = col_gold;
            bullet.sprite = s_gun_type(look_1);
            break;
        default: break;
    }
}

/// A burst fires one shot for each so much of `gtime`. It is 0 for a gun that fires no bursts.
int burst_interval(int gun_id) {
    if (gun_id == gun::burst_smg || gun_id == gun::peerless) return 5;
    return gun_id == gun::chameleon ? 3 : 0;
}

double heading_to_hero(Vec2 from) {
    const player* const hero = find<player>();
    return hero != nullptr ? direction_to(from, hero->position()) : 90;
}

}  // namespace

Vec2 enemy::muzzle() const { return gun_mount() + polar(info(sprg).origin.y * Shooter::gun_scale, angle); }

void enemy::point_gun(double heading) {
    angle = heading;
    shotangle = img_dir == 1 ? angle : angle + 180;
}

void enemy::s_gun_location_e() {
    // The shot that teaches jumping must not miss.
    double error = game().g_guide == tut_jump ? 0 : random_whole(-angle_area, angle_area);
    if (blind > 0) error += 8 * angle_area * random_sign();
    point_gun(heading_to_hero(position()) + error);
}

void enemy::begin_shot() {
    s_gun_location_e();
    fire_ani = 10;
    if (boss_is(affix::firing_gap)) hpretime = gunnum > 0 ? 7 : 67;
}

ob_bu2& enemy::shoot() const { return fire_bu_e(muzzle(), angle); }

void enemy::fire_e(int gun_id) {
    begin_shot();
    if (run_pattern(gun_id)) show_shot(body_point(), local_y);
    gun_id == burst_shot ? drop_gun_if_spent() : spend_ammunition();
}

/// Says whether the gun went off, rather than only beginning a burst or a charge.
bool enemy::run_pattern(int gun_id) {
    switch (gun_id) {
        case gun::burst_smg: gtime += 3 * burst_interval(gun_id); return false;
        case gun::peerless: gtime += random_int(1, 2) * burst_interval(gun_id); return false;
        case gun::chameleon: gtime += random_int(1, 5) * burst_interval(gun_id); return false;
        case gun::devil_fish: return !charge_devil_fish();
        case gun::eraser: c_ef_circle(muzzle(), 0.5).type = ring_foe_shield; break;
        case gun::creativity:
            if (one_in(5)) launch_ball(jj_foe_ball, position(), angle, random_real(9, 13), 601);
            break;
        default: break;
    }
    fire_bullets(gun_id);
    return true;
}

void enemy::fire_bullets(int gun_id) const {
    const Volley volley = volley_of(gun_id);
    for (int i = 0; i < volley.bullets; ++i) {
        ob_bu2& bullet = shoot();
        bullet.sprite = s_gun_type(volley.look);
        bullet.type = volley.kind;
        bullet.direction += random_real(-volley.spread, volley.spread);
        bullet.set_scale(bullet.xscale + volley.growth);
        add_guns_force(bullet, gun_id);
    }
}

/// Being made to fire again while charging adds to the charge. Says whether it could grow.
bool enemy::charge_devil_fish() {
    constexpr double portion = 60;
    if (max_xuli >= Shooter::full_charge || (boss > 0 && gunnum <= 0)) return false;
    max_xuli += portion;
    gtime += portion;
    return true;
}

void enemy::end_step() {
    if (gtime <= 0 || !alive() || game().GAME_STOP) return;
    if (boss_is(affix::frenzy)) continue_burst(3, gunid == gun::devil_fish ? gun::starter : burst_shot);
    if (const int interval = burst_interval(gunid); interval > 0) continue_burst(interval, burst_shot);
    if (gunid == gun::devil_fish) continue_charge();

    gtime = SC_V_TO(gtime, 0, game().GAME_SPEED);
    drop_gun_if_spent();
}

/// Each shot steps past its own beat, so that slow motion adds none.
void enemy::continue_burst(int interval, int pattern) {
    if (whole(gtime) % interval != 1) return;
    --gtime;
    fire_e(pattern);
}

void enemy::continue_charge() {
    if (above(gtime, 2)) {
        if (whole(gtime) % 5 == 1) c_ef_blured(muzzle(), 0.02 * --gtime / 60);
        return;
    }
    point_gun(heading_to_hero(position()));
    ob_bu2& bullet = shoot();
    bullet.set_scale(bullet.xscale + 0.5 * max_xuli / 80);
    bullet.atk = std::max(round_down(4 * max_xuli / 60), 4.0);
    show_shot(muzzle(), y);
    gtime = max_xuli = 0;
}

void enemy::show_shot(Vec2 shell_from, double shell_floor) const {
    snd_play(gunid, sfx_shot);
    c_ef_fire(muzzle(), 0.4, angle);
    c_ef_glow(muzzle(), 0.2);
    eject_shell(shell_from, angle, shell_floor);
}

void enemy::spend_ammunition() {
    if (boss > 0 && gunnum > 0) gunnum -= gunid == gun::hell_eye ? random_int(2, 6) : 1;
    drop_gun_if_spent();
}

/// A boss finishes a burst or a charge before it lets go of an empty gun.
void enemy::drop_gun_if_spent() {
    if (boss == 0 || gunnum > 0 || gtime > 0) return;
    gunnum = -1;
    if (gunid == gun::starter) return;
    offgun = gunid;
    disarm();
}

void enemy::disarm() {
    fling_gun();
    gunid = gun::starter;
    enemy_gun_setup();
}

void enemy::fling_gun() const { c_ef_gun(gun_mount(), shotangle, Shooter::gun_scale, sprg); }

}  // namespace td
