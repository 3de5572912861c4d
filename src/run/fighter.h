#pragma once

#include <array>

#include "frame/actor.h"

namespace td {

class ef_circle;
class Fields;

enum Life : int {
    die_alive,
    die_dying,  ///< Falling off the tower.
    die_over,   ///< The hero has faded out, or has cleared the run.
};

/// What the hero and the enemy have in common: they suffer the same statuses and own the same rings.
class Fighter : public Actor {
public:
    static constexpr double no_poison = -2;
    static constexpr double ring_standing = -10;  ///< In a slot's countdown, while its ring or rune exists.

    Life die = die_alive;
    bool alive() const { return die == die_alive; }

    Pic sprb = no_picture;  ///< Body.
    Pic sprh = no_picture;  ///< Head.
    Pic sprg = no_picture;  ///< Gun.
    Colour cc;              ///< The fighter's own colour: of its blood, and of a tinted body.
    double rvsp = 0;        ///< Vertical speed before the time scale; negative is upward.
    double fire_ani = 0;    ///< The gun's recoil in pixels.

    // Statuses, as ticks left.
    double wudi = 0;  ///< Invulnerable.
    double ice = 0;   ///< Slow to reload.
    double poison = no_poison;
    double ffire = 0;  ///< Burning.
    double freeze = 0;
    double blind = 0;

    double anitime = 0;   ///< The clock of breathing and bobbing.
    double anitime2 = 0;  ///< The clock that turns shield balls and turrets.
    double anitime3 = 0;  ///< The clock that turns runes.

    std::array<double, 3> safes{};            ///< Guard rings: ticks until each grows back, or `ring_standing`.
    std::array<Handle<ef_circle>, 3> safefs;  ///< Shield balls.
    std::array<Handle<ef_circle>, 3> atks;    ///< Turrets.

protected:
    /// Lists the fields above, for a subclass's own list.
    void fighter_fields(Fields& f);
};

}  // namespace td
