#include "hub/theatre/theatre.h"

namespace td {

void sys_level::grant_free_show() {}
void sys_level::grant_free_skip() {}
void sys_level::forget_boost() {}
void sys_level::snap_to_board() {}

}  // namespace td
