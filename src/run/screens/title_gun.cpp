#include "run/screens/title_gun.h"

namespace td {

void o_biggun::on_create() {}

}  // namespace td
