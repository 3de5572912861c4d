#pragma once

#include <array>

#include "frame/game.h"

namespace td {

class Fields;

enum Slot : int {
    slot_combo,      ///< Head kills of the run.
    slot_floor,      ///< The floor: how many enemies the run has met.
    slot_hp,         ///< The hero's life.
    slot_atk,        ///< The hero's attack.
    slot_ammo,       ///< Rounds left in the gun in hand; 0 for a gun that needs none.
    slot_gold,       ///< What the shop takes.
    slot_score,      ///< The run's score.
    slot_time,       ///< A speed run's time, in ten-thousandths of a second.
    slot_regold,     ///< The price of the next shop refresh.
    slot_diff,       ///< The run's `Difficulty`.
    slot_star = 51,  ///< The star balance, as last read from the settings.
};

/// Holds the run's key counters and the star balance, which every part of the game reads and writes by `Slot`. It is
/// an instance so that a saved run carries it like any other.
class sys_ban final : public Instance {
public:
    sys_ban() { v2s_ini(); }

    void v2s_ini();
    /// Null for a number that names no slot.
    double* value_of(Slot slot);
    void fields(Fields& f);

    void on_create() override;

private:
    std::array<double, slot_diff + 1> counters;
    double stars;
};

// A number that names no slot reads as 0, and writing to it does nothing.

double get_v2s(Slot slot);
void set_v2s(Slot slot, double value);
void add_v2s(Slot slot, double change);

int current_floor();
Difficulty difficulty();

/// Gives every slot but the refresh price what a new run starts with, and reloads the difficulty and the stars.
void reset_run_slots();

/// Stores the star balance, or 0 for a debt. It leaves `slot_star` alone.
void s_set_star(double stars);
/// Sets `slot_star` to the stored balance.
void reload_stars();
/// Adds to the stored balance, or spends from it, and leaves the result in `slot_star` too.
void change_stars(double change);

}  // namespace td
