#pragma once

#include "run/hero/player.h"

namespace td {

/// How near a bullet must be for a jump to set off slow motion.
inline double slow_motion_reach(const player& hero) { return 90 + 40 * std::max(hero.r_gunlen - 130, 0.0) / 200; }

/// Looks ahead at the enemy's bullets in flight and at the hero's own fall, so that the autopilot jumps when a jump
/// spares it a hit, rather than whenever a bullet comes near. Bullets keep their course, and slow motion starts and
/// ends as a jump would set it off; what curves or homes is seen only from tick to tick.
class Foresight {
public:
    static constexpr int horizon = 60;  ///< Ticks looked ahead.
    static constexpr int unhurt = horizon + 1;
    static constexpr int no_jump = -1;

    explicit Foresight(const player& hero);

    /// The first tick from now at which a bullet would strike the hero if it jumps at tick `jump_at` (or never), or
    /// `unhurt` if none does within the horizon.
    int first_hit(int jump_at) const;

private:
    struct Dot {
        Vec2 at;
        Vec2 step;     ///< At full game speed.
        double reach;  ///< From the hero's body point, at which it strikes.
    };

    bool near_any(Vec2 point, double radius, const std::vector<Dot>& dots) const;

    const player& hero_;
    std::vector<Dot> dots_;
    double pull_ = 0;  ///< A heavy gravity boss's added weight.
};

}  // namespace td
