/*
 * Turns the score server's configuration answer into the fields of the shared `online()` object
 * and acts on it. `net_getCenter` does this in view of the player, behind a waiting box, and goes
 * on to fetch the time and the player's own score. `net_get_center_hide` repeats it silently and
 * drops the boosts when the request fails.
 */
#include "online/configuration.h"

#include "build_settings.h"
#include "hub/theatre/theatre.h"
#include "online/net.h"
#include "online/requests.h"
#include "online/wire/table.h"
#include "run/controller.h"

namespace td {
namespace {

constexpr double closed_for_maintenance = 2;

void net_db_line(Configuration& config, const Json& answer) {
    read_into(config.timebossline, answer["timebossline"]);
    read_into(config.timegunline, answer["timegunline"]);
    read_into(config.cbossline, answer["cbossline"]);
    read_into(config.cgunline, answer["cgunline"]);
    read_into(config.reward, answer["rewards"]);
    read_into(config.actimeline, answer["actimeline"]);
    read_into(config.enemy_data, answer["enemydata"]);
    read_into(config.topic, answer["topic"]);
    read_into(config.up_url, answer["up_url"]);
    read_into(config.net_talvio, answer["newday"]);

    // The count is taken only from an array, so any other value leaves the earlier count standing.
    const Json lines = answer["newday"].unpacked();
    if (lines.is_array()) config.net_talvio_max = static_cast<int>(lines.entries(config.net_talvio.size()).size());
}

void read_configuration(Configuration& config, const Json& answer) {
    read_into(config.News, answer["news"]);
    read_into(config.g_KAVCODE, answer["kavcode"]);
    read_into(config.g_KAVCODE2, answer["kavcode2"]);
    read_into(config.g_OPEN, answer["open"]);
    read_into(config.g_starAdd, answer["staradd"]);
    net_db_line(config, answer);

    // Copied out of `topic`, so this must follow `net_db_line`, which fills it.
    config.GunUP = whole(config.topic[0]);
    config.OutfitsUP = whole(config.topic[1]);
    config.upTimeS = config.topic[2];
    config.upTimeE = config.topic[3];
    config.netisok = true;
}

/// An answer without a notice is an error object, and leaves the game as it was.
void s_net_center(const Json& answer) {
    if (!answer["notice"].present()) return;
    net& controller = online();
    read_configuration(controller, answer);

    // Tested before maintenance, so an outdated game is told to update even while the server is
    // closed.
    if (controller.g_KAVCODE > version_code) {
        controller.end_service(net::Ending::update_and_leave, "版本已经更新，请获取新版本进行游戏");
    } else if (controller.g_OPEN == closed_for_maintenance) {
        controller.end_service(net::Ending::leave, "服务器维护中，详情请查看公告");
    }
    if (system* const run = find<system>()) controller.hand_line_ups_to(*run);
}

void go_online(const Json& answer) {
    net_close_info();
    s_net_center(answer);
    // `s_net_center` may just have ended the service, and then nothing more is asked for.
    if (online().service_ended()) return;
    net_get_time();
    net_get_selfscore();
}

void refresh(const Json& answer) {
    s_net_center(answer);
    net_get_time();
}

/// A boost lasts only as long as the server keeps confirming it.
void drop_boosts() {
    // 1 is the neutral factor for stars and 0 means no extra points. The next valid answer may set
    // both again.
    online().g_starAdd = 1;
    online().actimeline[2] = 0;
    if (sys_level* const theatre = find<sys_level>()) theatre->forget_boost();
}

}  // namespace

EnemyTuning Configuration::enemy_tuning() const {
    // Every coin is an instance, so a wild factor would stall the game.
    constexpr double most_coins = 100;
    const Mode mode = game().g_mode;
    // Each group starts at a multiple of five. With the starting values the daily challenge reads
    // 2, 1, 0, 0, 1 from index 5: health 2, attack 1, no reload or ammo bonus, coins 1.
    const double* const group = &enemy_data[mode == mode_daily ? 5 : mode == mode_speed ? 10 : 0];
    return {group[0], group[1], group[2], group[3], std::min(group[4], most_coins)};
}

void net_getCenter() {
    open_waiting_box();
    online().exchange.get("config", {RequestKind::getCenter, go_online, net_close_info});
}

// Its own request kind keeps it from displacing a pending `getCenter`, whose functions close the
// waiting box.
void net_get_center_hide() { online().exchange.get("config", {RequestKind::getCenter_hide, refresh, drop_boosts}); }

}  // namespace td
