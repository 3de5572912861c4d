#include "run/gains.h"

namespace td {

void get_score(const enemy&, ScoreReason) {}

void s_add_ghp(double) {}

void s_add_atk(double) {}

void add_ef_atk(double) {}

}  // namespace td
