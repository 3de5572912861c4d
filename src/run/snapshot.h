#pragma once

// "game_now.ini" holds the run as it stood at the start of the current floor, for continuing and for reviving.

namespace td {

void save_now();

/// Puts the saved run back in place. When the file can't be used it changes nothing in the world, forfeits the
/// continues, says so, heads for the title and returns false.
bool load_now();

/// `load_now`, and the tower rebuilt around the run.
bool continue_game();

}  // namespace td
