#include "hub/heroes/souls.h"

namespace td {

bool hero_get_soul(int, int) { return {}; }

void hero_set_soul(int, int) {}

int hero_soul_num() { return {}; }

double hero_soul_atk(int) { return {}; }

int hero_soul_next(int) { return {}; }

}  // namespace td
