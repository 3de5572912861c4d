#pragma once

#include <string>
#include <string_view>

#include "frame/game.h"

// What the rest of the game asks of the servers. Each returns at once; `net` acts on the answer in a later tick.

namespace td {

// In characters.
inline constexpr int longest_name = 10;
inline constexpr int longest_served_name = 24;  ///< A server may hand out longer names than a player can type.
inline constexpr int longest_signature = 50;

/// Fetches the configuration behind a waiting box.
void net_getCenter();
/// Fetches it again, without one.
void net_get_center_hide();
/// Asks the server's time, which may begin a new day.
void net_get_time();
/// Takes the best scores that the server has for the player.
void net_get_selfscore();

// A result goes to the joined league of its mode, or else to the score server.

void net_post_score(double score);
void net_post_score2(double seconds);
void net_post_score3(double arcade_score);

/// Counts a finished run and sends its play log.
void net_post_data(double result);
/// Sends a question or a tip to the operators.
void net_post_bug(std::string_view text);

void net_put_name(std::string_view name);
void net_put_detail(std::string_view signature);

/// The settings file, as the server keeps it.
std::string sys_up_save();
/// Uploads the cloud save.
void net_save();
/// Replaces the settings file by the cloud save that a transfer code names.
void net_set_self(std::string_view code);

/// Fetches the mail behind a waiting box.
void net_get_item();
void net_get_item_hide();

/// The id of the joined league of a type, or 0.
int joined_league(League type);
/// Asks for the state of a league, which also brings its hero or its line-ups.
void net_battle_query(int league_id, League type);

}  // namespace td
