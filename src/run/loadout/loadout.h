#pragma once

namespace td {

class player;

/// Whether a recompute also hands out the worn pieces' one-off gifts of life and attack.
enum class Grants { given, withheld };

/// Recomputes the hero's stats and look from its abilities, gun, outfit, gains and treasures.
void s_set_atr(player& hero, Grants grants);
/// Fills the gun in hand.
void s_set_gnum(player& hero);
/// Replaces the gun in hand with a full one of another kind.
void take_gun(player& hero, int gun_id, Grants grants);
/// Copies what the hero carries to the run controller, for the screens that open while the hero is switched off.
void mirror_loadout(const player& hero);

// Without a hero, all of these are false.

/// Whether the whole set is worn and its bonus is not suspended.
bool s_out_isex(int outfit_id);
bool s_playerHead(int outfit_id);
bool s_playerBody(int outfit_id);
/// Whether the devil set is worn with one of the guns that let it rage.
bool s_is_devil();

}  // namespace td
