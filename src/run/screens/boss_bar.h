#pragma once

namespace td {

class Canvas;
class obj_point;
class system;

/// A boss's life, name, resistance and ammunition, as the enemy reports them to the run controller. Each report winds
/// the controller's `atime3` back, which shakes the bar; when the boss has burst, the bar ends its own phase.
class BossBar {
public:
    void draw(Canvas& canvas, system& run);
    /// Says what the bar of a boss about to fight, with resistance `res`, will draw as it comes in.
    static void expect(Canvas& canvas, int res);

private:
    void draw_alive(Canvas& canvas, system& run) const;
    void draw_beaten(Canvas& canvas, system& run) const;
    void draw_bar(Canvas& canvas, const system& run, double frame_alpha, double fill_alpha) const;
    /// Sheds a drop from the end of the fill.
    obj_point& bleed(const system& run) const;
    double fill_width() const { return ww / 100; }

    double ww = 0;  ///< The fill's width in hundredths of a pixel, so that it eases to a stop smoothly.
};

}  // namespace td
