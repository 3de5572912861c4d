#include "run/screens/title_gun.h"

namespace td {

void o_biggun::shoot_at(Vec2) {}

void o_biggun::on_create() {}

}  // namespace td
