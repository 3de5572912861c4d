#pragma once

// The ways out of a result screen. A revive takes back the stars that the run was paid, since it will be paid again.

namespace td {

/// Does nothing for a player who can't afford it without the run's own stars.
void revive_for_stars();
void revive_for_free();
/// Fades out and starts over at the title.
void leave_run();

}  // namespace td
