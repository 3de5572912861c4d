#pragma once

#include "frame/effects/debris.h"
#include "frame/palette.h"

// What the hero wins in a fight: coins, dropped treasures, hearts, and gains that come at once.

namespace td {

class enemy;
class player;

/// A coin, or a dropped treasure, on its way from a beaten enemy to the hero. It can be collected once it is opaque.
class o_gold final : public Tossed {
public:
    double num = 1;     ///< The gold it is worth.
    int itype = 0;      ///< The treasure it is; 0 for a coin.
    bool type = false;  ///< A boss has died: once at rest it flies to the hero from anywhere.

    /// Takes over the worth of every other loose coin, and draws those in.
    void gather_coins();

    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    enum class State { loose, collected, merging };

    bool is_coin() const { return itype == 0; }
    bool fly_toward(Vec2 target, double speed);
    void merge();
    void vanish();
    void seek(player& hero);
    double treasure_speed();
    void pay_out(player& hero);

    State pp = State::loose;
    bool ko = false;           ///< It is flying to the hero.
    int tpc = 1;               ///< The side it drifts to: -1 left, 1 right.
    Handle<o_gold> g_gold_id;  ///< The coin it is merging into.
    double atime = 0;          ///< The phase of a treasure's light.
};

/// A floating heart, which heals the hero when shot.
class obj_heart final : public Instance {
public:
    void on_create() override;
    void step() override;
    void collide() override;
    void draw(Canvas& canvas) override;

private:
    double spp = 0;  ///< The speed it was shaken loose at, which soon runs out.
    double gsp = 0;  ///< The speed at which it rises.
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

// These two send a marker flying to the hero from where the gain arose. Without a hero they do nothing.

void send_life(Vec2 from, double amount, Colour marker = col_magenta);
/// Adds attack for the rest of the run.
void send_attack(Vec2 from, double amount);

/// Adds rounds to the gun in hand, unless it needs none.
void gain_ammo(double rounds);

}  // namespace td
