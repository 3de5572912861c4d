#pragma once

#include <string>

#include "frame/texts/texts.h"
#include "runtime/colour.h"

// How the dictionary, the cards and the bag word and colour what they have in common.

namespace td {

/// A catalogue's name for an id, in square brackets.
std::string bracketed(TextTable names, int id);

std::string head_bonus_line(int outfit);
std::string body_bonus_line(int outfit);

/// A treasure's effect; the soul pearl's comes with its present strength.
std::string item_effect(int item);

/// The starting gun ranks below every tier: its letter is "D", and it is white.
std::string_view gun_grade(int gun);
Colour gun_colour(int gun);
Colour outfit_colour(int outfit);
/// Bosses and treasures change colour with every ten ids.
Colour boss_colour(int boss);
Colour item_colour(int item);

}  // namespace td
