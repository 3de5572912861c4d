#include "run/controller.h"

namespace td {

void system::fields(Fields&) {}

void system::on_create() {}

void system::settle() {}

}  // namespace td
