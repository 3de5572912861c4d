#pragma once

#include "server/context.h"

namespace td::server {

// Play logs and feedback are only ever read by the operator, in the database. The newest of each are kept.

Json keep_play_log(const Context& context, const Form& form);
Json keep_feedback(const Context& context, const Form& form);

}  // namespace td::server
