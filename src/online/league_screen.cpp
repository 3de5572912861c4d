/*
 * Runs the league screen: its tabs, buttons, timers and the answers from the server. Opening a tab
 * sets `type` and calls `league_refresh`, which shows a provisional state from what is already
 * known and may send a query. Answers come back through `hear_status` and `hear_ranking`, filed
 * under their league and shown only if its tab is open. A guard for each tab holds back repeated
 * queries, while the single `poll_` serves the open tab.
 */
#include "online/league_screen.h"

#include <utility>

#include <fmt/core.h>

#include "frame/app.h"
#include "frame/depths.h"
#include "frame/easing.h"
#include "frame/effects/spawners.h"
#include "frame/notice.h"
#include "frame/sound.h"
#include "hub/theatre/purse.h"
#include "online/ads.h"
#include "online/league_texts.h"
#include "online/net.h"
#include "online/requests.h"
#include "online/wire/server_time.h"
#include "run/screens/menu.h"

namespace td {
namespace {

// In ticks.
constexpr int guard_after_look = 300;
constexpr int guard_after_query = 120;
constexpr int guard_after_ranking = 1200;
// Longer than `guard_after_query`, so a poll set while that guard runs fires after it has ended.
constexpr int poll_when_guarded = 180;
constexpr int poll_interval = 300;
constexpr int break_interval = 3600;

League league_of(Mode mode) {
    return mode == mode_speed ? league_speed : mode == mode_arcade ? league_arcade : league_normal;
}

// The counter lives in `app()` and outlasts the screen, so reopening it while the counter is above
// 0 shows no ad.
void take_a_break() {
    if (app().get_high_ad > 0) return;
    show_unrewarded_ad("排行榜", ad_break);
    app().get_high_ad = break_interval;
}

/// Empty while either time is unknown.
std::string time_left_until(std::string_view endtime) {
    const auto end = s_time(endtime);
    if (!end || online().nettime < 0) return "";
    // With 5400 seconds left this gives 90 minutes, shown as 1 hour 30. An end that has passed
    // counts as 0 instead of going negative.
    const int minutes = std::max(whole((*end - online().nettime) / 60), 0);
    return fmt::format("联赛还有{}小时{}分结束", minutes / 60, minutes % 60);
}

}  // namespace

ui_high::ui_high(Mode mode, bool may_join) : type(league_of(mode)), canbe_join(may_join) {}

void ui_high::on_create() {
    depth = depths::screens;
    place_buttons();
    pick_hue();
    // Starts on the target, so the bands do not drift through other hues on opening.
    hue_ = target_hue_;
    net_get_time();
    take_a_break();

    // The screen opens on the normal league, and the opener turns it to the mode's league: two queries may leave,
    // of which only the later is waited for.
    const League wanted = std::exchange(type, league_normal);
    league_refresh();
    if (wanted == league_normal) return;
    type = wanted;
    league_refresh();
}

// The drawing code asks `buttons_` for these same centres, so moving a button here moves its
// picture too.
void ui_high::place_buttons() {
    constexpr double radius = 80;
    buttons_.s_ui_btn_set(btn_normal, {144, 170}, radius);
    buttons_.s_ui_btn_set(btn_speed, {288, 170}, radius);
    buttons_.s_ui_btn_set(btn_arcade, {432, 170}, radius);
    buttons_.s_ui_btn_set(btn_close, {576, 170}, radius);
    buttons_.s_ui_btn_set(btn_join, {360, 950}, radius);
    buttons_.s_ui_btn_set(btn_previous, {100, 1130}, radius);
    buttons_.s_ui_btn_set(btn_rewards, {360, 1130}, radius);
    buttons_.s_ui_btn_set(btn_next, {620, 1130}, radius);
}

void ui_high::run_timers() {
    // Guards of closed tabs run on as well, so switching tabs does not stretch them.
    for (Tab& each : tabs_) each.query_guard.tick();
    if (poll_.tick()) poll_status();
}

void ui_high::step() {
    panel_.step();
    if (panel_.gone()) return destroy();
    hue_ = SC_V_TO(hue_, target_hue_, 0.5);
    if (panel_.shown()) {
        ++age_;
        buttons_.pop_in();
    }

    // A box on top takes the input: neither a tap nor the back key meant for it may reach this
    // screen.
    const bool listening = panel_.shown() && !exists<ui_info>() && !exists<ui_notice>();
    if (const auto clicked = buttons_.track(listening)) league_button(static_cast<Button>(*clicked));
    if (listening && input().back_pressed) panel_.close();
}

void ui_high::league_button(Button button) {
    switch (button) {
        case btn_normal: return open_tab(league_normal);
        case btn_speed: return open_tab(league_speed);
        case btn_arcade: return open_tab(league_arcade);
        case btn_previous: return turn_page(-1);
        case btn_next: return turn_page(1);
        case btn_join: return join();
        case btn_rewards: return show_rewards_or_leave();
        case btn_close: panel_.close(); return snd_play(UiSound::window_opens);
    }
}

void ui_high::open_tab(League league) {
    // Must come first, since `league_refresh` works on whichever tab `type` names.
    type = league;
    league_refresh();
    pick_hue();
    snd_play(UiSound::button_pressed);
}

void ui_high::turn_page(int by) {
    // The arrow stops at page 4, but `turn_to_own_row` may open a later one. From page 7 the next
    // arrow does nothing, while the previous one still leads to page 6.
    if (by < 0 ? page_index == 0 : page_index >= last_page_by_arrow) return;
    page_index += by;
    snd_play(UiSound::button_pressed);
}

// Nothing is sent until state, place, connection and price have all been checked.
void ui_high::join() {
    if (battle_state != battle_none) return;
    if (!canbe_join) {
        s_call_info(info_message, "请返回主页进行报名");
        return;
    }
    // Without a player id the sign-up is never sent, so the tap must not pass in silence.
    if (!s_netisok()) return say_offline();
    if (!can_afford(BattleCost(type))) return;

    ef_create_cost(set_s_xy(input().pointer().at));
    net_battle_join(type);
    open_tab(type);
}

void ui_high::show_rewards_or_leave() {
    if (battle_state == battle_running) s_call_notice(notice_text, league_rewards_text(type));
    if (battle_state != battle_ended) return snd_play(UiSound::button_pressed);

    leave_league(type);
    // Cleared before `open_tab`, because `league_refresh` would take a loaded ranking for a
    // running league.
    tab().ranks_loaded = false;
    open_tab(type);
}

void ui_high::league_refresh() {
    const int battle_id = joined_league(type);
    // A provisional state: a loaded ranking counts as running, a stored id without one as waiting.
    // `hear_status` replaces it once the server answers.
    battle_state = tab().ranks_loaded ? battle_running : battle_id > 0 ? battle_waiting : battle_none;
    player_num = 0;
    poll_.cancel();
    if (tab().ranks_loaded) turn_to_own_row();

    if (tab().query_guard.running()) {
        // No query leaves under the guard, so a waiting tab needs the poll or it would never hear
        // of the start.
        if (battle_state == battle_waiting) poll_.set(poll_when_guarded);
    } else if (battle_state == battle_none) {
        tab().query_guard.set(guard_after_look);
    } else {
        net_battle_query(battle_id, type);
        tab().query_guard.set(guard_after_query);
    }
}

void ui_high::poll_status() {
    const int battle_id = joined_league(type);
    // After a query, `hear_status` sets the next poll if the league is still waiting. Without an
    // id no answer will come, so the poll renews itself.
    battle_id > 0 ? net_battle_query(battle_id, type) : poll_.set(poll_interval);
}

void ui_high::hear_status(League about, const LeagueStatus& status) {
    if (status.state == battle_running) {
        // Worked out once for each answer, so the text does not count down in between.
        tabs_[about].time_left = time_left_until(status.endtime);
        tabs_[about].end_time = "联赛结束时间:" + status.endtime;
    } else if (status.state == battle_ended) {
        tabs_[about].time_left = "比赛已结束";
    }
    // The footer texts above belong to their league, but the fields below describe the open tab
    // only.
    if (about != type) return;

    battle_state = status.state;
    player_num = status.player_num;
    if (battle_state == battle_waiting) poll_.set(poll_interval);
}

void ui_high::hear_ranking(League about) {
    tabs_[about].ranks_loaded = true;
    tabs_[about].query_guard.set(guard_after_ranking);
    if (about == type) turn_to_own_row();
}

void ui_high::turn_to_own_row() {
    const Ranking& ranking = online().rankings[type];
    // Searches from the last row upwards and ends at -1 when the player's name is not listed.
    isme = static_cast<int>(ranking.size()) - 1;
    while (isme >= 0 && ranking[isme].name != online().d_name) --isme;
    // Row 23 opens page 2, which holds ranks 21 to 30. A player who is not listed gets page 0.
    page_index = std::max(isme, 0) / rows_per_page;
}

void ui_high::pick_hue() { target_hue_ = random_int(0, 255); }

}  // namespace td
