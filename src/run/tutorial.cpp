#include "run/tutorial.h"

namespace td {

void sys_guide::on_create() {}

void guide_show(TutorialStep) {}

void guide_pass(TutorialStep) {}

bool guide_now() { return {}; }

}  // namespace td
