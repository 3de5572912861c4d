#include "combat/companions/rune.h"

#include "runtime/world.h"

namespace td {

void o_rune::on_create() {}

o_rune& create_rune(const Fighter&, int, RuneFace) { return create<o_rune>(); }

}  // namespace td
