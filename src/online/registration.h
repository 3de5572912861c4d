#pragma once

#include "runtime/devices.h"
#include "runtime/timer.h"

namespace td {

class Json;

/// Gets the player an id from the score server: at the first start, under another name if theirs is refused, and in
/// the background for as long as they play offline without one.
class Registration {
public:
    /// Registers a player who needs it, and fetches the configuration for one who doesn't.
    void start();
    /// The player's answer to the box that a failed attempt opens.
    void retry_or_play_offline(bool retry);

    void run_timers();
    void on_prompt(const PromptAnswer& answer);

private:
    bool old_to_new();
    void net_initial();
    void send(bool silent);
    void hear(const Json& answer, bool silent);
    void welcome(const std::string& id, const std::string& name);
    void ask_for_name(std::string_view complaint);

    bool db_ok = false;          ///< The player is registered.
    RequestId msg = no_request;  ///< The name prompt, while it is open.
    Timer silent_attempt_;
};

}  // namespace td
