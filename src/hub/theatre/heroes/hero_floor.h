#pragma once

#include "hub/theatre/heroes/ability_panel.h"
#include "runtime/colour.h"

namespace td {

class sys_level;

/// The moonlit terrace at the bottom of the theatre, where heroes are browsed, unlocked, chosen and trained.
class HeroFloor {
public:
    ShownHero hero;
    AbilityPanel panel;

    /// Puts the chosen hero on the dais.
    void open();
    /// Shows the next hero, or with -1 the one before.
    void browse(int step);
    /// Chooses the hero, or asks about unlocking it.
    void choose_or_unlock(const sys_level& hub);
    void toggle_panel();
    void open_item() const;

    void tick(double atime);
    /// The blocky hero's body takes `hue`.
    void draw_hero(Canvas& canvas, Colour hue, const Look& look) const;

private:
    void read_out_abilities() const;
    void draw_ring(Canvas& canvas, const Look& look) const;
    void draw_controls(Canvas& canvas, const Look& look) const;

    double ani_ang = 0;  ///< How far the ring round a hero that isn't chosen has turned.
};

void draw_hero_bg(Canvas& canvas, const Look& look);

}  // namespace td
