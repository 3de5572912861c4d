#pragma once

#include "runtime/instance.h"

namespace td {

/// The big gun that shoots the game's name onto the title.
class o_biggun final : public Instance {
public:
    void on_create() override;
};

}  // namespace td
