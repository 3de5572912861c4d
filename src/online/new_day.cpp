// The game's day and its seasons follow the server's clock, never the player's.

#include <chrono>

#include <fmt/core.h>

#include "frame/settings.h"
#include "frame/slots.h"
#include "online/net.h"
#include "online/requests.h"
#include "online/wire/json.h"
#include "online/wire/server_time.h"

namespace td {
namespace {

constexpr double day_length = 24 * 60 * 60;
constexpr double season_days = 2;
constexpr double first_season_end = 1'535'889'600;  // Noon on 2 September 2018.

constexpr int return_reward_step = 500;

constexpr std::array daily_counters = {
    "sss", "msg_tips_up", "msg_up", "free_ad_gift_num", "free_ad_gift_num_1", "ad_is_see",
};

/// In days since 1970.
double date_of(double moment) { return std::floor(moment / day_length); }

unsigned day_of_month(double date) {
    const std::chrono::sys_days day{std::chrono::days(whole(date))};
    return static_cast<unsigned>(std::chrono::year_month_day(day).day());
}

void net_dayReward() {
    const int given = stored_int("dayReward_new", 0);
    if (given == return_reward_days) return;

    const int stars = return_reward_step * (given + 1);
    const auto together = settings().together();  // The day's reward and its count.
    change_stars(stars);
    s_call_info(info_message,
                fmt::format("欢迎回来\n您的今日奖励是\n[{}星星]\n连续7天每天都有哦\n明天还会获得更多呢!", stars));
    SC_INI_W("dayReward_new", given + 1);
}

void begin_day(double date) {
    {
        // All of the new day, or none of it.
        const auto together = settings().together();
        SC_INI_W("creward", -1);
        net_dayReward();
        for (const char* counter : daily_counters) SC_INI_W(counter, 0);
        SC_INI_W("d_day", day_of_month(date));
        SC_INI_W("d_daytime", date * day_length);
    }
    net_save();
    net_get_selfscore();
}

/// Moves a season's end that has passed to the first one after today.
void advance_season(double now) {
    const double end = SC_INI_R("d_score_time", first_season_end);
    if (now < end) return;
    const double seasons = std::floor((date_of(now) - date_of(end)) / season_days) + 1;
    SC_INI_W("d_score_time", end + seasons * season_days * day_length);
}

void net_new_day(double now) {
    if (date_of(now) > date_of(SC_INI_R("d_daytime", first_season_end))) begin_day(date_of(now));
    advance_season(now);
}

void hear_time(const Json& answer) {
    const auto now = s_time(answer["datetime"].text().value_or(""));
    if (!now) return;
    online().nettime = *now;
    net_new_day(*now);
}

}  // namespace

void net_get_time() { online().exchange.get("timestamp", {RequestKind::Time, hear_time, fail_silently}); }

}  // namespace td
