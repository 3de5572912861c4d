#pragma once

// The soultaker collects one soul for each pairing of a boss and a gun.

namespace td {

bool hero_get_soul(int boss_id, int gun_id);
void hero_set_soul(int boss_id, int gun_id);
int hero_soul_num();
/// The share of damage that so many souls add.
double hero_soul_atk(int souls);
/// How many more raise that share.
int hero_soul_next(int souls);

}  // namespace td
