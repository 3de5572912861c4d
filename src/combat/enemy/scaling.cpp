/*
 * Turns the floor, mode, difficulty and the server's tuning into an enemy's health, gun, charging
 * rate and ammunition. Each setter works out a base value from the floor, adjusts it for the enemy
 * and writes one field of it. The boss ids must be in place before any setter runs, since they
 * decide which curves, guns and affixes apply. The gun must be chosen before the charging rate,
 * which depends on that gun's reload. Affixes are applied slot by slot, so one held twice counts
 * twice.
 */
#include "combat/enemy/scaling.h"

#include "combat/enemy/enemy.h"
#include "frame/slots.h"
#include "online/net.h"
#include "run/catalogue.h"

namespace td {
namespace {

/// How health grows with the floor on one difficulty.
struct HealthCurve {
    double base;
    double per_five_floors;
    double per_hundred_floors;
    // The rates add up: on floor 210, {15, 30, 50, 130} gives 15 * 110 + 30 * 60 + 50 * 10 = 3950.
    std::array<double, 4> per_floor_above;  ///< Floors 100, 150, 200 and 250.
    double factor_from_300;
    double factor_from_400;  ///< On top of the one before.
};

// clang-format off
constexpr HealthCurve easy_curve             { 3,  5, 150, {15, 30,  50, 130}, 1, 1};
// Differs from the ordinary curve only from floor 300 on, where the factors set in.
constexpr HealthCurve easy_boss_curve        { 3,  5, 150, {15, 30,  50, 130}, 2, 3};
constexpr HealthCurve hard_curve             { 5, 10, 200, {20, 40,  50, 150}, 2, 3};
constexpr HealthCurve nightmare_curve        {50, 15, 300, {50, 90, 150, 200}, 3, 6};
constexpr HealthCurve arcade_nightmare_curve { 5, 10, 300, {50, 90, 150, 200}, 3, 4};

constexpr std::array<int, 15> late_boss_guns{
    gun::burst_smg,  gun::wave,     gun::blaze,         gun::deep_frost,  gun::chameleon,
    gun::eraser,     gun::blizzard, gun::deadly_python, gun::stun_needle, gun::flame_dragon,
    gun::creativity, gun::splitter, gun::ruin_heart,    gun::squid_ink,   gun::hell_eye,
};
// clang-format on

/// How many times `floors` have been climbed.
int every(int floors) { return current_floor() / floors; }
// The floor itself doesn't count: past_floor(100, 10) first gives 10 on floor 101. The factors in
// health_on, by contrast, already hold on floor 300 itself.
double past_floor(int floor, double bonus) { return current_floor() > floor ? bonus : 0; }

const HealthCurve& health_curve(const enemy& foe) {
    switch (difficulty()) {
        case diff_hard: return hard_curve;
        case diff_nightmare: return game().g_mode == mode_arcade ? arcade_nightmare_curve : nightmare_curve;
        default: return foe.boss > 0 ? easy_boss_curve : easy_curve;
    }
}

// On floor 310 of the hard curve, with nothing added by the server, the steps give 5 + 620 + 600 =
// 1225 and the floors above add 25100. The factor of 2 makes that 52650.
double health_on(const HealthCurve& curve) {
    const auto floors_above = [](int floor) { return std::max(current_floor() - floor, 0); };
    double health = curve.base + curve.per_five_floors * every(5) + curve.per_hundred_floors * every(100);
    for (int i = 0; i < std::ssize(curve.per_floor_above); ++i) {
        health += curve.per_floor_above[i] * floors_above(100 + 50 * i);
    }
    // Added ahead of the factors, so they multiply the server's share too: six times from floor
    // 400 on the hard curve.
    health += online().enemy_data[0] * floors_above(250);
    if (current_floor() >= 300) health += round_down(health * (curve.factor_from_300 - 1));
    if (current_floor() >= 400) health += round_down(health * (curve.factor_from_400 - 1));
    return health;
}

double base_health(const enemy& foe) {
    const int n = current_floor();
    // Held to at least 1, so in speed and daily runs this tuning can raise health but not lower
    // it. Other modes don't use it.
    const double factor = std::max(online().enemy_tuning().health, 1.0);
    switch (game().g_mode) {
        case mode_speed: return round_down((health_on(health_curve(foe)) + past_floor(50, 10 * n)) * factor);
        // The bonuses count all floors, not just those past the mark, so health jumps: 55 on floor
        // 10, 5 + 55 + 440 = 500 on floor 11, before the factor.
        case mode_daily: return round_down((5 + 5 * n + past_floor(10, 40 * n) + past_floor(20, 200 * n)) * factor);
        default: return health_on(health_curve(foe));
    }
}

double base_fire_rate(const enemy& foe) {
    if (game().g_mode == mode_speed) return std::min(0.01 + 0.01 * every(3), 1.0);
    if (game().g_mode == mode_daily) return std::min(0.01 + 0.01 * current_floor(), 1.0);

    // The cap covers only the first part. On floor 155 this is 0.02 + 0.155 + 0.031 = 0.206.
    const double easy = std::min(0.02 + 0.005 * every(5), 1.0) + past_floor(150, 0.001 * every(5));
    switch (difficulty()) {
        case diff_hard: return easy + past_floor(250, 0.001 * every(5)) + past_floor(300, 0.1);
        case diff_nightmare: return std::min(0.1 + 0.01 * every(10), 1.0) + past_floor(300, foe.boss > 0 ? 0.4 : 0.2);
        default: return easy;
    }
}

double base_ammunition() {
    const double tuned = online().enemy_tuning().ammo;
    const double factor = std::max(online().enemy_data[3], 1.0);  // The normal run's, which a speed run takes too.
    switch (game().g_mode) {
        case mode_speed: return round_down(round_down((10 + 7 * every(5)) * factor) * tuned);
        case mode_daily: return 10 + current_floor() * (4 + tuned);
        default: break;
    }
    // These add up as well: past floor 300 all five apply, for 460 rounds.
    const double late_extra =
        past_floor(100, 10) + past_floor(150, 20) + past_floor(200, 30) + past_floor(250, 100) + past_floor(300, 300);
    return round_down((10 + 2 * every(5) + late_extra) * factor);
}

}  // namespace

void s_boss_set_hp(enemy& foe) {
    double health = std::max(base_health(foe), 1.0);  // The server's tuning may be negative.
    for (const int id : foe.affixes()) {
        if (id == affix::life_1) health *= 1.5;
        if (id == affix::life_2) health *= 2;
        if (id == affix::life_3) health *= 2.5;
    }
    const bool hard_to_hit =
        foe.boss_is(affix::bullet_time_only) || foe.boss_is(affix::firing_gap) || foe.boss_is(affix::ball_on_hit);
    // Halved once, however many of the three it has. Rounding the part taken away leaves 51 of
    // 101, and never less than 1.
    foe.hp = hard_to_hit ? health - round_down(health / 2) : health;
}

void s_boss_set_gunid(enemy& foe) {
    const int best = std::min<int>(8 * every(20) + 8, gun::aurora_heart);
    if (foe.boss > 0) {
        // A boss's lowest gun id rises by one every ten floors, up to 19 above the first.
        const int worst = gun::wasp + std::min(every(10), 19);
        foe.gunid = current_floor() > 250 ? pick(late_boss_guns) : random_int(worst, best);
        return;
    }
    // Draws again until an ordinary enemy past floor 200 has something other than the eraser;
    // bosses may still get it.
    do {
        foe.gunid = random_int(gun::wasp, best);
    } while (foe.gunid == gun::eraser && current_floor() > 200);
}

void s_boss_set_guntimesp(enemy& foe) {
    double rate = base_fire_rate(foe) * (1 + online().enemy_tuning().reload);
    // A reload of 0.4 leaves the rate as it is, and 0.7 or more multiplies it by 1.75.
    rate *= std::min(gun_stats(foe.gunid).reload, 0.7) / 0.4;
    if (foe.gunid == gun::eraser) rate /= 3;
    for (const int id : foe.affixes()) {
        if (id == affix::quick_draw_1) rate *= 1.25;
        if (id == affix::quick_draw_2) rate *= 1.5;
        if (id == affix::quick_draw_3) rate *= 1.75;
        // Slot order matters: a quick draw in the second slot multiplies after this clamp and can
        // lift the rate above 0.07, while one in the first slot is clamped with the rest.
        if (id == affix::frenzy) rate = std::clamp(rate / 2, 0.015, 0.07);
    }
    // The floor of 0.01 keeps the gun charging even under negative tuning. Chaos divides
    // afterwards, so its rate may be lower still.
    foe.guntimesp = std::max(rate, 0.01) / (foe.boss_is(affix::chaos) ? 6 : 1);
}

void s_boss_set_gunnum(enemy& foe) {
    double rounds = base_ammunition();
    for (const int id : foe.affixes()) {
        // Held twice, it builds on the raised count: 30 becomes 37, then 46.
        if (id == affix::ammo_1) rounds += round_down(rounds * 0.25);
        if (id == affix::ammo_2) rounds += round_down(rounds * 0.5);
        if (id == affix::ammo_3) rounds *= 2;
    }
    foe.gunnum = rounds;
}

}  // namespace td
