#pragma once

#include "runtime/instance.h"

namespace td {

/// The beginner's manual. `create<obj_ui_guide>()` opens it.
class obj_ui_guide final : public Instance {};

}  // namespace td
