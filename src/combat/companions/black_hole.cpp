#include "combat/companions/black_hole.h"

namespace td {

void ef_blackhole::on_create() {}

}  // namespace td
