#pragma once

#include "playtest/options.h"

// Each command returns the program's exit status.

namespace td {

/// Plays every scene of tour/ and saves its screenshots.
int tour_command(Options& options);
/// Saves a contact sheet of each folder of pictures.
int sheets_command(Options& options);
/// Has the autopilot play a run, and prints how it went.
int run_command(Options& options);
/// Plays at random, and prints whether the game came through.
int monkey_command(Options& options);

}  // namespace td
