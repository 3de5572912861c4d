#include "run/run_end.h"

#include "frame/app.h"
#include "frame/slots.h"
#include "frame/texts/texts.h"
#include "online/ads.h"
#include "online/net.h"
#include "online/requests.h"
#include "run/controller.h"
#include "run/hero/player.h"
#include "runtime/text.h"
#include "shop/event_wheel.h"
#include "shop/shop.h"

namespace td {
namespace {

std::string_view pick_tip() {
    constexpr int visit_the_theatre = 115;
    return s_get_str(txt_star, SC_INI_R("first", 0) == 0 ? visit_the_theatre : random_int(first_tip, last_tip));
}

void submit_quietly(Mode mode) {
    online().hide_call = true;
    if (mode == mode_normal) net_post_score(get_v2s(slot_score));
    if (mode == mode_arcade) net_post_score3(get_v2s(slot_score));
    if (mode == mode_speed && app().pass_level && online().netisok) upload_speed_run();
    online().hide_call = false;
}

std::string best_time() {
    constexpr double none = -1;
    double best = SC_INI_R("d_score2", none);
    if (app().pass_level && (best == none || run_seconds() < best)) best = run_seconds();
    return best == none ? "未通过" : number_text(best);
}

std::string best_result(Mode mode) {
    if (!is_scored(mode)) return mode == mode_speed ? best_time() : "";
    return number_text(std::max(SC_INI_R(mode == mode_normal ? "d_score1" : "d_score3", 0), get_v2s(slot_score)));
}

/// Pays for every tenth floor of the daily challenge that has been passed, once a day.
double s_get_creward() {
    double stars = 0;
    for (int paid = milestones_paid(); paid < milestone_count && passed_milestone(paid, current_floor()); ++paid) {
        stars += online().reward[paid];
        SC_INI_W("creward", paid + 1);
    }
    return stars;
}

/// Unspent gold counts for something once a run has gone far.
double stars_for_gold(Mode mode) {
    const double gold = get_v2s(slot_gold);
    const bool earned = gold > (mode == mode_arcade ? 100 : 300) && current_floor() > 100;
    return earned ? std::min(round_down(gold / 20), 50.0) : 0;
}

double s_get_star_rewards(Mode mode) {
    if (mode == mode_daily) return round_down(s_get_creward());
    const double for_score = round_down(get_v2s(slot_score) / (mode == mode_speed ? 400 : 500));
    return round_down(for_score * std::max(online().g_starAdd, 1.0)) + stars_for_gold(mode);
}

double logged_result(Mode mode) {
    if (is_scored(mode)) return get_v2s(slot_score);
    return mode == mode_speed ? run_seconds() : current_floor();
}

/// `net` remembers how things stood, because a revive undoes all of this. The stars and the end of the saved run's
/// continues reach the disk together: a kill between them would let the run be continued and paid again.
void pay_out(system& run) {
    const auto together = settings().together();
    net_get_center_hide();
    online().temp_creward = SC_INI_R("creward", -1);
    online().temp_d_continue = SC_INI_R("d_continue", 0);

    run.starget = online().stargetmore = s_get_star_rewards(run.n_mode);
    change_stars(run.starget);
    SC_INI_W("d_continue", 0);
    net_post_data(logged_result(run.n_mode));
}

double revive_price(Mode mode, int floor) {
    if (mode == mode_speed) return 200;
    if (mode == mode_daily) return 5.0 * floor;
    return floor * (floor > 250 ? 1.5 : floor > 200 ? 1 : floor > 100 ? 1.0 / 2 : 1.0 / 3);
}

}  // namespace

void s_pass_level() {
    app().pass_level = app().end_level = true;
    destroy_all<sys_choose>();
    destroy_all<sys_event>();
    game_over();
}

void game_over() {
    system* const run = find<system>();
    if (run == nullptr) return;

    run->pp = system::phase_result;
    run->result.open(pick_tip(), best_result(run->n_mode));
    submit_quietly(run->n_mode);
    if (run->starget < 0) pay_out(*run);
    run->free_reborn_num = !free_revive_on_offer();
}

void upload_speed_run() {
    if (current_floor() > last_floor(mode_speed) && run_seconds() > 0) net_post_score2(run_seconds());
}

void s_game_re() {
    world().destroy_transients();
    view() = {};
    SC_INI_W("d_continue", 0);

    game().GAME_SPEED = 1;
    game().GAME_STOP = false;
    game().g_mode = mode_normal;
    game().g_gunid = gun::starter;
    game().g_turn = 0;
    app().pass_level = app().end_level = app().boss_time = false;
    online().ck_hurt = 0;
    reset_run_slots();
    reset_shop_state();

    create<system>();
}

/// "creward" is -1 before the first milestone of the day is paid, and then the number of those paid.
int milestones_paid() { return std::max(stored_int("creward", 0), 0); }

double get_reborn_num() { return std::max(round_down(revive_price(game().g_mode, current_floor())), 10.0); }

bool get_player_die() {
    const player* const hero = find<player>();
    return hero != nullptr && at_most(hero->alpha, 0);
}

}  // namespace td
