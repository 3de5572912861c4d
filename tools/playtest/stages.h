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
    wheel,     ///< A run was left on its first boss floor; the boss falls as the monkey takes over, at the wheel.
};

/// Whether the save holds a run, which the game offers to continue as it starts.
constexpr bool holds_a_run(Stage stage) {
    return stage == Stage::mid_run || stage == Stage::late_run || stage == Stage::wheel;
}

/// Reads `fresh`, `taught`, `mid_run`, `late_run`, `rich` or `wheel`; anything else throws a line for the user.
Stage stage_named(const std::string& name);

/// Brings the devices' save to `stage` before the game is launched for good. A run is played there by the autopilot,
/// boosted, and left as a player would leave it by closing the game, so its snapshot is the game's own.
void prepare_save(Duel& duel, Stage stage, std::uint64_t seed);

/// Plays the continued run of `Stage::wheel`, boosted, until its boss has fallen and the event wheel waits for a tap.
/// No save can hold that moment, since a run is saved only as a floor begins.
void play_to_the_wheel(Duel& duel, std::uint64_t seed);

}  // namespace td
