#pragma once

#include <array>
#include <string>

#include "frame/game.h"

namespace td {

class Json;

struct RankRow {
    std::string name;
    double score = 0;  ///< Seconds, in a ranking of speed runs.
};

/// The best first. Places that nobody holds have no name and 0.
using Ranking = std::array<RankRow, 100>;

/// One of something for each `League`.
template <class T>
using ByLeague = std::array<T, league_speed + 1>;

/// Asks the score server for the all-time ranking of a league's mode, unless a ranking came within the last minute.
void net_get_score(League type);
/// Keeps a ranking from either server, and tells the league screen.
void net_getscore_do(const Json& answer, League type);

}  // namespace td
