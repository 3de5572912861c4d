#pragma once

#include "playtest/options.h"

// Each command returns the program's exit status.

namespace td {

/// Plays every scene of tour/ and saves its screenshots.
int tour_command(Options& options);
/// Saves a contact sheet of each folder of pictures.
int sheets_command(Options& options);

}  // namespace td
