#pragma once

#include <string_view>

#include "server/gift.h"
#include "server/players.h"

namespace td::server {

/// Throws `std::invalid_argument` for a gift that the game could not grant or a message that it could not show.
void send_mail(const Context& context, Player player, const Gift& gift, std::string_view message);

/// Hands out the oldest mail and forgets it: the game neither acknowledges mail nor remembers what it has had.
Json collect_mail(const Context& context, const Form& form);

}  // namespace td::server
