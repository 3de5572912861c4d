/*
 * Supplies the league screen's wording: a title, conditions and bonuses for each league, and a
 * rewards text that joins the common placings to the league's own bonuses.
 */
#include "online/league_texts.h"

#include <fmt/core.h>

// The server pays these amounts from a table of its own (server/league_rewards.cpp): change both or neither.

namespace td {

LeagueTexts league_texts(League type) {
    switch (type) {
        // Bonuses do not add up: 150,000 points earn 2000 stars, not 3000.
        case league_arcade:
            return {"-街机联赛-", "(20~50人开赛,开赛后24小时结算)\n(所有人使用同样的英雄)",
                    "达到6万分额外奖励-1000-星星\n达到15万分额外奖励-2000-星星\n(此奖励只按最高奖励结算一次)"};
        case league_speed:
            return {"-竞速联赛-", "(20~50人开赛,开赛后24小时结算)\n(所有人面对同样的敌人)",
                    "通关成功后额外奖励-500-星星"};
        // Also catches any unexpected value, so a text is always returned.
        default:
            return {"-常规联赛-", "(20~50人开赛,开赛后24小时结算)",
                    "达到10万分额外奖励-500-星星\n达到20万分额外奖励-1000-星星\n(此奖励只按最高奖励结算一次)"};
    }
}

std::string league_rewards_text(League type) {
    constexpr auto placings =
        "第1名: [白金]奖励-10000-星星\n"
        "第2名: [黄金]奖励-6000-星星\n"
        "第3名: [白银]奖励-3000-星星\n"
        "第4~10名: [青铜]奖励-1500-星星";
    return fmt::format("[排名奖励]\n{}\n\n[额外奖励]\n{}", placings, league_texts(type).bonuses);
}

}  // namespace td
