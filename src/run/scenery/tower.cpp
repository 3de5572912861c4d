#include "run/scenery/tower.h"

namespace td {

double Tower::floor_height(int) const { return {}; }

void Tower::fields(Fields&) {}

void Tower::create_bg() {}

void Tower::step() {}

void Tower::rebuild() {}

void Tower::enter_boss_1(double) {}

void s_change_color() {}

void s_scene_change(int) {}

void raise_decorations_below(double) {}

}  // namespace td
