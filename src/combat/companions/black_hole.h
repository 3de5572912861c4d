#pragma once

#include "runtime/instance.h"

namespace td {

/// A vortex that swallows enemy bullets.
class ef_blackhole final : public Instance {
public:
    void on_create() override;
};

}  // namespace td
