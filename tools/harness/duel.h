#pragma once

#include "combat/enemy/enemy.h"
#include "frame/slots.h"
#include "harness/sitting.h"
#include "run/controller.h"
#include "run/hero/player.h"

namespace td {

/// A sitting inside a run, with short cuts for setting a fight up. Tests, benchmarks and the tour share it.
class Duel : public Sitting {
public:
    static constexpr Vec2 start_band{360, 800};
    static constexpr Vec2 fire_half{180, 640};
    static constexpr Vec2 jump_half{540, 640};

    /// Taps a mode's button on the title, and waits for it to take effect.
    void choose_mode(Mode mode);
    /// Launches the game, starts a run past the tutorial and waits until both fighters stand ready. A speed run and the
    /// daily challenge need a `LocalServer`.
    void start_run(Mode mode = mode_normal);
    /// Waits until both fighters stand ready.
    void await_fight();
    /// Replaces the enemy with that floor's, and with `boss_id` for its boss if one is given.
    void skip_to_floor(int floor, int boss_id = 0);

    system& run() { return *find<system>(); }
    player& hero() { return *find<player>(); }
    enemy& foe() { return *find<enemy>(); }

    void give_gun(int gun_id);
    void give_item(int item_id);
    void wear(int head_id, int body_id);

    void fire() { tap(fire_half); }
    void jump() { tap(jump_half); }
    /// Waits for a loaded gun that points at `target`, and fires.
    void fire_at(Vec2 target);
};

}  // namespace td
