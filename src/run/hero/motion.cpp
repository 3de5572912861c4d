// Jumping, floating, and the sweep of the aim.

#include "combat/companions/ring.h"
#include "combat/enemy/enemy.h"
#include "frame/effects/particles.h"
#include "frame/effects/spawners.h"
#include "frame/game.h"
#include "frame/sound.h"
#include "run/hero/player.h"
#include "run/loadout/items.h"
#include "run/loadout/loadout.h"
#include "run/tutorial.h"

namespace td {
namespace {

/// How hard a boss of heavy gravity pulls, from 0 at full life to 1; nothing without such a boss.
std::optional<double> heavy_pull() {
    // An empty answer differs from a pull of 0: move_in_flight weakens the thrust as soon as such
    // a boss exists, even at full life. At a quarter of its life the pull is 0.75.
    const enemy* const foe = find<enemy>();
    if (foe == nullptr || !foe->boss_is(affix::heavy_gravity)) return std::nullopt;
    return 1 - foe->hp / foe->hpmax;
}

bool tutorial_forbids_jumping() { return game().g_guide == tut_fire || (game().g_guide == tut_jump && !guide_now()); }

}  // namespace

void player::playerJump() {
    if (y <= ceiling) return;
    if (pp == phase_climb && !dodging() && bullet_within(close_call)) {
        s_player_avoid();
        item_hook_dodge(*this);
    }
    // `jump` counts leaps since the ground, so with a `jumpnum` of 1 the counts 0 and 1 pass and 2
    // fails: one leap from the floor and one in the air.
    if (pp != phase_fight || !(jump <= jumpnum || fly) || tutorial_forbids_jumping()) return;

    // A press while the first jump still rises does not leap, so the first air jump has to wait
    // for the fall.
    const bool first_jump_rising = jump == 1 && rvsp < 0;
    if (fly || !first_jump_rising) {
        fly ? toggle_thrust() : leap();
        s_in_supertime();
        for (enemy& foe : all<enemy>()) foe.on_hero_jumped();
    }
    // The hint has stopped time. Passing it sets the speed back to 1, even over slow motion that has just begun.
    guide_pass(tut_jump);
}

void player::leap() {
    // `jump` goes up at the end, so this test and the one for the devil set see a leap from the
    // floor as not airborne.
    if (airborne()) ef_exjump(position());
    rvsp = -jumpv;
    areashow = true;
    if (s_out_isex(outfit::devil)) {
        if (airborne()) rvsp = -15;
        devil.charge += 100;
    }
    ++jump;
}

void player::toggle_thrust() {
    flyp = !flyp;
    rvsp = flyp ? -10 : 8;
    // This makes the hero count as airborne; otherwise move_in_flight would return early and the
    // thrust would not lift it off the floor.
    jump = 1;
}

// A perception of 130 or less gives 90, and 5 points more add 1, so 330 gives 130.
double player::s_supertime_len() const { return 90 + 40 * std::max(r_gunlen - 130, 0.0) / 200; }

void player::s_in_supertime() {
    if (bullet_within(s_supertime_len())) s_do_supertime();
}

void player::s_do_supertime() {
    if (in_slow_motion()) return;
    BGM_MSG(bgm_slow);
    c_ef_blured(position(), 3, cc);
    game().GAME_SPEED = 0.3;
    supertime = 240;
    item_hook_bullet_time(*this);
    if (s_out_isex(outfit::stranger)) supertime *= 2;
    // Taken last, so that the gauge starts full whatever the hook and the doubling have made of
    // the 240.
    supertimeMAX = supertime;
}

void player::move_on_foot() {
    const double speed = game().GAME_SPEED;
    if (airborne()) {
        rvsp += heavy_pull().value_or(0) * 0.7;
        if (s_out_isex(outfit::pilot) && rvsp > 0) rvsp -= 0.4 * speed;
        if (s_out_isex(outfit::devil)) rvsp = y < ceiling ? 4 * speed : rvsp - 0.2 * speed;
        lean();
        // The test is strict because `y` still equals the floor line right after a leap, and a
        // looser one would end the jump at once. lean() comes first, since land() clears the tilt.
        if (y > location_y) land();
    }

    if (y < ceiling && rvsp < 0) rvsp = 0;
    if (y < location_y - 10) rvsp += speed;
    if (y > location_y) y = location_y, rvsp = 0;
}

void player::move_in_flight() {
    if (!airborne()) {
        y = std::min(y, location_y);
        return;
    }

    const enemy* const foe = living_enemy();
    rotation = pp != phase_climb && foe != nullptr && foe->y > y ? tilt_toward_enemy() : 0;
    if (pp == phase_climb) flyp = false;

    const double speed = game().GAME_SPEED;
    if (flyp) {
        puff_thrust();
        rvsp = std::max(rvsp - (heavy_pull() ? 0.2 : 0.3) * speed, -7.0);
    } else {
        rvsp += speed + heavy_pull().value_or(0);
    }

    // This has to precede the landing test: land() puts the count back to 0, and the other order
    // would leave a landed hero airborne.
    jump = 1;
    if (y < ceiling) rvsp = 2 * speed;
    if (y > location_y) land();
}

void player::puff_thrust() {
    if (above(spatime, 0)) {
        spatime -= game().GAME_SPEED;
    } else {
        spatime = 2;
        c_ef_circle(position(), 0.2);
    }
}

/// Leans back as the first jump leaves the ground, and otherwise turns toward the enemy.
void player::lean() {
    const double rise = location_y - y;
    if (rise < 200 && rvsp < 0 && !heavy_pull()) {
        if (jump == 1) rotation = 1.7 * rise * img_dir;
        return;
    }

    const double turn = turn_between(rotation, tilt_toward_enemy());
    const double limit = 5 * game().GAME_SPEED;
    // A gap of 5 degrees or less closes at once. A wider one closes by a fifth, up to 5 degrees a
    // tick at full speed: 10 turns by 2, and 40 by 5.
    rotation += std::abs(turn) <= 5 ? turn : std::clamp(turn / 5, -limit, limit);
}

double player::tilt_toward_enemy() const {
    const enemy* const foe = living_enemy();
    if (foe == nullptr) return 0;
    return turn_between(mode == side_right ? 180 : 0, direction_to(body_point(), foe->position()));
}

void player::land() {
    y = location_y;
    rvsp = rotation = 0;
    jump = 0;
    flyp = areashow = false;
    snd_play(LandSound::jump);
    emit(_p_OBJ, _p_bl_t, position(), random_int(10, 25));
}

void player::aim() {
    const bool locking = s_out_isex(outfit::sure_shot_kai);
    // `lock.active` still holds the last tick's answer here, so a newly completed set puts the
    // reticle 150 ahead along the present aim and the gun does not jerk.
    if (locking && !lock.active) lock.reticle = position() + polar(150, shotangle);
    lock.active = locking;

    if (pp == phase_fight) sweep();
    if (pp == phase_climb) {
        const double turn = turn_between(shotangle, mode == side_left ? 180 : 0);
        shotangle = wrap_degrees(shotangle + std::clamp(turn, -5.0, 5.0));
    }
    if (lock.active) shotangle = direction_to(body_point(), lock.reticle);
}

void player::sweep() {
    const bool steadied = s_out_isex(outfit::climber);
    const double base = steadied && airborne() ? tilt_toward_enemy() : rotation;
    // This is 0 when `atime` is 0, 45 at pi / 2 and 0 again at pi, so the aim swings between level
    // and 45 degrees.
    const double raised = 45 - std::abs(std::cos(atime) * 45);
    shotangle = base + (mode == side_left ? raised : 180 - raised);

    // `shotangle` is already set, so a held aim still turns with the body while its place in the
    // sweep stands still.
    if (aim_hold.running() && (game().g_gunid == gun::steady || steadied)) return;

    // A keen eye lingers on the head.
    const enemy* const foe = living_enemy();
    const bool lingers = foe != nullptr && r_gunlen > 310 &&
                         std::abs(turn_between(shotangle, direction_to(body_point(), foe->head_point()))) < 2;
    // The bound of 310 keeps the divisor at 2 or more, as (311 - 150) / 60 rounds down to 2. A
    // perception of 390 slows the sweep to a quarter.
    atime += lingers ? r_angle / round_down((r_gunlen - 150) / 60) : r_angle;
}

}  // namespace td
