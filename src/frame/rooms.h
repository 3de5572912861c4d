#pragma once

// Each takes effect at the end of the tick, and only lasting instances come along.

namespace td {

/// To the title, where runs are played too.
void go_to_ui_room();
/// To the star theatre.
void go_to_game_room();

}  // namespace td
