#include "server/league_rewards.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "server/mailbox.h"

namespace td::server {
namespace {

struct Medal {
    int down_to_place;
    std::string_view name;
    int stars;
};

struct Bonus {
    Mode mode;
    double from_result;
    std::string_view feat;
    int stars;
};

// The game's league screen shows these amounts from a table of its own: change both or neither.
constexpr auto medals = std::to_array<Medal>({
    {1, "白金", 10'000},
    {2, "黄金", 6000},
    {3, "白银", 3000},
    {10, "青铜", 1500},
});

// Only the first that applies is paid. A speed run has a time only when it was cleared.
constexpr auto bonuses = std::to_array<Bonus>({
    {Mode::normal, 200'000, "达到20万分", 1000},
    {Mode::normal, 100'000, "达到10万分", 500},
    {Mode::arcade, 150'000, "达到15万分", 2000},
    {Mode::arcade, 60'000, "达到6万分", 1000},
    {Mode::speed, 0, "通关成功", 500},
});

std::string_view league_name(Mode mode) {
    constexpr std::array names = {"常规联赛", "街机联赛", "竞速联赛"};
    return names[static_cast<std::size_t>(mode) - 1];
}

}  // namespace

void mail_league_rewards(const Context& context, Player player, int place, const Result& result) {
    const auto pay = [&](std::string_view reason, int stars) {
        const std::string message = fmt::format("{}{}奖励-{}-星星", league_name(result.mode), reason, stars);
        send_mail(context, player, {Gift::Kind::stars, stars}, message);
    };

    const auto medal = std::ranges::find_if(medals, [&](const Medal& row) { return place <= row.down_to_place; });
    if (medal != medals.end()) pay(fmt::format("第{}名\n[{}]", place, medal->name), medal->stars);

    const auto bonus = std::ranges::find_if(
        bonuses, [&](const Bonus& row) { return row.mode == result.mode && result.value >= row.from_result; });
    if (bonus != bonuses.end()) pay(fmt::format("{}\n额外", bonus->feat), bonus->stars);
}

}  // namespace td::server
