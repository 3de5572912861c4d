#pragma once

#include "runtime/geometry.h"
#include "runtime/picture.h"

namespace td {

class Canvas;
class system;

/// The two carried guns in the bottom right corner. They trade places at a swap, and dim while a reload forbids one.
class GunPanel {
public:
    void draw(Canvas& canvas, system& run);
    /// Says what the panel will draw in a run that is about to begin.
    static void expect(Canvas& canvas, int gun_in_hand);

private:
    /// Where a gun is shown. The size is in percent, which suits the easing.
    struct Place {
        Vec2 muzzle;
        double size;
    };
    static constexpr Place in_hand{{570, 1228}, 100};
    static constexpr Place in_reserve{{600, 1178}, 80};

    static void slide(Place& place, const Place& target);
    static double gun_scale(Pic gun, const Place& place);
    static double rank_scale(const Place& place) { return 0.3 * place.size / 100; }
    static void draw_gun(Canvas& canvas, int gun_id, const Place& place, double alpha);

    Place held_ = in_hand;
    Place other_ = in_reserve;
    double gun_can = 0;  ///< The guns' opacity, in percent.
};

}  // namespace td
