#pragma once

#include <random>

#include "harness/duel.h"

namespace td {

/// What the autopilot did, for the report.
struct Tally {
    int shots = 0;
    int jumps = 0;
    int swaps = 0;
    int purchases = 0;
    int keeps = 0;
    int refreshes = 0;
    int hints = 0;
    int boxes = 0;
};

/// What the autopilot is asked to play.
struct Plan {
    Mode mode = mode_normal;
    Difficulty difficulty = diff_easy;
    bool tutorial = false;  ///< Follow the hints, rather than having them done already.
    bool boost = false;     ///< Keep life and attack topped up.
};

/// Plays a run the way a player would, through taps and keys alone: it picks the mode and the difficulty on the title,
/// starts, fires when the sweeping aim crosses the enemy, jumps over what the enemy fires, swaps to the better gun,
/// picks a shop on the wheel, spends its gold there and closes whatever box comes up. Only `Plan::boost` touches the
/// game's state, and only its life and attack.
class Autopilot {
public:
    Autopilot(Duel& duel, const Plan& plan, std::uint64_t seed) : duel_(duel), plan_(plan), dice_(seed) {}

    /// Makes one decision and plays the ticks that it takes: one, or two for a tap.
    void act();

    const Tally& tally() const { return tally_; }

private:
    /// How the aim sweeps, and how long the loaded gun has waited for a target.
    struct Aim {
        double angle = 0;
        long seen_at = 0;  ///< The tick at which `angle` was read.
        double sweep = 0;  ///< Degrees a tick.
        int loaded_ticks = 0;
    };

    /// How the fight with the enemy in view goes.
    struct Fight {
        long headway_at = 0;  ///< The tick at which its life last fell, or the fight began.
        double foe_hp = 0;
        bool gun_kept = false;  ///< The gun in hand was taken up when the other made no headway.
    };

    void watch_the_aim();
    void watch_the_fight();

    bool answer_box();
    bool close_screen();
    bool leave_title();
    bool follow_hint();
    bool pick_shop();
    bool go_shopping();
    bool dodge();
    bool swap_guns();
    bool fire();
    void top_up();
    void keep_pace(const enemy& foe, double share);

    bool chance(double share) { return std::bernoulli_distribution(share)(dice_); }
    int pick(int count) { return std::uniform_int_distribution(0, count - 1)(dice_); }
    void wait() { duel_.tick(); }

    Duel& duel_;
    Plan plan_;
    std::mt19937_64 dice_;
    Aim aim_;
    Fight fight_;
    Tally tally_;
    int shop_moves_ = 0;  ///< Taps in the shop that is open.
    double boosted_attack_ = 0;
    double damage_per_attack_ = 1;  ///< Learnt from what volleys take off, for the gun in hand.
    double foe_hp_ = 0;             ///< The enemy's life as last seen.
    int fight_ticks_ = 0;           ///< How long the enemy has been fighting,
    int hurts_ = 0;                 ///< and how often it has hit the hero.
    int shots_before_fight_ = 0;
    int fight_volleys_ = 0;  ///< The volleys fired at the enemy, when last judged.
    int pace_doublings_ = 0;
};

}  // namespace td
