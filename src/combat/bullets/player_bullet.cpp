#include "combat/bullets/player_bullet.h"

namespace td {

void o_bu::on_create() {}

}  // namespace td
