#include "hub/heroes/roster.h"

namespace td {

HeroLook get_hero_spr(int) { return {}; }

int signature_item(int) { return {}; }

std::string_view get_hero_name(int) { return {}; }

double get_hero_cost(int) { return {}; }

std::string_view get_hero_detail(int) { return {}; }

std::string_view get_hero_sp(int) { return {}; }

std::string_view get_hero_ability_name(int) { return {}; }

Colour get_hero_ability_color(std::string_view) { return {}; }

std::string_view get_hero_ability_de(std::string_view) { return {}; }

std::string get_hero_ablity_info(int) { return {}; }

}  // namespace td
