#pragma once

#include <string>

#include "frame/game.h"

// The league server's side of the leagues. Nothing is sent for a player without an id.

namespace td {

enum BattleState { battle_none, battle_waiting, battle_running, battle_ended };

/// How a joined league stands.
struct LeagueStatus {
    BattleState state = battle_waiting;
    int player_num = 0;     ///< How many have signed up.
    std::string endtime{};  ///< As the server wrote it.
};

/// The entry fee, in stars.
constexpr int BattleCost(League type) { return type == league_arcade ? 1000 : type == league_speed ? 500 : 100; }

/// The fee is taken when the server accepts.
void net_battle_join(League type);
void net_battle_post_score(int league_id, double result, League type);
/// Forgets the joined league of a type, so that another can be joined.
void leave_league(League type);

}  // namespace td
