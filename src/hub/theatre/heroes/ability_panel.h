#pragma once

#include "hub/theatre/heroes/shown_hero.h"

namespace td {

class Canvas;
struct Look;

/// Slides down over the notice board to show a hero's story, its four abilities as tubes that fill, and its signature
/// item.
class AbilityPanel {
public:
    bool show_ability = false;  ///< It is open, or on its way there.

    /// The ornaments beside the name grow in afresh.
    void restart_ornaments() { atime5 = 0; }

    void tick(const ShownHero& hero, double atime);
    void draw_abilitybar(Canvas& canvas, const ShownHero& hero, Look look) const;

private:
    static constexpr double hidden = -800;

    void draw_frame(Canvas& canvas, const Look& look) const;

    double ab_ally = hidden;                          ///< How far it is from its open position.
    double atime5 = 0;                                ///< The share of the ornaments that is shown.
    std::array<double, abilities_per_hero> height{};  ///< Of what is in each tube.
};

}  // namespace td
