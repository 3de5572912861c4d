#pragma once

#include <string>
#include <string_view>

#include "runtime/colour.h"
#include "runtime/picture.h"

// Who the heroes are. An id out of range is taken for hero 0.

namespace td {

struct HeroLook {
    Pic body = no_picture;
    Pic head = no_picture;  ///< Frame 1 is its delighted face.
    bool tinted = false;    ///< The body takes the hero's own colour.
};

HeroLook get_hero_spr(int hero_id);
int signature_item(int hero_id);

std::string_view get_hero_name(int hero_id);
/// In stars.
double get_hero_cost(int hero_id);
/// Its story.
std::string_view get_hero_detail(int hero_id);
/// What is special about it.
std::string_view get_hero_sp(int hero_id);

// Hero h has the abilities 4h to 4h + 3.
std::string_view get_hero_ability_name(int ability);
Colour get_hero_ability_color(std::string_view label);
std::string_view get_hero_ability_de(std::string_view label);
/// Describes all four, a line each.
std::string get_hero_ablity_info(int hero_id);

}  // namespace td
