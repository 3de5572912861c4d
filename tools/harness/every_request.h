#pragma once

#include "online/leagues.h"
#include "online/rankings.h"
#include "online/requests.h"

namespace td {

/// Has a registered player send one of each request, to try the game against a server that misbehaves.
inline void send_every_request() {
    net_getCenter();
    net_get_center_hide();
    net_get_time();
    net_get_selfscore();
    net_post_score(1);
    net_post_score2(1000);
    net_post_score3(1);
    net_post_data(1);
    net_post_bug("?");
    net_put_name("Ann");
    net_put_detail("嗨");
    net_get_score(league_normal);
    net_save();
    net_set_self("CODE");
    net_get_item();
    net_battle_join(league_arcade);
    net_battle_query(1, league_speed);
    net_battle_post_score(1, 1, league_normal);
}

}  // namespace td
