#pragma once

#include "server/context.h"

namespace td::server {

/// The news, the tuning and today's line-ups. Receiving it is what puts the game online.
Json configuration(const Context& context, const Form& form);

Json timestamp(const Context& context, const Form& form);

}  // namespace td::server
