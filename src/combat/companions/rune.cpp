/*
 * Makes the runes that circle a fighter and carries out what they do when a bullet strikes them. A
 * rune grows, goes live and circles its owner until strike marks it used and applies the effect of
 * its face; it then vanishes where it is. An element rune comes back with a new element, while
 * other runes are destroyed, and one from a hero's slot first starts the wait for its successor in
 * the hero's rune array.
 */
#include "combat/companions/rune.h"

#include "assets/pictures.h"
#include "combat/bullets/player_bullet.h"
#include "combat/companions/black_hole.h"
#include "combat/companions/companion.h"
#include "combat/companions/ring.h"
#include "combat/loot.h"
#include "frame/depths.h"
#include "frame/effects/spawners.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "run/hero/player.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr double full_scale = 0.5;
constexpr double regrowth = 120;      ///< Ticks until the hero's slot shows its next rune.
constexpr double element_span = 120;  ///< Ticks for which the element rune shows one element.
constexpr int hero_orbits = 2;

// Depends on the element faces standing side by side in RuneFace, with wind first and fire last.
RuneFace any_element() { return static_cast<RuneFace>(random_int(rune_elem_wind, rune_elem_fire)); }

// Only the picture of the gain: callers book the amount themselves, and without a hero nothing is
// shown.
void show_flying(Vec2 from, GainKind kind, Colour colour, double amount) {
    if (const player* const hero = find<player>()) ef_tp(from, *hero, kind, colour, amount);
}

void empower(o_bu& bullet) {
    bullet.atk *= 2;
    bullet.grow(0.5);
    bullet.rsp += 5;
}

void split(const o_bu& bullet) {
    // Six copies, at -4, -2, 0, 2, 4 and 6 degrees from the bullet's course. The bullet itself is
    // destroyed afterwards by strike.
    for (int i = 0; i < 6; ++i) bullet.copy_along(bullet.direction + 2 * i - 4);
}

void launch_ring_of_balls(Vec2 from) {
    const int balls = random_int(3, 8);
    // Spreads the balls evenly round the circle: four of them leave at 0, 90, 180 and 270 degrees.
    for (int i = 0; i < balls; ++i) launch_ball(jj_ball, from, 360.0 * i / balls, 13, ball_lifetime);
}

}  // namespace

o_rune& create_rune(const Fighter& owner, int orbit, RuneFace face) {
    for (o_rune& standing : all<o_rune>()) {
        // A used rune doesn't count as standing, so its successor can be made while it is still
        // fading.
        if (standing.myid.is(owner) && standing.type == orbit && standing.pp != o_rune::used) return standing;
    }
    auto& rune = create<o_rune>(owner.body_point());
    rune.myid = owner;
    rune.type = orbit;
    rune.face = face;
    return rune;
}

void o_rune::strike(o_bu& bullet) {
    if (is_element()) {
        // Other bullets pass an element rune without using it up.
        if (!bullet.fired_by_hero()) return;
    } else {
        c_ef_blured(position(), 0.05);
        snd_play(EffectSound::rune_struck);
    }
    pp = used;
    // Must come before the bullet is destroyed, since splitting and the black hole read its
    // position and course.
    take_effect(bullet);
    // These three faces change the bullet and let it fly on; the others use it up.
    if (face != rune_power && face != rune_freeze && face != rune_fire) bullet.destroy();
}

// The gains scale with num: a num of 3 is worth 6 attack, 3 life, 15 gold or 15 ammo. The default
// case takes the element faces.
void o_rune::take_effect(o_bu& bullet) const {
    switch (face) {
        case rune_atk: return send_attack(position(), 2 * num);
        case rune_life: return send_life(position(), num, col_green);
        case rune_gold: add_v2s(slot_gold, 5 * num); return show_flying(position(), tp_gold, col_gold, 5 * num);
        case rune_ammo: gain_ammo(5 * num); return show_flying(position(), tp_ammo, col_blue, 5 * num);
        case rune_power: return empower(bullet);
        case rune_erase: return open_total_shield(position(), 4);
        case rune_freeze: bullet.type = pbu_freeze_rune; return;
        case rune_fire: bullet.type = pbu_fire_rune; return;
        case rune_hole: open_black_hole(bullet.position(), 2, 300); return;
        case rune_split: return split(bullet);
        case rune_yinyang: return launch_ring_of_balls(position());
        default: return release_element();
    }
}

void o_rune::release_element() const {
    // Slow motion that is already running is neither restarted nor lengthened.
    if (player* const hero = find<player>(); hero != nullptr && !hero->in_slow_motion()) {
        game().GAME_SPEED = 0.2;
        hero->supertime = hero->supertimeMAX = 20;
    }
    // The ball starts inside the element ring made below, which gives its element to the balls it
    // touches.
    launch_ball(jj_ball, position(), random_real(360), 5, 61);
    SC_Sound(Sound::rune_strike, 2);

    // Works only while Element has the same order as the element faces: water is the third of
    // them, so it gives 2.
    const auto element = static_cast<Element>(face - rune_elem_wind);
    ef_circle& orb = c_ef_circle(position(), 5, get_yuansu_color(element));
    orb.type = ring_element;
    orb.yuansu_type = element;
}

void o_rune::on_create() {
    depth = depths::pickups;
    set_scale(0);
    arcade_check_.set(2);
}

void o_rune::run_timers() {
    // Can't be done in on_create, because create_rune sets the face only after the rune has been
    // made.
    if (arcade_check_.tick() && is_element() && game().g_mode == mode_arcade) destroy();
}

void o_rune::step() {
    switch (pp) {
        case growing: grow(); break;
        case live: shimmer(); break;
        // A used rune skips the orbit, so it fades where it was struck.
        case used: return vanish();
    }
    if (const Fighter* const owner = myid.get()) orbit(*owner);
}

void o_rune::grow() {
    set_scale(std::min(xscale + 0.1 * game().GAME_SPEED, full_scale));
    if (at_least(xscale, full_scale)) pp = live;
}

void o_rune::shimmer() {
    const double pace = game().GAME_SPEED;
    angle += pace;
    atime += pace / 10;
    if (!is_element()) return;
    // The time starts at 0, so an element rune draws its element at random on its first live tick,
    // whatever face it was made with.
    if (at_most(yuansutime, 0)) {
        face = any_element();
        yuansutime = element_span;
    }
    yuansutime -= pace;
}

void o_rune::vanish() {
    // One tick at normal speed, but five at the speed of 0.2 that an element rune brings on.
    alpha -= game().GAME_SPEED;
    if (above(alpha, 0)) return;

    if (is_element()) {
        pp = growing;
        face = any_element();
        alpha = 1;
        return set_scale(0);
    }
    // Only orbits 0 and 1 belong to the hero; an enemy's rune leaves no wait behind.
    if (player* const hero = find<player>(); hero != nullptr && type < hero_orbits) hero->rune[type] = regrowth;
    destroy();
}

void o_rune::orbit(const Fighter& owner) {
    if (!owner.alive()) {
        // The rune goes without taking effect, as only strike calls take_effect.
        pp = used;
    } else if (is_element()) {
        move_to(owner.body_point() + polar(140, 110 + 30 * owner.anitime3));
    } else if (type < hero_orbits) {
        move_to(owner.body_point() + polar(160, type * 180 + 30 * owner.anitime3));
    } else {
        // Adds whole half turns, so orbits 2 and 3 are opposite each other just as 0 and 1 are.
        move_to(owner.body_point() + polar(110, type * 180 + 60 * owner.anitime3));
    }
}

void o_rune::draw(Canvas& canvas) {
    if (is_element()) {
        // Sine and cosine stretch the two axes out of step, and the second, fainter copy swaps
        // them, so the rune seems to wobble.
        const double wide = xscale + 0.1 * std::sin(atime);
        const double tall = xscale + 0.1 * std::cos(atime);
        canvas.sprite(Pic::rune, position(), {.frame = face, .scale = {wide, tall}, .alpha = alpha * 0.5});
        canvas.sprite(Pic::rune, position(), {.frame = face, .scale = {tall, wide}, .alpha = alpha * 0.2});
        return;
    }
    const double pulse = std::sin(angle / 30);
    for (const double turn : {angle, -0.8 * angle}) {
        canvas.sprite(Pic::rune_halo, position(),
                      {.scale = xscale + 0.1 * pulse, .angle = turn, .alpha = alpha * std::abs(pulse) * 0.7});
    }
    canvas.sprite(Pic::rune, position(), {.frame = face, .scale = xscale, .alpha = alpha});
}

}  // namespace td
