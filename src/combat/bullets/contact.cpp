// Finds what a player bullet touches. What a landed hit then does is in hit.cpp.

#include "combat/bullets/enemy_bullet.h"
#include "combat/bullets/hit.h"
#include "combat/bullets/player_bullet.h"
#include "combat/companions/black_hole.h"
#include "combat/companions/rune.h"
#include "combat/enemy/enemy.h"
#include "frame/effects/spawners.h"
#include "frame/sound.h"
#include "run/loadout/firing.h"

namespace td {
namespace {

// The general reach in `has_target_within` is built on this too, so raising it widens that search
// as well.
constexpr double burst_radius = 50;  ///< A bursting bullet goes off this near the enemy.

template <class T>
bool touches_any(const Shape& shape) {
    for (const T& other : all<T>()) {
        if (touches(shape, other.shape())) return true;
    }
    return false;
}

// `check_col` and `has_target_within` both ask this, so the quick search and the real check agree
// on which bullets care about enemy shots.
bool meets_enemy_bullets(const o_bu& bullet) { return bullet.type == pbu_shield || bullet.type == pbu_blackhole; }

bool reaches(const o_bu& bullet, const enemy& foe) {
    // The larger of the two counts: a burst of radius 12 goes off at 50, one grown to 60 keeps its
    // 60.
    const double radius = bullet.type == pbu_burst ? std::max(bullet.radius(), burst_radius) : bullet.radius();
    return touches(Shape::circle(bullet.position(), radius), foe.shape());
}

void block(o_bu& bullet) {
    snd_play(UiSound::bullet_blocked);
    erase_touching_bullet(bullet);
}

/// Runs a boss's defences against a bullet that touches it.
bool gets_through(o_bu& bullet, enemy& foe) {
    if (foe.boss_is(affix::reflection)) {
        const bool sent_back = foe.reflect(bullet);
        block(bullet);
        if (sent_back) return false;
    }
    // The second defence holds only at a game speed of exactly 1 and while the boss has
    // ammunition; slowed time or an empty gun lets the bullet in.
    const bool blocked = (foe.boss_is(affix::super_block) && random_int(0, 99) > 50) ||
                         (foe.boss_is(affix::bullet_time_only) && game().GAME_SPEED == 1 && foe.gunnum > 0);
    if (blocked) block(bullet);
    return !blocked;
}

void meet_enemy(o_bu& bullet) {
    enemy* const foe = find<enemy>();
    if (foe == nullptr || !reaches(bullet, *foe) || !gets_through(bullet, *foe)) return;
    // A bullet that meets a dead or invulnerable enemy is not used up here and flies on.
    if (foe->hp > 0 && foe->wudi <= 0) land_hit(bullet, *foe);
}

void meet_enemy_bullets(o_bu& bullet) {
    for (ob_bu2& shot : all<ob_bu2>()) {
        if (shot.sp_cc_flag != ob_bu2::cancellable || !touches(bullet.shape(), shot.shape())) continue;
        if (bullet.type == pbu_blackhole) {
            shot.destroy();
            const double size = bullet.xscale * random_real(1, 2);
            open_black_hole(bullet.position(), size, 120 * random_real(1, 2));
            // Leaving at once matters: the bullet is gone, and a second touching shot must not
            // open a second hole.
            return bullet.destroy();
        }
        // A shield bullet outlives this and goes on through the list, erasing each plain shot it
        // touches.
        if (looks_plain(shot)) erase_touching_bullet(shot);
    }
}

void meet_runes(o_bu& bullet) {
    for (o_rune& rune : all<o_rune>()) {
        // Asked again for each rune, since a strike may use the bullet up.
        if (bullet.present() && rune.pp == o_rune::live && touches(bullet.shape(), rune.shape())) rune.strike(bullet);
    }
}

}  // namespace

void check_col(o_bu& bullet) {
    meet_enemy(bullet);
    // A landed hit destroys the bullet, so it must be looked for again before it may touch
    // anything else.
    if (bullet.present() && meets_enemy_bullets(bullet)) meet_enemy_bullets(bullet);
    meet_runes(bullet);
}

bool has_target_within(const o_bu& bullet, double reach) {
    // The burst's radius is also more than a bullet can grow by bouncing within one tick.
    const Shape range = Shape::circle(bullet.position(), bullet.radius() + burst_radius + reach);
    // Only a false answer is binding. The enemy's health and a shot's toughness are ignored, so
    // true may still lead to no contact.
    return touches_any<enemy>(range) || touches_any<o_rune>(range) ||
           (meets_enemy_bullets(bullet) && touches_any<ob_bu2>(range));
}

void small_blur(Vec2 at) { c_ef_blured(at, 0.01); }

void erase_touching_bullet(Instance& bullet) {
    small_blur(bullet.position());
    bullet.destroy();
}

bool looks_plain(const Instance& bullet) { return bullet.sprite == s_gun_type(look_plain); }

}  // namespace td
