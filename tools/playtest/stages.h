#pragma once

#include <cstdint>
#include <string>

#include "harness/duel.h"

namespace td {

/// How far a save has come, for the monkey to start from.
enum class Stage {
    fresh,     ///< A first start.
    taught,    ///< The tutorial is done.
    mid_run,   ///< A run was left on a middle floor.
    late_run,  ///< A run was left near the final arena.
    rich,      ///< Many stars, every hero unlocked and the whole collection at its top level.
};

/// Reads `fresh`, `taught`, `mid_run`, `late_run` or `rich`; anything else throws a line for the user.
Stage stage_named(const std::string& name);

/// Brings the devices' save to `stage` before the game is launched for good. A run is played there by the autopilot,
/// boosted, and left as a player would leave it by closing the game, so its snapshot is the game's own.
void prepare_save(Duel& duel, Stage stage, std::uint64_t seed);

}  // namespace td
