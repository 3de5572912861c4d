#pragma once

#include "playtest/options.h"

// Each command returns the program's exit status.

namespace td {

/// Plays every scene of tour/ and saves its screenshots.
int tour_command(Options& options);
/// Plays the tour as the game draws it and again with every picture from its sharp copy, and prints how sharp the
/// first is beside the second: screens, the mean and the least ratio, the softest screen, and how many are 3 % softer.
int sharpness_command(Options& options);
/// Draws every screen of the tour with the rasteriser, as the game would draw it held still, and prints how long a
/// frame of each takes: screens, the slowest in microseconds and its name, and then every screen from the slowest.
int frames_command(Options& options);
/// Saves a contact sheet of each folder of pictures.
int sheets_command(Options& options);
/// Has the autopilot play a run, and prints how it went.
int run_command(Options& options);
/// Plays at random, and prints whether the game came through.
int monkey_command(Options& options);

}  // namespace td
