#include "shop/event_wheel.h"

namespace td {

void sys_event::on_create() {}

}  // namespace td
