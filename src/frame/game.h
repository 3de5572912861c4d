#pragma once

#include <array>

#include "frame/ids.h"
#include "frame/settings.h"
#include "runtime/world.h"

namespace td {

class sys_ALL;
class sys_ban;

enum Mode : int {
    mode_normal,  ///< 500 floors, ranked by score.
    mode_speed,   ///< 100 floors against the clock.
    mode_daily,   ///< 30 floors, a boss on each.
    mode_arcade,  ///< Every gun and outfit is available.
};

constexpr int last_floor(Mode mode) { return mode == mode_speed ? 100 : mode == mode_daily ? 30 : 500; }

/// Whether a mode is ranked by score and lets the player choose the difficulty.
constexpr bool is_scored(Mode mode) { return mode == mode_normal || mode == mode_arcade; }

enum Difficulty : int { diff_easy, diff_hard, diff_nightmare };

enum League : int { league_none, league_normal, league_arcade, league_speed };

inline constexpr int hero_max = 8;  ///< How many heroes can be chosen.

/// The whole game: the world, the saved settings and the few values that every part shares. Build one on some devices
/// and tick it; it opens on the splash.
class Game final : public World {
public:
    explicit Game(const Devices& ports);

    Settings settings;
    sys_ALL* app = nullptr;    ///< Made after the splash; it lives as long as the game.
    sys_ban* slots = nullptr;  ///< Likewise.

    double GAME_SPEED = 1;   ///< The world's time scale: 0.3 in slow motion, 0 while frozen.
    bool GAME_STOP = false;  ///< The pause menu is open.
    double gy = 0;           ///< How far the tower has scrolled down in this run, in pixels.

    Mode g_mode = mode_normal;
    int g_gunid = gun::starter;  ///< The gun in the hero's hand.
    int g_hero = hero_cube;      ///< The chosen hero.
    int g_guide = 0;             ///< The tutorial step reached.
    int g_turn = 0;              ///< Counts the hero's volleys.

    std::array<double, 26> g_shop_save{};  ///< What one shop hands on to the next; shop/ knows the layout.

    bool g_save_pause = false;   ///< A new floor is being saved, so the pause menu must wait.
    bool g_load_status = false;  ///< A saved run is being loaded.
};

inline Game& game() { return static_cast<Game&>(world()); }
inline Settings& settings() { return game().settings; }
inline sys_ALL& app() { return *game().app; }

}  // namespace td
