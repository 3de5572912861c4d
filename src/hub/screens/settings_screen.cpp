#include "hub/screens/settings_screen.h"

#include "runtime/world.h"

namespace td {

void ui_setting::read_profile() {}

}  // namespace td
