#pragma once

#include "frame/actor.h"
#include "frame/effects/scroll_anchor.h"

namespace td {

/// One floor of the tower: a band of wall, a flight of steps from one side and a decoration on the other. Its position
/// is the line that a fighter stands on. It is seen from slightly above, and is the brighter the lower it is on screen.
class bg final : public Instance {
public:
    /// Where the decoration stands: against the wall, or at the front edge, where it may hide a fighter.
    enum Standing { low, tall, in_front };

    bg(int floor_index, double floor_height, double hue) : index(floor_index), ccr(hue), cca(hue), _flh(floor_height) {}

    const int index;
    double ccr;  ///< The hue it is easing into.
    Standing part_high = low;

    bool on_screen() const { return within(y, -100, screen_height + 300); }
    /// The height of the floor's front edge.
    double part_py() const { return y + top_face(); }
    void draw_decoration(Canvas& canvas) const;

    void on_create() override;
    void end_step() override;
    void draw(Canvas& canvas) override;

private:
    bool steps_on_the_right() const { return index % 2 == 0; }
    /// How much of the floor's top is seen, in pixels.
    double top_face() const { return std::max(y - 550, 0.0) / 780 * 40; }
    Colour shade(double brightness) const;
    void decorate();
    void draw_wall(Canvas& canvas, Colour colour) const;
    void draw_steps(Canvas& canvas, Colour top_colour) const;

    double cca;   ///< The hue it has now.
    double _flh;  ///< The floor's height.
    ScrollAnchor anchor_;

    Pic part = no_picture;  ///< The decoration.
    double part_x = 0;
    double partscale = 0;
    double atime = 0;  ///< The phase of a bonsai's breathing.
};

/// A vase or some such on a ledge. A bullet smashes it, and the hero's is paid in gold.
class bg_part final : public Actor {
public:
    bg_part(const bg& ledge, double scale) : myid(ledge), partscale(scale) {}

    void on_create() override;
    void step() override;
    void end_step() override;
    void draw(Canvas& canvas) override;
    Shape shape() const override;

private:
    Vec2 centre() const { return {x, y - 108 * partscale}; }
    void smash();

    Handle<bg> myid;  ///< Its ledge.
    double partscale;
    double atime = 0;     ///< The phase of its wobble,
    double atime_sp = 0;  ///< and how fast that runs.
};

/// Draws the tall decorations of the floors below the enemy, in front of the fighters.
class bg_high final : public Instance {
public:
    void on_create() override;
    void draw(Canvas& canvas) override;
};

}  // namespace td
