#pragma once

#include "frame/ids.h"
#include "runtime/instance.h"

namespace td {

/// The wheel that offers a choice of shops after a boss.
class sys_event final : public Instance {
public:
    int offgun = gun::starter;  ///< The gun that the boss threw away, if it is any better than this.

    void on_create() override;
};

}  // namespace td
