#pragma once

#include <cstdint>
#include <string_view>

#include "server/context.h"

namespace td::server {

/// A player's row. It never leaves the server: the game knows a player by a secret id, sent as `uuid`.
enum class Player : std::int64_t {};

/// The owner of a secret id. Refuses the request when there is none.
Player authenticate(const Context& context, std::string_view secret);
Player authenticate(const Context& context, const Form& form);

/// For the operator's commands. Throws `std::invalid_argument` when nobody has the name.
Player player_named(const Context& context, std::string_view name);

Json register_player(const Context& context, const Form& form);
Json rename_player(const Context& context, const Form& form);
Json set_signature(const Context& context, const Form& form);

}  // namespace td::server
