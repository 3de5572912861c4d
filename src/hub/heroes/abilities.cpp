#include "hub/heroes/abilities.h"

namespace td {

int s_get_ability(int) { return {}; }

void s_set_ability(int, int) {}

double s_getAbilityValue(int, int) { return {}; }

int get_hero_ability_type(int) { return {}; }

double s_getAbilityCost(int, int) { return {}; }

double get_sp_ability(RunAbility) { return {}; }

void player_ability_ini(player&) {}

void player_ability_skill(player&, int) {}

ShownPieces set_show_type() { return {}; }

}  // namespace td
