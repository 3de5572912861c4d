// The two giants, whom only a served line-up can name. Each has three barrages, for which it flies to the middle of
// the screen; after each it lands on the other side.

#include "combat/bullets/enemy_bullet.h"
#include "combat/enemy/countdown.h"
#include "combat/enemy/enemy.h"
#include "frame/depths.h"
#include "frame/easing.h"
#include "frame/effects/spawners.h"
#include "run/hero/player.h"
#include "run/loadout/firing.h"

namespace td {
namespace {

// Where in `boss_skill_time` a giant keeps what.
constexpr std::array<std::size_t, 3> barrage_timer{5, 4, 2};  ///< By barrage, in the order in which they come first.
constexpr std::size_t left_from_right = 3;
constexpr std::size_t next_leap = 0;
constexpr std::size_t next_waves = 1;

constexpr Vec2 low_station{360, 700};
constexpr Vec2 high_station{360, 500};

ob_bu2& light_flame(Vec2 at, double heading, Colour colour, double glow) {
    ob_bu2& flame = fire_bu_e(at, heading);
    flame.sprite = s_gun_type(look_giant);
    flame.tint = colour;
    flame.set_scale(1.5);
    c_ef_glow(at, glow, colour);
    return flame;
}

Vec2 chest_of(const enemy& giant) { return giant.body_point() + Vec2{0, 60}; }

/// From the hand on one `side`: 1 right, -1 left.
ob_bu2& light_dark_flame(const enemy& giant, int side, double heading) {
    ob_bu2& flame = light_flame(chest_of(giant) + Vec2{30.0 * side, 0}, heading, colours::near_black, 0.4);
    flame.sp_cc_flag = ob_bu2::uncancellable;
    return flame;
}

}  // namespace

/// A barrage's timer counts down to it, and on below 0 while it lasts.
struct enemy::Barrage {
    Vec2 station;
    double length;
    int beat;                           ///< It fires whenever its timer is a multiple of this.
    void (enemy::*fire)(double timer);  ///< Null for the sun, which is raised once and then only waited for.
    double rest;                        ///< Until the next of its kind.
};

// clang-format off
void enemy::keep_awakened_giant() {
    run_barrages({{
        {low_station,  1200, 30, nullptr,                      1500},
        {low_station,   400, 20, &enemy::fire_orb,              800},
        {high_station,  240, 10, &enemy::fire_rising_pillar,    600},
    }});
}

void enemy::keep_rampaging_giant() {
    const bool busy = run_barrages({{
        {low_station,   300, 30, &enemy::fire_falling_pillars, 1000},
        {low_station,   600,  4, &enemy::fire_big_shots,        800},
        {high_station,  120, 10, &enemy::fire_aimed_waves,      600},
    }});
    if (!busy) leap_and_fire_waves();
}
// clang-format on

/// Runs the first barrage that is due, if any; the timers of those after it stand still meanwhile.
bool enemy::run_barrages(const std::array<Barrage, 3>& barrages) {
    for (std::size_t i = 0; i < barrages.size(); ++i) {
        double& timer = boss_skill_time[barrage_timer[i]];
        if (!comes_due(timer)) continue;
        if (timer > -2) boss_skill_time[left_from_right] = x > screen_centre.x ? 1 : 0;
        timer > -barrages[i].length ? hold_station(barrages[i], timer) : return_to_ledge(barrages[i], timer);
        return true;
    }
    return false;
}

void enemy::hold_station(const Barrage& barrage, double& timer) {
    guntime = ready_to_fire / 2;
    jumpvsp = 0;
    move_to(SC_VS_TO(position(), barrage.station));

    const bool sun = barrage.fire == nullptr;
    const bool arrived = distance(position(), barrage.station) < (sun ? 10 : 50);
    if (sun && !arrived) return;
    if (sun && timer > -5) raise_sun(timer);

    if (arrived && whole(timer) % barrage.beat == 0) {
        if (!sun) (this->*barrage.fire)(timer);
        --timer;  // Past the beat, so that slow motion doesn't repeat it.
    }
    timer -= game().GAME_SPEED;
}

void enemy::return_to_ledge(const Barrage& barrage, double& timer) {
    const Vec2 stance{boss_skill_time[left_from_right] == 1 ? player::location_x : screen_width - player::location_x,
                      local_y};
    move_to(SC_VS_TO(position(), stance));
    turn_toward(screen_centre.x);
    if (distance(position(), stance) >= 10) return;
    move_to(stance);
    timer = barrage.rest;
}

void enemy::leap_and_fire_waves() {
    double& leap = boss_skill_time[next_leap];
    if (below(leap, 0)) {
        leap = random_int(60, 200);
        jumpvsp = -random_real(20, 28);
    } else if (y > local_y) {
        leap -= game().GAME_SPEED;
    } else if (comes_due(boss_skill_time[next_waves])) {
        boss_skill_time[next_waves] = 10;
        for (ob_bu2* const wave : fire_dark_flames()) {
            wave->type = ebu_wave;
            wave->direction += random_int(-120, 120);
            wave->rsp = 6;
        }
    }
    fall_to_ledge();
    move_vertically();
}

// The awakened giant's shots.

ob_bu2& enemy::fire_blue_flame() {
    begin_shot();
    ob_bu2& flame = light_flame(chest_of(*this), angle, colours::blue, 0.6);
    spend_ammunition();
    return flame;
}

void enemy::raise_sun(double& timer) {
    timer = -6;
    move_to(low_station);
    ob_bu2& sun = fire_blue_flame();
    sun.type = ebu_sun;
    sun.sprite = s_gun_type(look_sun);
    sun.tint = colours::white;
    sun.set_scale(0.7);
    sun.rsp = 0;
    sun.myid = *this;
    sun.sp_cc_flag = ob_bu2::unswallowable;
    sun.undestroy = true;
    sun.hit_time_step = 3;
}

void enemy::fire_orb(double) {
    ob_bu2& orb = fire_blue_flame();
    orb.type = ebu_orb;
    orb.direction = random_real(360);
    orb.rsp = 3;
}

void enemy::fire_rising_pillar(double) {
    ob_bu2& pillar = fire_blue_flame();
    pillar.type = ebu_pillar_up;
    pillar.set_scale(3);
    pillar.sp_cc_flag = ob_bu2::uncancellable;
    c_ef_glow(pillar.position(), 1, colours::blue);
}

// The rampaging giant's.

std::array<ob_bu2*, 2> enemy::fire_dark_flames() {
    begin_shot();
    const std::array flames{&light_dark_flame(*this, 1, angle), &light_dark_flame(*this, -1, angle)};
    spend_ammunition();
    return flames;
}

void enemy::fire_falling_pillars(double) {
    for (ob_bu2* const pillar : fire_dark_flames()) {
        pillar->type = ebu_pillar_down;
        pillar->direction = 90;
        pillar->rsp = 20;
        pillar->set_scale(4);
    }
}

void enemy::fire_big_shots(double) {
    for (ob_bu2* const shot : fire_dark_flames()) shot->set_scale(3);
}

void enemy::fire_aimed_waves(double timer) {
    ef_flash& flash = c_ef_falsh(colours::grey, 0.1);
    flash.sp_flag = true;
    flash.depth = depths::backdrop;
    for (const int side : {1, -1}) {
        ob_bu2& wave = light_dark_flame(*this, side, 2 * timer + (side == 1 ? -60 : 120));
        wave.type = ebu_wave_aim;
        wave.sprite = s_gun_type(look_plain);
        wave.set_scale(0.3);
    }
}

}  // namespace td
