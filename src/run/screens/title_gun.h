#pragma once

#include "runtime/instance.h"

namespace td {

/// The big gun that shoots the game's name onto the title.
class o_biggun final : public Instance {
public:
    /// Turns and fires at a point of the title.
    void shoot_at(Vec2 target);

    void on_create() override;
};

}  // namespace td
