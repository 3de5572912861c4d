#pragma once

#include "runtime/instance.h"

namespace td {

class Fields;

/// Marks the height of the final arena's floor. It exists from floor 499 on.
class sys_boss final : public Instance {
public:
    void fields(Fields& f);
};

}  // namespace td
