#include "online/net.h"

#include "online/ads.h"
#include "online/league_screen.h"
#include "online/requests.h"

namespace td {

net& online() { return *find<net>(); }
bool s_netisok() { return !online().d_net_id.empty(); }

EnemyTuning Configuration::enemy_tuning() const {
    const std::size_t first = game().g_mode == mode_daily ? 5 : game().g_mode == mode_speed ? 10 : 0;
    return {enemy_data[first], enemy_data[first + 1], enemy_data[first + 2], enemy_data[first + 3],
            enemy_data[first + 4]};
}

void net_get_center_hide() {}
void net_post_score(double) {}
void net_post_score2(double) {}
void net_post_score3(double) {}
void net_post_data(double) {}
void net_post_bug(std::string_view) {}
void net_put_name(std::string_view) {}
void net_put_detail(std::string_view) {}
void net_save() {}
void net_set_self(std::string_view) {}
void net_get_item() {}
void net_get_item_hide() {}
int joined_league(League) { return 0; }
void net_battle_query(int, League) {}

bool ad_isopen() { return true; }
bool iap_noad() { return true; }
bool free_revive_on_offer() { return false; }
void g_ad(std::string_view, AdKind) {}
void show_unrewarded_ad(std::string_view, AdKind) {}

ui_high::ui_high(Mode, bool) {}

}  // namespace td
