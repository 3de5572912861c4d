#pragma once

#include "runtime/instance.h"

namespace td {

class enemy;

/// A coin, or a dropped treasure, on its way from a beaten enemy to the hero. It can be collected once it is opaque.
class o_gold final : public Instance {
public:
    double num = 1;         ///< The gold it is worth.
    int itype = 0;          ///< The treasure it is; 0 for a coin.
    bool type = false;      ///< A boss has died: once at rest it flies to the hero from anywhere.
    double rvsp = 0;        ///< Vertical speed before the time scale.
    double local_y = 1000;  ///< The line it bounces on.

    void on_create() override;
};

/// A floating heart, which heals the hero when shot.
class obj_heart final : public Instance {
public:
    void on_create() override;
};

enum CoinReason {
    coins_kill = 1,
    coins_boss,
    coins_air_kill,
    coins_coin_bullet,
    coins_gold_body_hit,
    coins_daily_kill,
    coins_gold_head_hit,
};

/// Shakes coins out of the enemy: as many as the reason is worth on this floor.
void s_out_coin(const enemy& foe, CoinReason reason);

/// Pops a coin up that will bounce on `floor_line`.
o_gold& c_gold(Vec2 at, double floor_line);

}  // namespace td
