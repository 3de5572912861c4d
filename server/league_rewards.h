#pragma once

#include "server/players.h"
#include "server/scores.h"

namespace td::server {

/// Mails what the league screen promises for a final place (from 1) and for the result that earned it.
void mail_league_rewards(const Context& context, Player player, int place, const Result& result);

}  // namespace td::server
