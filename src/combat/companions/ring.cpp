/*
 * Makes and runs the rings of both sides, from ripples and shields to guards, balls, turrets and
 * snowflakes. Once a tick the keep functions fill a fighter's slots, and step then moves each ring
 * by its kind until it is released, when fade spreads it and destroys it. Balls and turrets are
 * held in their slots by handles. A guard's slot holds a countdown instead, which keep_guard_ring
 * runs down and fade starts again. Collisions go through collide to one of the two meet methods,
 * which decide whether the bullet is erased and what that costs the ring.
 */
#include "combat/companions/ring.h"

#include "assets/pictures.h"
#include "combat/bullets/enemy_bullet.h"
#include "combat/bullets/hit.h"
#include "combat/bullets/player_bullet.h"
#include "combat/companions/companion.h"
#include "combat/companions/flourishes.h"
#include "combat/enemy/enemy.h"
#include "frame/depths.h"
#include "frame/palette.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "run/hero/player.h"
#include "run/loadout/firing.h"
#include "run/loadout/items.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr double orbit_radius = 80;
constexpr double smallest_snowflake = 0.1;
constexpr double hero_guard_regrowth = 300;  ///< Ticks from a guard ring's fading to the next one.
constexpr double boss_guard_regrowth = 780;

// With no player in the room this matches no fighter, so an owner then gets the enemy's kinds.
bool is_hero(const Fighter& fighter) { return &fighter == find<player>(); }

ef_circle& give_ring(const Fighter& owner, RingKind kind, int slot, double size, Colour colour) {
    ef_circle& ring = c_ef_circle(owner.body_point(), size, colour);
    ring.type = kind;
    ring.myid = owner;
    ring.sp = slot;
    ring.depth = owner.depth + (kind == ring_foe_ball ? -1 : 1);
    return ring;
}

// The ring is left to fade by itself, and the slot is emptied at once, so a new ring can take it
// while the old one is still spreading.
void release(Handle<ef_circle>& slot) {
    if (ef_circle* const ring = slot.get()) ring->pp = ef_circle::released;
    slot = {};
}

// Each of these returns the direction of the shot.

double fire_hero_turret(Vec2 from, const Fighter& target) {
    o_bu& bullet = fire_bu(from);
    bullet.direction = direction_to(from, target.position()) + random_real(-15, 15);
    bullet.rsp = 10;
    // Half the hero's attack, then the share that the item adds, each rounded down. An attack of
    // 25 gives 12, and an item value of 0.5 adds 6 to make 18.
    bullet.atk = round_down(get_v2s(slot_atk) / 2);
    bullet.atk += round_down(bullet.atk * s_item_do(item::ball_core));
    bullet.turn = o_bu::silent_volley;
    bullet.bln = 1;
    bullet.grow(-0.1);
    return bullet.direction;
}

double fire_boss_turret(Vec2 from, const Fighter& target) {
    ob_bu2& shot = fire_bu_e(from, direction_to(from, target.position()) + random_real(-3, 3));
    shot.rsp = 7;
    shot.bln = 1;
    shot.set_scale(shot.xscale - 0.1);
    return shot.direction;
}

// Only the first sun found that belongs to this giant grows; without one, nothing happens.
void feed_sun(const Fighter& giant) {
    for (ob_bu2& shot : all<ob_bu2>()) {
        if (shot.type == ebu_sun && shot.myid.is(giant)) return shot.set_scale(shot.xscale + 0.1);
    }
}

}  // namespace

// The ring starts as a white or tinted ripple, ring_plain, with no owner. Callers set type, owner
// and slot on the reference they get back.
ef_circle& c_ef_circle(Vec2 at, double size, Colour colour) {
    auto& ring = create<ef_circle>(at);
    ring.size = size;
    ring.tint = colour;
    return ring;
}

void open_total_shield(Vec2 at, double size) {
    ef_circle& shield = c_ef_circle(at, size);
    shield.type = ring_shield;
    shield.all_flag = true;
}

// The slot's number is either ring_standing, while a ring exists, or the ticks left until the next
// one. The mark stays until fade has finished with the broken ring, so a second guard can't grow
// while the first still spreads.
void keep_guard_ring(Fighter& owner, int slot) {
    double& wait = owner.safes[slot];
    if (wait == Fighter::ring_standing) return;
    if (above(wait, 0)) {
        wait -= game().GAME_SPEED;
        return;
    }
    // Guards are numbered from 1, and fade takes the 1 off again to find the slot. Each further
    // slot has a smaller ring: 0.7, 0.6, 0.5.
    give_ring(owner, is_hero(owner) ? ring_guard : ring_foe_guard, slot + 1, 0.7 - 0.1 * slot, col_blue);
    wait = Fighter::ring_standing;
}

// Makes a ball when the slot's handle is empty, so one that has been destroyed is replaced on the
// next tick that it is due.
void keep_shield_ball(Fighter& owner, int slot, bool due) {
    Handle<ef_circle>& ball = owner.safefs[slot];
    if (!due) return release(ball);
    if (!ball) ball = give_ring(owner, is_hero(owner) ? ring_ball : ring_foe_ball, slot, 0.2, col_purple);
}

void keep_turret(Fighter& owner, int slot, bool due) {
    Handle<ef_circle>& turret = owner.atks[slot];
    if (!due) return release(turret);
    if (!turret) turret = give_ring(owner, is_hero(owner) ? ring_turret : ring_foe_turret, slot, 0.15, col_gold);
}

void ef_circle::on_create() {
    depth = depths::rings;
    set_scale(0.1);
    anchor_.pin(y);
}

void ef_circle::step() {
    const double scrolled = anchor_.catch_up();
    switch (type) {
        case ring_plain:
        case ring_shield:
        case ring_foe_shield:
        case ring_element: return fade(scrolled);
        case ring_soul: return step_soul_orb();
        // A minion that a bullet has hit fades like a ripple and no longer reaches the giant.
        case ring_minion: return pp == active ? drift_to_giant() : fade(scrolled);
        default: break;
    }
    if (pp != active) return fade(scrolled);
    if (const Fighter* const owner = myid.get()) type == ring_snow ? drift_as_snow(*owner) : attend(*owner);
}

// Lasts about ten ticks at normal speed, in which the ring grows by about its size: a ripple of
// size 2 that starts at 0.1 ends near 2.1. A guard ring does not scroll with the ground as the
// other kinds do.
void ef_circle::fade(double scrolled) {
    const bool guard = type == ring_guard || type == ring_foe_guard;
    if (!guard) y += scrolled;

    if (above(alpha, 0)) {
        alpha -= 0.1 * game().GAME_SPEED;
        set_scale(xscale + size / 10 * game().GAME_SPEED);
        if (type == ring_shield || type == ring_guard) item_hook_ring(*this);
        return;
    }
    if (game().GAME_STOP) return;  // The hero is away during a pause, and would not learn that its slot is free.
    if (Fighter* const owner = myid.get(); owner != nullptr && guard) {
        // Starts the countdown in the owner's slot, so regrowth is timed from the end of the
        // fading and not from the hit. An sp of 2 stands for slot 1.
        owner->safes[whole(sp) - 1] = type == ring_guard ? hero_guard_regrowth : boss_guard_regrowth;
    }
    destroy();
}

/// The life of a guard ring, a shield ball or a turret.
void ef_circle::attend(const Fighter& owner) {
    set_scale(std::min(xscale + size / 10 * game().GAME_SPEED, size));
    // Slots are 120 degrees apart and share the owner's clock, so three rings stay evenly spaced.
    // Balls circle twice as fast as turrets.
    const auto orbit = [&](double rate) { move_by(polar(orbit_radius, sp * 120 + owner.anitime2 * rate)); };
    // Puts the ring back on the owner before orbit adds its offset; otherwise the offsets would
    // add up from tick to tick.
    move_to(owner.body_point());
    if (type == ring_ball || type == ring_foe_ball) orbit(40);
    if (type == ring_turret || type == ring_foe_turret) {
        orbit(20);
        // Called after orbit, so the shot leaves from the turret's place on the circle and not
        // from the owner's body.
        work_turret();
    }
    if (!owner.alive()) pp = released;
}

// Without a living target the timer stays run down, so the turret fires on the first tick that one
// appears.
void ef_circle::work_turret() {
    if (above(ptime, 0)) {
        ptime -= game().GAME_SPEED;
        return;
    }
    const bool heros = type == ring_turret;
    const Fighter* const target = heros ? static_cast<Fighter*>(find<enemy>()) : find<player>();
    if (target == nullptr || !target->alive()) return;

    rotation = heros ? fire_hero_turret(position(), *target) : fire_boss_turret(position(), *target);
    ptime = heros ? 60 : 150;
    // A recoil: attend grows the turret back to its size in about ten ticks.
    set_scale(0.01);
    flash_muzzle(position(), rotation);
}

// A snowflake regains 0.01 of scale a tick. The smaller it is, the faster and closer it circles:
// at scale 0.1 it turns 9 degrees a tick at a distance of 88, at full scale 1 degree at 160,
// before the item's addition.
void ef_circle::drift_as_snow(const Fighter& owner) {
    const double pace = game().GAME_SPEED;
    set_scale(std::min(xscale + pace / 100, 1.0));
    rotation += xscale * pace / 100;
    sp += std::max(10 * (1 - xscale), 1.0) + s_item_num(item::guard_essence);
    move_to(owner.body_point() + polar(orbit_radius * (1 + xscale), sp));
}

// Moves one unit a tick towards a point below the giant's centre. On arrival it feeds the sun,
// leaves a ripple and is gone without fading; if the giant has vanished, it fades instead.
void ef_circle::drift_to_giant() {
    const Fighter* const giant = myid.get();
    if (giant == nullptr) {
        pp = released;
        return;
    }
    const double pace = game().GAME_SPEED;
    atime += 0.1 * pace;
    set_scale(0.6 + 0.2 * std::sin(atime));

    const Vec2 target = giant->body_point() + Vec2{0, 60};
    move_by(polar(pace, direction_to(position(), target)));
    if (distance(position(), target) > 20) return;
    feed_sun(*giant);
    c_ef_circle(position(), 1);
    destroy();
}

// Picks what to touch by kind and not by phase, so a broken guard ring goes on erasing bullets
// while it spreads. Plain rings, turrets and soul orbs touch nothing.
void ef_circle::collide() {
    const auto meet_it = [&](auto& bullet) { meet(bullet); };
    switch (type) {
        case ring_shield:
        case ring_guard:
        case ring_ball:
        case ring_snow: return for_each_touching<ob_bu2>(*this, meet_it);
        case ring_foe_shield:
        case ring_foe_guard:
        case ring_foe_ball:
        case ring_minion: return for_each_touching<o_bu>(*this, meet_it);
        case ring_element: return for_each_touching<o_jj>(*this, [&](o_jj& ball) { ball.meet_element(yuansu_type); });
        default: return;
    }
}

void ef_circle::meet(o_bu& bullet) {
    // Comes before the test for line shots: such a shot passes through and survives, but it still
    // brings the minion down.
    if (type == ring_minion) pp = released;
    // A line shot also leaves a guard ring whole, as this returns before the ring is released.
    if (bullet.lineshot || (type == ring_foe_shield && !all_flag && !looks_plain(bullet))) return;
    if (type == ring_foe_guard) {
        pp = released;
        snd_play(EffectSound::ring_breaks);
    }
    erase_touching_bullet(bullet);
}

void ef_circle::meet(ob_bu2& shot) {
    if (shot.sp_cc_flag != ob_bu2::cancellable) return;
    switch (type) {
        case ring_shield:
            if (!all_flag && !looks_plain(shot)) return;
            // The item hook reads the shot, so it has to run before the shot is erased below.
            item_hook_ring_erase(shot);
            break;
        case ring_guard:
            pp = released;
            item_hook_ring_erase(shot);
            snd_play(EffectSound::ring_breaks);
            break;
        case ring_snow:
            // At its smallest a snowflake lets shots through until it has regrown a little. A new
            // one starts at this scale too.
            if (at_most(xscale, smallest_snowflake)) return;
            // Costs 0.02 of scale for each point of attack, up to 10 points: a shot of 5 takes
            // 0.1, and one of 10 or more takes 0.2, which needs 20 ticks to grow back.
            set_scale(std::max(xscale - 0.02 * std::min(shot.atk, 10.0), smallest_snowflake));
            break;
        default: break;
    }
    erase_touching_bullet(shot);
}

// A sprite set by the caller wins over the picture of the kind. The collision circle is measured
// from this picture too, so changing one changes the ring's reach.
Pic ef_circle::look() const {
    if (sprite != no_picture) return sprite;
    switch (type) {
        case ring_shield:
        case ring_foe_shield:
        case ring_guard:
        case ring_foe_guard: return Pic::ring_shield;
        case ring_ball:
        case ring_foe_ball: return Pic::ring_ball;
        case ring_turret:
        case ring_foe_turret: return Pic::ring_turret;
        case ring_snow: return Pic::snowflake;
        case ring_minion: return Pic::big_projectile;
        default: return Pic::ring;
    }
}

void ef_circle::draw(Canvas& canvas) {
    if (type == ring_soul) return draw_soul_orb(canvas);
    canvas.sprite(look(), position(),
                  {.frame = whole(frame), .scale = xscale, .angle = rotation, .tint = tint, .alpha = alpha});
}

}  // namespace td
