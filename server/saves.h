#pragma once

#include <chrono>
#include <string>

#include "server/players.h"

namespace td::server {

/// Keeps the form's `save` as the player's cloud save. An empty one leaves the stored save alone.
void keep_save(const Context& context, Player player, const Form& form);

/// A new code for the player's save, in place of any earlier one.
std::string new_transfer_code(const Context& context, Player player, std::chrono::seconds life);

Json upload_save(const Context& context, const Form& form);
Json download_save(const Context& context, const Form& form);

}  // namespace td::server
