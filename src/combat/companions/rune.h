#pragma once

#include "runtime/instance.h"

namespace td {

class Fighter;

enum RuneFace : int {
    rune_atk,
    rune_life,
    rune_gold,
    rune_ammo,
    rune_power,
    rune_erase,
    rune_freeze,
    rune_fire,
    rune_hole,
    rune_split,
    rune_yinyang,
    rune_elem_wind,
    rune_elem_earth,
    rune_elem_water,
    rune_elem_fire,
};

/// A rune that circles a fighter until one of the hero's bullets strikes it.
class o_rune final : public Instance {
public:
    RuneFace face = rune_atk;
    int type = 0;          ///< Its orbit: 0 and 1 are the hero's slots, 2 and 3 the enemy's; 3 also the element rune's.
    Handle<Fighter> myid;  ///< Its owner.
    double num = 0;        ///< What an enemy's rune is worth.

    void on_create() override;
};

o_rune& create_rune(const Fighter& owner, int orbit, RuneFace face);

}  // namespace td
