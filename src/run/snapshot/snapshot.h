#pragma once

#include <string_view>

namespace td {

/// Holds the run as it stood at the start of the current floor, for continuing and for reviving.
inline constexpr std::string_view snapshot_file = "game_now.ini";

inline constexpr int continues_per_run = 5;

/// Writes the run as it stands. The first time in a run, it then grants the run its continues.
void save_now();

/// How many times the saved run may still be continued.
int continues_left();
/// Takes one from the continues left, as a continue begins.
void spend_a_continue();

/// Puts the saved run back in place and builds the tower around it. When the file can't be used it changes nothing of
/// the run: it forfeits the continues, says so, heads for the title and returns false.
bool continue_game();

}  // namespace td
