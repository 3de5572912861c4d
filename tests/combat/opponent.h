#pragma once

#include <gmock/gmock.h>

#include "combat/bullets/enemy_bullet.h"
#include "harness/duel.h"

namespace td {

/// A real run with a hero who can take a beating, for watching what the enemy does.
class Opponent : public testing::Test, public Duel {
protected:
    static constexpr double heros_life = 1'000'000;

    Opponent() {
        start_run();
        set_v2s(slot_hp, heros_life);
    }

    /// Clears the floor and creates another's enemy, still off screen.
    enemy& meet(int floor, int boss_id = 0);
    /// A boss of floor 5 that stands ready and fires only when made to.
    enemy& face_boss(int boss_id, int gun_id = gun::wasp);

    /// The bullets that the enemy's side fires in so many ticks, with those in the air. Each is taken away at once.
    int shots_within(int ticks);
    /// Lets a bullet of the enemy's strike the hero.
    void wound_hero();
};

}  // namespace td
