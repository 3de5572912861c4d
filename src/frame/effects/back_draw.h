#pragma once

#include "runtime/instance.h"

namespace td {

/// The layer between the tower and the fighters. It darkens the tower behind the shop and the event wheel, and draws
/// the glow of bullet time and the bubble of a possible dodge round the hero.
class back_draw final : public Instance {
public:
    void on_create() override;
    void draw(Canvas& canvas) override;
};

}  // namespace td
