#pragma once

#include <array>
#include <string>

#include "frame/dialog.h"
#include "frame/game.h"
#include "online/configuration.h"
#include "runtime/timer.h"

namespace td {

/// The online controller: the one object that talks to the score server and the league server. It lives as long as
/// the app, which also makes it the owner of the boxes whose answers must outlive a run.
class net final : public Instance, public DialogOwner, public Configuration {
public:
    std::string d_name;    ///< The player's name, as the server knows it.
    std::string d_net_id;  ///< The player's id and only credential. Empty until a registration is accepted.
    double nettime = -1;   ///< The server's time at its last answer, in seconds since 1970; -1 until then.

    int r_hero = -1;                      ///< The hero of the joined arcade league, or -1.
    bool net_timebattle = false;          ///< The joined speed league's line-ups have arrived:
    std::array<int, 30> timebossline2{};  ///< its bosses
    std::array<int, 30> timegunline2{};   ///< and their guns.

    bool hide_call = false;      ///< A score goes to a league without a waiting box.
    double ck_hurt = 0;          ///< The sum of the run's changes of life, for the play log.
    double stargetmore = 0;      ///< The stars of the finished run, which an advertisement grants once more.
    double temp_d_continue = 0;  ///< The continues left at game over, which a revive gives back,
    double temp_creward = -1;    ///< and likewise the daily challenge's milestone.

    Timer waiting_time_out;  ///< Closes the waiting boxes that no answer has closed.
};

/// There from the end of the splash on.
net& online();

/// Whether the player has an id, without which scores, saves and leagues send nothing.
bool s_netisok();

}  // namespace td
