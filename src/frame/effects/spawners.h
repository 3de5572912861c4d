#pragma once

#include "frame/effects/debris.h"
#include "frame/effects/flights.h"
#include "frame/effects/labels.h"
#include "frame/effects/lights.h"

// One call for each effect. None changes a value of the game, and each returns what it made, for the caller to adjust.

namespace td {

/// A flash that lasts 10 / `fade` ticks. One of the same colour is restarted rather than doubled.
ef_flash& c_ef_falsh(Colour colour, double fade);
ef_glow& c_ef_glow(Vec2 at, double scale, Colour colour = colours::white);
/// A glow with a hard edge.
ef_glow& c_ef_hit(Vec2 at, double scale, Colour colour = colours::white);
ef_blured& c_ef_blured(Vec2 at, double size, Colour colour = colours::white);
ef_fire& c_ef_fire(Vec2 at, double scale, double angle);
o_ef_star& s_ef_star(Vec2 offset, const Instance& owner);
/// The puff under a jump in mid-air.
void ef_exjump(Vec2 feet);

obj_point& c_ef_blood(Vec2 at, double size, double speed, double direction, Colour colour = colours::white);
/// Flings a gun that was aimed along `direction` toward the middle of the room.
o_gun& c_ef_gun(Vec2 at, double direction, double scale, Pic sprite);
/// Ejects the casing of a shot fired along `direction`.
o_shell& eject_shell(Vec2 at, double direction, double floor_line = 1000);

ef_num& c_ef_num(Vec2 at, double number, NumberKind kind = efn_damage, Colour colour = colours::white);
o_text& ef_text(Vec2 at, std::string text);
ef_item& c_ef_item(Vec2 at, int item);

ef_to_point& ef_tp(Vec2 at, const Actor& target, GainKind kind, Colour colour, double amount = 0);
/// Stars paid: they fly from the balance, in the view's top left corner, to `to`.
ef_cost& ef_create_cost(Vec2 to);
ef_cost& send_stars(Vec2 from, Vec2 to);

// The bursts of a gain in life, attack, gold and ammunition. Each returns its number, of which there is none unless
// the amount is above 0.

ef_num* show_gain(GainKind kind, const Actor& target, double amount);
inline ef_num* SEF_cure(const Actor& target, double amount) { return show_gain(tp_life, target, amount); }
inline ef_num* SEF_atk(const Actor& target, double amount) { return show_gain(tp_atk, target, amount); }
inline ef_num* SEF_gold(const Actor& target, double amount) { return show_gain(tp_gold, target, amount); }
inline ef_num* SEF_gnum(const Actor& target, double amount) { return show_gain(tp_ammo, target, amount); }

}  // namespace td
