/*
 * Fetches the all-time ranking of a mode and keeps the latest one in `online().rankings`,
 * whichever server it came from. Answers, including those to a league's own rank request, end in
 * `net_getscore_do`, which replaces the table, tells the league screen and starts that mode's
 * cool-down. Until that has run out, `net_get_score` shows the kept table instead of asking again.
 */
#include "online/rankings.h"

#include "frame/app.h"
#include "online/league_screen.h"
#include "online/net.h"
#include "online/requests.h"
#include "online/wire/json.h"

namespace td {
namespace {

constexpr int cool_down_ticks = 60 * ticks_per_second;

struct RankList {
    const char* target;
    RequestKind kind;
    int sys_ALL::*cool_down;
};

constexpr RankList rank_list(League type) {
    switch (type) {
        case league_speed: return {"rank/?key=time", RequestKind::getscore2, &sys_ALL::get_high2};
        case league_arcade: return {"rank/?key=score2", RequestKind::getscore3, &sys_ALL::get_high3};
        default: return {"rank/?key=score", RequestKind::getscore, &sys_ALL::get_high};
    }
}

// An entry without a result gives a blank row, whose score is 0 and not the served -1.
RankRow read_row(const Json& entry, League type) {
    const double score = entry["score"].number().value_or(-1);
    const bool has_result = type == league_speed ? !nearly(score, -1) : score > 0;  // A time of -1 is no time.
    if (!has_result) return {};
    return {replace_all(entry["name"].text(longest_served_name).value_or(""), "\n", " "), score};
}

void show_ranking(League type) {
    if (ui_high* const screen = find<ui_high>()) screen->hear_ranking(type);
}

}  // namespace

void net_get_score(League type) {
    const RankList list = rank_list(type);
    if (app().*list.cool_down >= 0) return show_ranking(type);
    const auto hear = [type](const Json& answer) { net_getscore_do(answer, type); };
    online().exchange.get(list.target, {list.kind, hear, fail_silently});
}

void net_getscore_do(const Json& answer, League type) {
    // Anything but a list leaves the previous ranking and its cool-down untouched.
    if (!answer.is_array()) return;

    // Emptied first, so a list of 30 rows leaves the other 70 places blank.
    Ranking& ranking = online().rankings[type] = {};
    auto row = ranking.begin();
    for (const Json& entry : answer.entries(ranking.size())) *row++ = read_row(entry, type);

    show_ranking(type);
    app().*rank_list(type).cool_down = cool_down_ticks;
}

}  // namespace td
