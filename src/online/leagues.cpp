/*
 * Signs the player up for leagues, asks how a joined league stands and submits scores to it, with
 * one joined league per type. Its id is kept in the settings, where 0 means none. A status answer
 * drives the rest: it fills the match data in `online()`, tells the league screen and, unless the
 * league is still waiting, asks for its ranking. Joining, querying and submitting send nothing
 * until the player has an id.
 */
#include "online/leagues.h"

#include "frame/slots.h"
#include "online/league_screen.h"
#include "online/net.h"
#include "online/requests.h"
#include "online/wire/form.h"
#include "online/wire/table.h"
#include "run/controller.h"

namespace td {
namespace {

constexpr std::array league_types{league_normal, league_arcade, league_speed};

/// By the server's number for each.
constexpr std::array served_states{battle_waiting, battle_running, battle_ended};
// Indexed by the number that answers a submission: 0 is success, 1 a league that has ended, 2 one
// that has not begun, 3 a request to try again.
constexpr std::array submit_messages{"提交成功", "提交失败\n比赛已结束", "提交失败\n比赛未开始",
                                     "提交失败\n请重新尝试"};

std::string id_key(League type) { return numbered_key("battle_id_", type); }

Form command_about(std::string_view command, int league_id) {
    return Form().add("cmd", command).add("uuid", online().d_net_id).add("leagueid", league_id);
}

// A type whose number is absent from the answer keeps the id already stored.
void store_own_leagues(const Json& answer) {
    for (const League type : league_types) {
        if (const auto id = answer[numbered_key("leagueid", type)].number()) SC_INI_W(id_key(type), whole(*id));
    }
}

void net_battle_get() {
    online().exchange.post_league(Form().add("cmd", "query").add("uuid", online().d_net_id),
                                  {RequestKind::battle_get, store_own_leagues});
}

void hear_sign_up(const Json& answer, League type) {
    if (!answer.number()) return report_network_error();
    net_close_info();

    const int league_id = whole(*answer.number());
    // No positive id means that the player is signed up already. Nothing is charged; the ids of
    // the player's leagues are fetched instead, so that the settings hold them.
    if (league_id <= 0) {
        s_call_info(info_message, "你已经报名了哦~");
        return net_battle_get();
    }
    s_call_info(info_message, "报名成功");
    const auto together = settings().together();  // The place and its fee.
    SC_INI_W(id_key(type), league_id);
    change_stars(-BattleCost(type));
    if (ui_high* const screen = find<ui_high>()) screen->league_refresh();
}

void net_battle_rank(int league_id, League type) {
    const auto hear = [type](const Json& answer) {
        net_close_info();
        net_getscore_do(answer, type);
    };
    online().exchange.post_league(command_about("rank", league_id).add("type", type), {RequestKind::battle_rank, hear});
    open_waiting_box();
}

/// What makes a league the same for everyone in it.
void take_match_data(const Json& answer, League type) {
    net& controller = online();
    if (type == league_arcade) {
        controller.r_hero = whole(answer["hero"].number().value_or(0));
    } else if (type == league_speed) {
        // Must be set before the call below, because `hand_line_ups_to` copies these line-ups only
        // when it is. Without a run they stay in `online()`.
        controller.net_timebattle = true;
        read_into(controller.timebossline2, answer["bossline"]);
        read_into(controller.timegunline2, answer["gunline"]);
        if (system* const run = find<system>()) controller.hand_line_ups_to(*run);
    }
}

void announce_end() { s_call_info(info_message, "比赛已经结束\n领取奖励请去星星剧场"); }

/// There is no ranking to ask for, but the player must be able to leave it.
void hear_of_unknown_league(League type) {
    announce_end();
    online().rankings[type] = {};
    if (ui_high* const screen = find<ui_high>()) {
        screen->hear_status(type, {.state = battle_ended});
        screen->hear_ranking(type);
    }
}

void hear_status(const Json& answer, int league_id, League type) {
    net_close_info();
    if (answer.is_null()) return hear_of_unknown_league(type);

    // Comes before the check for a screen, so the hero or the line-ups are kept even if the league
    // screen has closed meanwhile.
    take_match_data(answer, type);

    // A state that the server does not send tells the screen nothing.
    const int served_state = whole(answer["state"].number().value_or(-1));
    ui_high* const screen = find<ui_high>();
    if (!screen || !within(served_state, 0, served_states.size() - 1)) return;
    // The server counts from 0, but in the enum 0 is `battle_none`, so a plain cast would be off
    // by one: a served 1 picks `battle_running`, whose value is 2.
    LeagueStatus status{.state = served_states[served_state]};
    read_into(status.player_num, answer["coun"]);
    read_into(status.endtime, answer["endtime"]);

    if (status.state == battle_ended) announce_end();
    screen->hear_status(type, status);
    if (status.state != battle_waiting) net_battle_rank(league_id, type);
}

void hear_submit(const Json& answer) {
    if (!answer.number()) return report_network_error();
    net_close_info();
    const int outcome = whole(*answer.number());
    // Other numbers close the box without a message.
    if (within(outcome, 0, submit_messages.size() - 1)) s_call_info(info_message, submit_messages[outcome]);
}

}  // namespace

// A missing or negative entry reads as 0, no league.
int joined_league(League type) { return std::max(whole(SC_INI_R(id_key(type), 0)), 0); }
void leave_league(League type) { SC_INI_W(id_key(type), 0); }

void net_battle_join(League type) {
    if (!s_netisok()) return;
    const auto hear = [type](const Json& answer) { hear_sign_up(answer, type); };
    online().exchange.post_league(Form().add("cmd", "signup").add("type", type).add("uuid", online().d_net_id),
                                  {RequestKind::battle_join, hear});
    open_waiting_box();
}

void net_battle_query(int league_id, League type) {
    if (!s_netisok()) return;
    const auto hear = [league_id, type](const Json& answer) { hear_status(answer, league_id, type); };
    online().exchange.post_league(command_about("status", league_id), {RequestKind::battle_query, hear});
    open_waiting_box();
}

void net_battle_post_score(int league_id, double result, League type) {
    if (!s_netisok()) return;
    online().exchange.post_league(command_about("submit", league_id).add("score", result).add("type", type),
                                  {RequestKind::battle_post_score, hear_submit});
    // With `hide_call` set only the waiting box is left out; `hear_submit` still reports the
    // outcome.
    if (!online().hide_call) open_waiting_box();
}

}  // namespace td
