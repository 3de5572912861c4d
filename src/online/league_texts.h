#pragma once

#include <string_view>

#include "frame/game.h"

namespace td {

/// What the league screen says about a league before it is joined.
struct LeagueTexts {
    std::string_view title;
    std::string_view conditions;
    std::string_view bonuses;  ///< The second half of `league_rewards_text`.
};

LeagueTexts league_texts(League type);
std::string league_rewards_text(League type);

}  // namespace td
