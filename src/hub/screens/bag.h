#pragma once

#include "runtime/instance.h"

namespace td {

/// What the hero carries. `create<ui_bag>()` opens it.
class ui_bag final : public Instance {};

}  // namespace td
