#pragma once

namespace td {

class player;

inline constexpr int abilities_per_hero = 4;
inline constexpr int top_ability_level = 20;

/// The stored level.
int s_get_ability(int ability);
void s_set_ability(int ability, int level);
double s_getAbilityValue(int ability, int level);
/// How the star price of a hero's abilities climbs: evenly for the cheap heroes, in steps for the others.
enum PriceClass : int { price_flat, price_low, price_high };
PriceClass get_hero_ability_type(int hero_id);
/// The stars it costs to go up from `level`.
double s_getAbilityCost(int price_class, int level);

enum class RunAbility { block, critical, critical_damage, luck };
/// The value in force, treasures included; 0 outside a run.
double get_sp_ability(RunAbility kind);

/// Applies a new hero's abilities to its stats.
void player_ability_ini(player& hero);
/// Runs the skill with which a hero (not necessarily this one) starts a run.
void player_ability_skill(player& hero, int hero_id);

/// Which of the hero's own pieces the player has chosen to see in place of the worn outfit's, in the order that the
/// settings screen steps through them.
enum ShowType : int { shown_outfit, shown_own_head, shown_own_body, shown_own_both, show_type_count };
ShowType stored_show_type();

/// Which outfit pieces the player has chosen to see.
struct ShownPieces {
    bool show_head = true;
    bool show_body = true;
};
ShownPieces set_show_type();

}  // namespace td
