#pragma once

#include "runtime/instance.h"

namespace td {

/// The card that shows one gun.
class ui_guninfo final : public Instance {
public:
    explicit ui_guninfo(int gun) : gunid(gun) {}

    const int gunid;
};

/// Opens a gun's card over everything, with the gun's reload sound.
ui_guninfo& open_gun_card(int gun);

}  // namespace td
