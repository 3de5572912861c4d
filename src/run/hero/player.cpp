#include "run/hero/player.h"

namespace td {

bool player::raging() const { return {}; }

void player::fields(Fields&) {}

void player::on_create() {}

void player::create_enemy() {}

void player::change_enemy() {}

void player::changeGun() {}

void player::s_reduce_num(int) {}

void player::s_drop_gun(Spend) {}

void player::s_player_summon(int, double, double, double) {}

void player::s_do_supertime() {}

void player::CheckPlayerIsDie() {}

}  // namespace td
