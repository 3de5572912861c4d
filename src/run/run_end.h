#pragma once

namespace td {

/// The last floor is won.
void s_pass_level();
/// Submits the score, pays the stars and shows the result.
void game_over();
/// Submits a speed run's time, if the run was cleared.
void upload_speed_run();
/// Clears the run away and starts over at the title.
void s_game_re();

inline constexpr int milestone_count = 3;  ///< The daily challenge pays at every tenth floor.

/// Whether a challenge that has come to `floor` has left a milestone behind. The first milestone is 0.
constexpr bool passed_milestone(int milestone, int floor) { return floor > 10 * (milestone + 1); }
/// How many milestones have been paid today.
int milestones_paid();

/// What a revive costs now, in stars.
double get_reborn_num();
/// Whether the hero has fallen and faded out.
bool get_player_die();

}  // namespace td
