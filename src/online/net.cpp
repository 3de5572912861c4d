#include "online/net.h"

#include <algorithm>

#include "frame/depths.h"
#include "hub/heroes/abilities.h"
#include "hub/theatre/theatre.h"
#include "run/controller.h"
#include "run/hero/player.h"
#include "runtime/canvas.h"

namespace td {
namespace {

void leave() { devices().host.g_exit("1", 1); }

constexpr std::string_view offline_banner = "离线游玩中\n部分功能受限";
constexpr double offline_banner_scale = 1.2;  ///< Away from the theatre.

bool offline_banner_is_due() {
    const system* const run = find<system>();
    const bool naming = run && run->pp == system::phase_name_prompt;
    return !online().netisok && !naming && !exists<player>() && !exists<ui_info>();
}

}  // namespace

net& online() { return *find<net>(); }
bool s_netisok() { return !online().d_net_id.empty(); }
void open_waiting_box() { s_call_info(info_wait, "通信中..."); }

void net::on_create() {
    lasting = true;
    depth = depths::pause_menu - 1;  // The offline banner shows during a pause too.
    for (int slot = 0; slot < std::ssize(ability); ++slot) ability[slot] = s_get_ability(slot);
    d_name = SC_INI_STR_R("d_name", "");
    d_net_id = SC_INI_STR_R("d_net_id", "");
    registration_.start();
}

void net::run_timers() {
    registration_.run_timers();
    if (waiting_time_out.tick()) net_close_info();
    if (leave_again_.tick()) {
        leave();
        leave_again_.set(10);
    }
}

void net::step() {
    if (ad_time > 0) --ad_time;
    leave_once_told();
    if (const auto reply = take_answer()) act_on(*reply);
}

void net::hand_line_ups_to(system& run) const {
    constexpr int served_bosses = 50;
    constexpr int league_bosses = 25;
    if (netisok) {
        std::copy_n(timebossline.begin(), served_bosses, run.timebossline.begin());
        std::copy_n(timegunline.begin(), served_bosses, run.timegunline.begin());
        std::copy_n(cbossline.begin(), served_bosses, run.cbossline.begin());
        std::copy_n(cgunline.begin(), served_bosses, run.cgunline.begin());
    }
    if (net_timebattle) {
        std::copy_n(timebossline2.begin(), league_bosses, run.timebossline.begin());
        std::copy_n(timegunline2.begin(), league_bosses, run.timegunline.begin());
    }
}

void net::end_service(Ending ending, std::string reason) {
    gameend = ending;
    call_die = s_call_info(info_message, std::move(reason));
}

void net::leave_once_told() {
    if (!service_ended() || call_die) return;
    if (gameend == Ending::update_and_leave) {
        if (!update_link().empty()) devices().host.open_link(update_link());
        gameend = Ending::none;
    }
    leave_again_.set(60);
    leave();
}

void net::draw(Canvas& canvas) {
    // A registration that the player has seen sent ends in a box: a welcome, or the network's absence.
    if (exchange.awaits(RequestKind::initial)) ui_info::expect(canvas);
    if (!offline_banner_is_due()) return;
    atime += 0.1;
    const double blink = 0.5 * std::sin(atime) + 0.5;

    // At every stop of the theatre, the arrow up to the stage or the poster of its offer takes the middle of the top;
    // there the banner keeps to the gap beside the star counter.
    const bool in_theatre = exists<sys_level>();
    const Box plate = in_theatre ? Box{139, -20, 229, 62} : Box{screen_centre.x - 88, -20, screen_centre.x + 88, 70};
    const auto screen = canvas.on_screen();
    canvas.rectangle(plate, {.colour = colours::dark_grey, .alpha = blink, .corner = 16});
    canvas.text(offline_banner, {plate.centre().x, plate.bottom / 2 - 1},
                {.font = Font::t_font, .scale = in_theatre ? 0.7 : offline_banner_scale, .alpha = blink});
}

void net::expect(Canvas& canvas) {
    canvas.expect_text(offline_banner, {.font = Font::t_font, .scale = offline_banner_scale});
}

}  // namespace td
