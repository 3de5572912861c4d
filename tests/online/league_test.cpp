/*
 * Plays the league screen by taps and checks stars, boxes, joined leagues and the requests sent.
 * The constructor takes each test to the title; open_leagues then builds a fresh screen for a
 * mode, and join also signs up and waits until the league runs. A joined league is remembered in
 * the settings under battle_id_1 (normal), battle_id_2 (arcade) or battle_id_3 (speed), which some
 * tests write directly to skip the sign-up. Answers are tampered with before the screen opens or a
 * tab is tapped, because that is when it asks.
 */
#include <fmt/core.h>

#include "online/connected.h"

namespace td {
namespace {

class Leagues : public Connected {
protected:
    static constexpr Vec2 normal_tab{144, 170};
    static constexpr Vec2 speed_tab{288, 170};
    static constexpr Vec2 arcade_tab{432, 170};
    static constexpr Vec2 join_button{360, 950};
    static constexpr Vec2 previous_page{100, 1130};
    static constexpr Vec2 next_page{620, 1130};
    static constexpr Vec2 end_button{360, 1130};

    Leagues() {
        skip_tutorial();
        launch_to_title();
    }

    ui_high& screen() { return *find<ui_high>(); }

    // Any earlier screen is destroyed first, so that screen() finds the new one. The 40 ticks give
    // it time to ask and to hear the answers.
    void open_leagues(Mode mode, bool may_join = true) {
        destroy_all<ui_high>();
        create<ui_high>({}, mode, may_join);
        tick(40);
    }

    // The first close_boxes clears what the sign-up told, the second what came up while the
    // league's state was awaited, so the caller starts without boxes.
    void join(Mode mode) {
        open_leagues(mode);
        tap(join_button);
        close_boxes();
        ASSERT_TRUE(tick_until([&] { return screen().battle_state == battle_running; }));
        close_boxes();
    }
};

TEST_F(Leagues, ALeagueIsJoinedScoredRankedEndedAndItsRewardClaimed) {
    local.add_rival("Ann", league_normal, 500'000);
    join(mode_normal);
    // A player at the title owns 740 stars, and the normal league costs 100.
    EXPECT_EQ(stars(), 740 - 100);

    net_post_score(120'000);
    await_answers();
    EXPECT_THAT(boxes(), Contains("提交成功"));
    // The score of a joined league must not go out as a /user/ submission as well.
    EXPECT_THAT(requests("/user/cmd=submit"), IsEmpty());
    close_boxes();

    // At 3 h 55 min past this moment the screen shows 20 h 5 min left: the league ends 24 hours
    // after it. The daily mode opens on the normal league's ranking.
    fake.clock.now = 1'772'366'400 + 3 * an_hour + 55 * 60;
    open_leagues(mode_daily);
    EXPECT_TRUE(shows("第1. Ann"));
    EXPECT_TRUE(shows("第2. " + online().d_name));
    EXPECT_TRUE(shows("联赛还有20小时5分结束"));

    fake.clock.now += a_day;
    open_leagues(mode_normal);
    close_boxes();
    tap(end_button);
    EXPECT_EQ(screen().battle_state, battle_none);
    EXPECT_EQ(joined_league(league_normal), 0);

    // Read after the league has been left, so the difference covers only what claiming the reward
    // brings.
    const double before = stars();
    enter_theatre();
    net_get_item();
    await_answers();
    EXPECT_EQ(stars(), before + 6000 + 500);
}

TEST_F(Leagues, JoiningNeedsTheTitleAndTheFee) {
    open_leagues(mode_normal, /*may_join=*/false);
    tap(join_button);
    EXPECT_THAT(boxes(), Contains("请返回主页进行报名"));
    close_boxes();

    // The starting 740 stars do not cover the arcade fee; a test that joins this league has to add
    // stars first.
    open_leagues(mode_arcade);
    tap(join_button);
    EXPECT_THAT(boxes(), Contains("星星不足"));
    close_boxes();

    // Without a network id the tap is refused before any request goes out, so the list of sign-ups
    // stays empty and no fee is taken.
    online().d_net_id.clear();
    open_leagues(mode_normal);
    tap(join_button);
    EXPECT_THAT(boxes(), Contains("请检查网络,成功连接后才能使用"));
    EXPECT_THAT(requests("signup"), IsEmpty());
    EXPECT_EQ(stars(), 740);
}

TEST_F(Leagues, EachOutcomeOfASubmissionIsToldAndNothingElse) {
    join(mode_normal);
    // The code may come as a number or as a text, as "2" shows. An unknown code such as 7 tells
    // the player nothing, while an object in place of a code counts as a failed request.
    const std::vector<std::pair<std::string, std::vector<std::string>>> outcomes = {
        {"0", {"提交成功"}},
        {"1", {"提交失败\n比赛已结束"}},
        {"\"2\"", {"提交失败\n比赛未开始"}},
        {"3", {"提交失败\n请重新尝试"}},
        {"7", {}},
        // A failure leaves the waiting box up until it times out.
        {R"({"code":"ok"})", {"通信中...", "请检查网络,保证网络畅通后启动游戏"}},
    };
    for (const auto& [answer, told] : outcomes) {
        tamper("cmd=submit", answer);
        net_post_score(1000);
        await_answers();
        EXPECT_EQ(boxes(), told) << answer;
        close_boxes();
    }
}

TEST_F(Leagues, AGarbledStatusOrRankingShowsWhatItCan) {
    SC_INI_W("battle_id_3", 7);
    tamper("cmd=status", R"({"state":"1","endtime":[2030],"coun":"many","bossline":"[1,\"x\",{}]","gunline":7})");
    // A place is the position in the served list, even behind useless entries: Cy is fifth, after
    // a numeric name, a 7, a null and a score that is an object. Only a score of exactly -1 hides
    // a timed row, so Di with -2 keeps place 6.
    tamper(
        "cmd=rank",
        R"([{"name":5,"score":"12.5"},7,null,{"name":"Ann\nBob","score":{}},{"name":"Cy","score":3},{"name":"Di","score":-2},{"name":"Ed","score":-1},{"name":"Fay\n第1. Me","score":4}])");
    open_leagues(mode_speed);
    close_boxes();

    EXPECT_EQ(screen().battle_state, battle_running);
    EXPECT_TRUE(online().net_timebattle);
    // The line-up is itself JSON inside a text: its 1 is taken although the entries after it are
    // unusable.
    EXPECT_EQ(online().timebossline2[0], 1);
    EXPECT_TRUE(shows("第1. "));
    EXPECT_TRUE(shows("第5. Cy"));
    EXPECT_FALSE(shows("Bob"));
    EXPECT_TRUE(shows("第6. Di")) << "only -1 is no time";
    EXPECT_FALSE(shows("Ed"));
    // The line break in the name becomes a space; kept as it is, it would draw a second, forged
    // row.
    EXPECT_TRUE(shows("第8. Fay 第1. Me")) << "a served name stays on its own row";
    EXPECT_EQ(online().rankings[league_speed][0].score, 12.5);
}

TEST_F(Leagues, ASlowSignUpIsFiledUnderItsOwnLeague) {
    open_leagues(mode_normal);
    // The waiting box must vanish by itself while the server is silent. Only then is the tab
    // changed, so that the sign-up's answer arrives while another league is on show.
    fake.http.silent = true;
    tap(join_button);
    ASSERT_TRUE(tick_until_no<ui_info>());
    tap(speed_tab);
    fake.http.silent = false;
    close_boxes();

    EXPECT_EQ(stars(), 740 - 100);
    EXPECT_GT(joined_league(league_normal), 0);
    // The speed tab is open now, and the late answer must not mark its league as joined.
    EXPECT_EQ(screen().battle_state, battle_none);
}

TEST_F(Leagues, ASecondSignUpCostsNothingAndRecoversTheLeague) {
    join(mode_normal);
    const int league = joined_league(league_normal);
    // Only the game forgets the league; the server still knows the player, so signing up again
    // returns the same id without a second fee.
    leave_league(league_normal);

    open_leagues(mode_normal);
    tap(join_button);
    close_boxes();
    EXPECT_EQ(stars(), 740 - 100);
    EXPECT_EQ(joined_league(league_normal), league);
}

TEST_F(Leagues, EveryoneGetsTheLeaguesHeroAndBossesWhateverTheConfigurationSays) {
    change_stars(1000);
    join(mode_arcade);
    join(mode_speed);
    // A configuration arrives after the leagues were joined. Its own boss line-up must not replace
    // the league's, which is why the run's first 25 bosses are compared with the league's below.
    net_get_center_hide();
    await_answers();

    EXPECT_TRUE(within(online().r_hero, 0, hero_max - 1));
    EXPECT_GT(online().timebossline2[19], 0);
    EXPECT_THAT(std::span(run().timebossline).first(25), testing::ElementsAreArray(online().timebossline2.data(), 25));
}

TEST_F(Leagues, TheScreenLooksAtTheNormalLeagueBeforeTurningToTheModesOwn) {
    SC_INI_W("battle_id_1", 5);
    SC_INI_W("battle_id_3", 7);
    open_leagues(mode_speed);
    close_boxes();

    const auto asked = requests("cmd=status");
    ASSERT_EQ(asked.size(), 2);
    EXPECT_THAT(asked[0], HasSubstr("leagueid=5"));
    EXPECT_THAT(asked[1], HasSubstr("leagueid=7"));
    EXPECT_EQ(screen().type, league_speed);
}

TEST_F(Leagues, AStatusOfNoKnownStateStillBringsTheLeaguesHeroAndBosses) {
    SC_INI_W("battle_id_2", 7);
    // State 5 is unknown and leaves the screen waiting, yet the hero in the same answer is taken
    // over.
    tamper("cmd=status", R"({"state":5,"hero":3})");
    open_leagues(mode_arcade);
    close_boxes();
    EXPECT_EQ(online().r_hero, 3);
    EXPECT_EQ(screen().battle_state, battle_waiting);

    // The next look at the tab, once its guard is over, hears that the league has no hero.
    tamper("cmd=status", R"({"state":0,"hero":-1})");
    tick(300);
    // Turning to another tab and back makes the screen ask again. Without the 300 ticks before it,
    // the old answer would still count.
    tap(speed_tab);
    tap(arcade_tab);
    close_boxes();
    EXPECT_EQ(online().r_hero, -1);
}

TEST_F(Leagues, ALeagueThatHasNotStartedIsAskedAboutEveryFiveSeconds) {
    SC_INI_W("battle_id_1", 7);
    tamper("cmd=status", R"({"state":0,"coun":12})");
    open_leagues(mode_normal);
    // With 60 ticks to the second, five seconds are 300 ticks: the 640 ticks since opening hold
    // the first question and two repeats.
    tick(600);
    EXPECT_TRUE(shows("(已有 12 人报名)"));
    EXPECT_EQ(requests("cmd=status").size(), 3);
}

TEST_F(Leagues, ALeagueThatTheServerHasForgottenCanBeLeft) {
    // The server knows no league 99, but the end button must still appear, or the player could
    // never join another speed league.
    SC_INI_W("battle_id_3", 99);
    open_leagues(mode_speed);
    close_boxes();
    EXPECT_TRUE(shows("结束比赛"));
    tap(end_button);
    EXPECT_EQ(joined_league(league_speed), 0);
}

TEST_F(Leagues, ALongRankingOpensOnThePlayersOwnPage) {
    join(mode_normal);
    std::string list;
    for (int place = 1; place <= 120; ++place) {
        // The player stands at place 57 with 943 points, in a list that falls from 999 to 880.
        // Doubled braces are literal ones to fmt, and substr(1) below drops the leading comma.
        list += fmt::format(R"(,{{"name":"{}","score":{}}})", place == 57 ? online().d_name : "Ann", 1000 - place);
    }
    tamper("cmd=rank", "[" + list.substr(1) + "]");
    open_leagues(mode_normal);

    tap(next_page);
    EXPECT_TRUE(shows("第57. " + online().d_name));
    tap(previous_page);
    EXPECT_TRUE(shows("第41. Ann"));

    // Coming back to a tab this soon must show the ranking already held, at the player's own
    // place, without a new request.
    const auto asked = fake.http.sent.size();
    tap(speed_tab);
    tap(normal_tab);
    EXPECT_TRUE(shows("第57."));
    EXPECT_EQ(fake.http.sent.size(), asked);

    press_back();
    EXPECT_TRUE(tick_until_no<ui_high>());
}

}  // namespace
}  // namespace td
