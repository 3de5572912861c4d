#pragma once

namespace td {

/// The last floor is won.
void s_pass_level();
/// Submits the score, pays the stars and shows the result.
void game_over();
/// Clears the run away and starts over at the title.
void s_game_re();

/// What a revive costs now, in stars.
double get_reborn_num();
/// Whether the hero has fallen and faded out.
bool get_player_die();

}  // namespace td
