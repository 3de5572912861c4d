#pragma once

// How strong an enemy is on the current floor, given the difficulty, the mode, the server's tuning and its affixes.

namespace td {

class enemy;

/// Sets `hp`, before a boss's own factor.
void s_boss_set_hp(enemy& foe);
/// Draws `gunid`.
void s_boss_set_gunid(enemy& foe);
/// Sets `guntimesp` for the gun in hand.
void s_boss_set_guntimesp(enemy& foe);
/// Sets a boss's `gunnum`.
void s_boss_set_gunnum(enemy& foe);

}  // namespace td
