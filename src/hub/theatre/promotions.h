#pragma once

#include "runtime/colour.h"

namespace td {

class Canvas;

/// What the server features at certain hours: a gun and an outfit that are sure of a place in the draws, and extra
/// levels for training. The band under the stage announces them.
class Promotions {
public:
    int ac_gunup = 0;     ///< The gun promoted at this hour, or 0.
    int ac_outup = 0;     ///< Likewise the outfit set.
    int ac_point_up = 0;  ///< The training boost at this hour.

    /// Takes over the online controller's configuration, judged by the server's clock.
    void hub_read_config();
    /// The boost for a prize that is won now, judged by the device's clock. The band shows it from here on.
    int boost_for_prize();

    void draw(Canvas& canvas, Colour tint) const;

private:
    struct Hours {
        int first = 0;
        int end = 0;

        bool hold(double seconds_since_1970) const;
    };

    void draw_promoted(Canvas& canvas) const;

    Hours boost_hours_;
    Hours promotion_hours_;
};

}  // namespace td
