#pragma once

/// What the server has to know of the game's contents in order to name only things that exist.
namespace td::server::catalogue {

constexpr int guns = 48;        ///< Numbered from 1.
constexpr int enemy_guns = 40;  ///< The later ones are for the hero alone.
constexpr int outfits = 35;     ///< Numbered from 1.
constexpr int max_level = 50;   ///< Of a gun or an outfit.

constexpr int league_heroes = 9;  ///< Numbered from 0. The last can be played nowhere but in the arcade league.

constexpr int bosses = 50;  ///< Numbered from 1, in tiers of rising difficulty.
constexpr int bosses_per_tier = 10;
constexpr int first_giant = 59;  ///< Giants fire barrages, and appear only where a line-up names them.
constexpr int giants = 2;

constexpr int speed_run_bosses = 20;  ///< One on every fifth floor.
constexpr int daily_bosses = 30;      ///< One on every floor.

}  // namespace td::server::catalogue
