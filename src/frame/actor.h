#pragma once

#include "runtime/instance.h"

namespace td {

/// Somebody with a body: the hero, the enemy or a companion. Its position is where its feet are.
class Actor : public Instance {
public:
    double digy = 0;  ///< From the feet to the body point; negative, since that is upward.
    int img_dir = 1;  ///< Facing: 1 right, -1 left.

    /// Where shots leave from and are aimed at, and where gains are shown.
    Vec2 body_point() const { return {x, y + digy}; }
};

}  // namespace td
