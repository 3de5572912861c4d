// The soultaker's orb. It hovers below a boss fight, and either waits for a soul that is not yet in the collection or
// wears the boss down to half its life.

#include "combat/companions/flourishes.h"
#include "combat/companions/ring.h"
#include "combat/enemy/bosses.h"
#include "combat/enemy/enemy.h"
#include "frame/palette.h"
#include "frame/sound.h"
#include "run/hero/player.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr Vec2 post{360, 1100};
constexpr double sated = -10;  ///< In `ptime`: the draining is over for good.
constexpr int lightning_segments = 15;

}  // namespace

// The orb starts in one of two phases and takes its post first: capturing then leads to waiting,
// draining to active. Once released, it leaves from wherever it is.
void ef_circle::step_soul_orb() {
    switch (pp) {
        case soul_capturing:
        case soul_draining: return take_post();
        case released: return leave_with_hero();
        case soul_waiting:
        case active: return hover();
    }
}

void ef_circle::take_post() {
    set_scale(1);
    glide(*this, post);
    // The approach only slows down near the post, so the last 20 units are closed in one step.
    if (distance(position(), post) > 20) return;
    move_to(post);
    pp = pp == soul_capturing ? soul_waiting : active;
    ptime = 5;
    c_ef_blured(post, 0.2, col_violet);
}

void ef_circle::hover() {
    atime += 0.1 * game().GAME_SPEED;
    set_scale(1 + 0.05 * std::sin(2 * atime));
    // Stops the timer for good, so that a sated orb hovers on without striking again.
    if (ptime == sated) return;
    ptime -= game().GAME_SPEED;
    if (at_least(ptime, 0)) return;

    if (pp == soul_waiting) return gather_blood();
    if (enemy* const boss = find<enemy>()) drain(*boss);
}

// Repeated every 40 ticks, so blood that has fallen since the last wave is called in too.
void ef_circle::gather_blood() {
    ptime = 40;
    close_in_on(position(), size, col_violet);
    for (obj_point& drop : all<obj_point>()) {
        if (drop.is_blood != blood_foe) continue;
        drop.homing = true;
        drop.target = position();
    }
}

// Strikes every 20 ticks until the boss is at half its life. The test comes before the blow, so
// the last blow can take it somewhat below half.
void ef_circle::drain(enemy& boss) {
    c_ef_circle(position(), 0.7, col_violet);
    if (boss.hp <= boss.hpmax / 2) {
        ptime = sated;
        return;
    }
    ptime = 20;
    // One to two percent of full life, rounded down, plus 1, and at most 50,000. With a full life
    // of 3,000 and a roll of 1.5 this takes 46.
    const double taken = std::min(round_down(boss.hpmax * random_real(1, 2) / 100) + 1, 50000.0);
    boss.hp = std::max(boss.hp - taken, 0.0);
    boss_event(boss.hp, boss.cc);
    SC_Sound(Sound::ring_strike, 3);
    c_ef_num({boss.x, boss.y - boss.body - 70}, taken, efn_damage, col_violet);
    c_ef_hit(boss.body_point(), 0.2, col_violet);
}

// Waits out what is left of ptime, then fades over about 50 ticks while gliding to the hero.
// Without a hero it fades on the spot.
void ef_circle::leave_with_hero() {
    const double pace = game().GAME_SPEED;
    if (above(ptime, 0)) {
        ptime -= pace;
        return;
    }
    alpha -= 0.02 * pace;
    set_scale(std::max(xscale - 0.02 * pace, 0.0));
    if (const player* const hero = find<player>()) glide(*this, hero->position());
    if (at_most(alpha, 0)) destroy();
}

void ef_circle::draw_soul_orb(Canvas& canvas) {
    // A sated orb has a negative ptime, so its lightning stays off.
    if (const Fighter* const boss = myid.get(); boss != nullptr && pp == active && ptime > 0) {
        draw_lightning(canvas, boss->body_point());
    }
    const bool shaking = pp == released && game().GAME_SPEED > 0;
    const Vec2 offset = shaking ? tremble(5) : Vec2{0, 10 * std::sin(atime)};
    canvas.sprite(item_picture(item::soul_pearl), position() + offset, {.scale = xscale, .alpha = alpha});
}

void ef_circle::draw_lightning(Canvas& canvas, Vec2 target) {
    thunder_.resize(lightning_segments + 1);
    // New kinks are drawn only while the game moves, so the bolt holds still in a pause. The first
    // and last points are left out, which keeps its ends on the orb and on the boss.
    if (game().GAME_SPEED > 0) std::generate(thunder_.begin() + 1, thunder_.end() - 1, [] { return tremble(35); });

    const auto kink = [&](int i) -> Corner {
        const double share = static_cast<double>(i) / lightning_segments;
        return {position() + (target - position()) * share + thunder_[i], mix(col_purple, col_violet, share)};
    };
    for (int i = 0; i < lightning_segments; ++i) canvas.line(kink(i), kink(i + 1), 2);
}

}  // namespace td
