#pragma once

#include "runtime/instance.h"

namespace td {

/// What a hero's bullet does besides its damage.
enum PlayerBulletKind : int {
    pbu_plain,
    pbu_quiet,
    pbu_coin,
    pbu_head_plus,
    pbu_ice,
    pbu_shield,
    pbu_poison,
    pbu_jam,
    pbu_burn,
    pbu_freeze,
    pbu_gold,
    pbu_kill_heal,
    pbu_kill_atk,
    pbu_burst,
    pbu_blind,
    pbu_air_crush,
    pbu_ammo_drain,
    pbu_blackhole,
    pbu_chain,
    pbu_bounce,
    pbu_freeze_rune,
    pbu_fire_rune,
    pbu_vampire,
    pbu_devil,
};

/// A bullet on the hero's side. Its maker adjusts it straight after `fire_bu`; its attack is settled one tick later.
class o_bu final : public Instance {
public:
    static constexpr int silent_volley = -1;  ///< In `turn`: a miss draws no counter-shot.

    PlayerBulletKind type = pbu_plain;
    bool pp = false;        ///< Live: it can count as a miss.
    int turn = 0;           ///< The volley it belongs to.
    Handle<Instance> myid;  ///< Who fired it.

    double atk = 0;
    double atkadd = 0;   ///< A share that is added to `atk` when that is settled.
    bool cri = false;    ///< A critical shot.
    bool spc = false;    ///< Fired in mid-air.
    bool clone = false;  ///< A copy, whose attack is settled already.
    double snum = 0;     ///< The gold it is loaded with.
    int bln = 0;         ///< Drops of blood that its hit sheds.

    double rsp = 0;  ///< Speed, in pixels a tick at full game speed.
    int bounce_times = 0;
    Handle<o_bu> line;           ///< The previous link of a laser chain.
    bool lineshot = false;       ///< Drawn as a line from where it started.
    bool ef_devil_flag = false;  ///< It leaves a dark trail.

    /// Adds to its size.
    void grow(double amount) { set_scale(xscale + amount); }

    void on_create() override;
};

}  // namespace td
