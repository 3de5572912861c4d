#include "shop/shop.h"

namespace td {

void sys_choose::on_create() {}

void reset_shop_state() {}

void sys_choose::grant_ad_gold() {}

}  // namespace td
