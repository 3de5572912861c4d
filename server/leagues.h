#pragma once

#include "server/context.h"

namespace td::server {

// A league starts with its first sign-up, so that a lone player can play at once, and ends a day later.

/// Ends the leagues whose time is up and mails their rewards. It runs before every request, so the server needs no
/// timer, and need not have been running when the time ran out.
void end_due_leagues(const Context& context);

Json league_sign_up(const Context& context, const Form& form);
Json own_leagues(const Context& context, const Form& form);
Json league_status(const Context& context, const Form& form);
Json league_submit(const Context& context, const Form& form);
Json league_ranking(const Context& context, const Form& form);

}  // namespace td::server
