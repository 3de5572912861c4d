#include "hub/screens/info_card.h"

#include "runtime/world.h"

namespace td {

ui_3dinfo& open_outfit_card(int outfit) { return create<ui_3dinfo>({}, ui_3dinfo::Kind::outfit, outfit); }
ui_3dinfo& open_boss_card(int boss) { return create<ui_3dinfo>({}, ui_3dinfo::Kind::boss, boss); }
ui_3dinfo& open_item_card(int item) { return create<ui_3dinfo>({}, ui_3dinfo::Kind::item, item); }

}  // namespace td
