#include "hub/screens/gun_card.h"

#include "runtime/world.h"

namespace td {

ui_guninfo& open_gun_card(int gun) { return create<ui_guninfo>({}, gun); }

}  // namespace td
