#include "run/scenery/arena.h"

namespace td {

void sys_boss::fields(Fields&) {}

}  // namespace td
