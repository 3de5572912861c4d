#include "server/configuration.h"

#include <array>

#include "server/catalogue.h"
#include "server/line_up.h"

namespace td::server {
namespace {

constexpr const char* notice = "欢迎来到高塔，祝你一路向上！";

constexpr const char* news =
    "[竞速模式]\n一百层，二十位头目，阵容每天更换。\n\n"
    "[每日挑战]\n三十层，层层都是头目。\n通过第10、20、30层各有星星奖励。\n\n"
    "[联赛]\n常规、竞速、街机联赛报名即开赛，\n开赛24小时后结算，\n奖励请到星星剧场的邮箱领取。\n\n"
    "[星星剧场]\n每天12点到22点，当日武器和服装概率提升。\n每天19点到22点，训练点数提升。";

constexpr std::array mascot_lines = {
    "每日挑战的头目天天换，今天去看过了吗？", "联赛一个人也能开赛，第一名在等你哦！", "联赛结束后，别忘了来翻翻邮箱。",
    "晚上七点以后来训练，进步更快呢。",       "听说每日挑战的顶层住着一个大家伙……",
};

/// As the oldest and the newest version of the game: no build is told to update.
constexpr int any_version = 0;

/// Stars for passing floors 10, 20 and 30 of the daily challenge.
constexpr std::array milestone_rewards = {200, 500, 1000};

/// First hour, end hour, extra training points.
constexpr std::array training_boost = {19, 22, 1};

constexpr int feature_first_hour = 12;
constexpr int feature_end_hour = 22;

// clang-format off
constexpr std::array enemy_tuning = {
    // health  attack  reload  ammunition  coins
       10,     0,      0,      1,          1,  // normal and arcade runs
       2,      1,      0,      0,          1,  // daily challenge
       1,      0,      0,      1,          1,  // speed run
};
// clang-format on

/// The game reads each table from a text that holds a JSON array.
std::string table(const Json& entries) { return entries.dump(); }

/// Every gun and outfit has its day in turn.
Json featured_items(std::uint32_t day) {
    return {1 + day % catalogue::guns, 1 + day % catalogue::outfits, feature_first_hour, feature_end_hour};
}

}  // namespace

Json configuration(const Context& context, const Form& /*form*/) {
    const auto day = static_cast<std::uint32_t>(context.now.day_number());
    const LineUp speed_run = speed_run_line_up(day);
    const LineUp daily = daily_line_up(day);
    return {
        {"notice", notice},
        {"news", news},
        {"kavcode", any_version},
        {"kavcode2", any_version},
        {"open", 1},
        {"staradd", 1},
        {"down_url", ""},
        {"rank_url", ""},
        {"timebossline", table(speed_run.bosses)},
        {"timegunline", table(speed_run.guns)},
        {"cbossline", table(daily.bosses)},
        {"cgunline", table(daily.guns)},
        {"rewards", table(milestone_rewards)},
        {"actimeline", table(training_boost)},
        {"enemydata", table(enemy_tuning)},
        {"topic", table(featured_items(day))},
        {"up_url", table(Json::array())},
        {"newday", table(mascot_lines)},
    };
}

Json timestamp(const Context& context, const Form& /*form*/) { return {{"datetime", context.now.text()}}; }

}  // namespace td::server
