#pragma once

#include "runtime/geometry.h"

// What one of the hero's bullets does to the things it meets.

namespace td {

class enemy;
class Instance;
class o_bu;

/// Lets the bullet act on whatever it touches where it is now: the enemy, the enemy's bullets, then runes.
void check_col(o_bu& bullet);

/// False when `check_col` is sure to find nothing over the bullet's next `reach` pixels. That is true of most bullets
/// in most ticks, and one such question costs less than a check at every sub-step.
bool has_target_within(const o_bu& bullet, double reach);

/// A hit that has got past the enemy's defences: its damage, statuses and rewards. It uses the bullet up.
void land_hit(o_bu& bullet, enemy& foe);

/// Marks the spot where a bullet was stopped or turned.
void small_blur(Vec2 at);
/// Removes a bullet of either side that has run into something.
void erase_touching_bullet(Instance& bullet);
/// Whether a bullet of either side has the plain look, which is all that an ordinary shield erases.
bool looks_plain(const Instance& bullet);

}  // namespace td
