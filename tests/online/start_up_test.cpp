/*
 * Launches the game with a faked server and clock and follows registration, configuration and the
 * change of day through the settings, the boxes and the requests. Settings outlive a launch, so
 * launching twice in one test shows what the first launch stored. Answers are tampered with before
 * the launch or request that should meet them. StartUp and NewDay are the same fixture under two
 * names, which only sorts the tests into two suites.
 */
#include "online/connected.h"
#include "online/wire/server_time.h"

namespace td {
namespace {

using StartUp = Connected;
using NewDay = Connected;

TEST_F(StartUp, ANewPlayerIsNamedWelcomedAndPaidOnce) {
    launch_without_closing_boxes();
    const std::string name = SC_INI_STR_R("d_name", "");
    const std::string id = SC_INI_STR_R("d_net_id", "");

    // Until the server has assigned a name, the game registers with this one.
    EXPECT_NE(name, "123456789012");
    EXPECT_THAT(boxes(), testing::ElementsAre(name + ",\n欢迎来到KAV的世界！", HasSubstr("[500星星]")));
    // The 500 stars are the welcome gift; together they make the 740 that a player owns after a
    // first launch.
    EXPECT_EQ(stars(), 240 + 500);
    EXPECT_TRUE(online().netisok);
    EXPECT_EQ(SC_INI_R("savetime", 0), 1'772'366'400);
    // The network id must not appear in any line that the host receives.
    EXPECT_THAT(fake.host.lines, testing::Each(Not(HasSubstr(id))));

    launch_without_closing_boxes();
    EXPECT_THAT(boxes(), IsEmpty());
    EXPECT_EQ(online().d_net_id, id);
    // Counts both launches: a stored id makes a second registration needless.
    EXPECT_EQ(requests("register").size(), 1);
}

TEST_F(StartUp, WithoutANetworkThePlayerPlaysOnAndIsRegisteredWhenItComesBack) {
    // The body alone would be a valid registration; the 404 must make it a failure.
    tamper("register", R"({"code":0,"uuid":"id","name":"Ann"})", 404);
    launch_to_title();
    EXPECT_TRUE(shows("离线游玩中"));

    tick(1200);
    // Three requests within 1200 ticks fit one at launch and one after every 600, so the 600 ticks
    // below suffice for the next. The failed attempts open no box.
    EXPECT_EQ(requests("register").size(), 3);
    EXPECT_THAT(boxes(), IsEmpty());

    stop_tampering();
    tick(600);
    EXPECT_THAT(boxes(), Contains(HasSubstr("欢迎来到")));
    close_boxes();
    EXPECT_FALSE(shows("离线游玩中"));
}

TEST_F(StartUp, OnlyAnOldPlayerLosesTheSavedRun) {
    // A failed registration must leave the saved run alone.
    tamper("register", "");
    launch_to_title();
    SC_INI_W("d_continue", 3);
    launch_without_closing_boxes();
    EXPECT_EQ(SC_INI_R("d_continue", 0), 3);

    // A name without a network id marks an old player. Only now, when registration succeeds, is
    // the saved run dropped.
    SC_INI_STR_W("d_name", "老玩家");
    stop_tampering();
    launch_without_closing_boxes();
    EXPECT_EQ(SC_INI_R("d_continue", 0), 0);
    EXPECT_THAT(boxes(), Contains("老玩家,\n欢迎来到KAV的世界！"));
}

TEST_F(StartUp, ARefusedNameIsAskedForAgainUntilOneIsFree) {
    local.add_rival("Ann", league_normal, 1);
    fake.files.assets["mgc.txt"] = "笨蛋\n";
    // Code 1 is a refusal, so neither the id nor the name that comes with it may be stored.
    tamper("name=123456789012", R"({"code":"1","uuid":"stolen","name":"Mallory"})");
    launch_without_closing_boxes();
    EXPECT_FALSE(s_netisok());
    EXPECT_EQ(online().d_name, "123456789012");

    // The empty name and the one containing a listed word each bring a new prompt with its own
    // reason, and the server refuses Ann as taken. The last name is accepted after losing its
    // final character. Its & and = must reach the server as part of the name, not as a further
    // parameter.
    for (const char* typed : {"", "大笨蛋", "Ann", "a&mac=1 你好吗"}) {
        fake.prompts.type(typed);
        await_answers();
    }
    EXPECT_THAT(fake.prompts.messages, testing::ElementsAre(HasSubstr("已存在"), HasSubstr("请输入"),
                                                            HasSubstr("敏感词"), HasSubstr("已存在")));
    EXPECT_EQ(SC_INI_STR_R("d_name", ""), "a&mac=1 你好");
}

TEST_F(StartUp, AnAcceptedRegistrationWithoutANameIsNone) {
    // Code 0 alone is not enough: without a name the id is not stored either, and the game stays
    // offline.
    tamper("name=123456789012", R"({"code":0,"uuid":"u1","name":""})");
    launch_without_closing_boxes();
    EXPECT_FALSE(s_netisok());
    EXPECT_EQ(SC_INI_STR_R("d_net_id", "none"), "none");
    EXPECT_EQ(SC_INI_STR_R("d_name", ""), "123456789012");
}

TEST_F(StartUp, MaintenanceOrAnUpdateEndsTheGameOnceItsBoxIsClosed) {
    launch_to_title();
    tamper("config", R"({"notice":"","open":2,"kavcode":51})");
    fake.http.sent.clear();
    launch_without_closing_boxes();
    EXPECT_THAT(boxes(), testing::ElementsAre(HasSubstr("维护中")));
    // Maintenance stops the start after the configuration; no further request follows.
    EXPECT_EQ(fake.http.sent.size(), 1);
    EXPECT_FALSE(fake.host.exited);
    close_boxes();
    // Resets the flag, so that the second launch has to end the game by itself.
    EXPECT_TRUE(std::exchange(fake.host.exited, false));

    // The server is still closed, yet the newer version wins and the update box appears. The link
    // is the entry behind the zeros, and closing the box opens it.
    tamper("config",
           R"({"notice":"","open":2,"kavcode":"52","up_url":"[0,0,0,0,0,0,0,0,0,0,0,0,\"https://a.example\"]"})");
    launch_without_closing_boxes();
    EXPECT_THAT(boxes(), testing::ElementsAre(HasSubstr("版本已经更新")));
    close_boxes();
    EXPECT_THAT(fake.host.links, testing::ElementsAre("https://a.example"));
    EXPECT_TRUE(fake.host.exited);
}

TEST_F(StartUp, TheServersErrorCodeWarnsYetItsAnswerCountsAndFailuresWarnOnce) {
    constexpr auto warning = "请检查网络,保证网络畅通后启动游戏";
    launch_to_title();
    // An error code inside a successful answer warns the player, but the configuration still
    // counts and the game is online.
    tamper("config", R"({"code":10210,"notice":""})");
    launch_without_closing_boxes();
    EXPECT_THAT(boxes(), testing::ElementsAre(warning));
    EXPECT_TRUE(online().netisok);
    close_boxes();

    tamper("bug/", R"({"code":"ok"})", 502);
    // Two requests fail, yet only one box may appear.
    net_post_bug("kav_QA一");
    net_post_bug("kav_QA二");
    await_answers();
    EXPECT_THAT(boxes(), testing::ElementsAre(warning));
}

TEST_F(StartUp, ALaterConfigurationChangesOnlyWhatItBringsAndItsBoostsLapse) {
    launch_to_title();
    const Configuration before = online();

    // Each usable entry replaces its own place: 7 and "8" are taken, while the {} and the places
    // beyond the list keep their old bosses. The cbossline here is a bare list instead of a text
    // holding one, so it changes nothing.
    tamper("config", R"({"notice":"","staradd":2,"timebossline":"[7,\"8\",{}]","cbossline":[1],"newday":"[\"嗨\"]"})");
    net_get_center_hide();
    await_answers();
    EXPECT_THAT(std::span(run().timebossline).first(4),
                testing::ElementsAre(7, 8, before.timebossline[2], before.timebossline[3]));
    EXPECT_EQ(online().cbossline, before.cbossline);
    EXPECT_EQ(online().net_talvio_max, 1);
    EXPECT_EQ(online().g_starAdd, 2);

    // A failed configuration ends the boosts of the last one, the doubled stars among them, but
    // does not take the game offline.
    tamper("config", "", 500);
    net_get_center_hide();
    await_answers();
    EXPECT_EQ(online().g_starAdd, 1);
    EXPECT_EQ(online().actimeline[2], 0);
    EXPECT_TRUE(online().netisok);
}

TEST_F(NewDay, EachLaterDateClearsTheCountersAndTheFirstSevenPay) {
    launch_to_title();
    // Moves the clock, asks for the time and returns the stars that this brought.
    const auto reward_after = [&](double wait) {
        const double before = stars();
        fake.clock.now += wait;
        net_get_time();
        close_boxes();
        return stars() - before;
    };

    SC_INI_W("free_ad_gift_num", 5);
    SC_INI_W("creward", 3);
    // The clock starts at noon, so 11 hours later it is still the same date.
    EXPECT_EQ(reward_after(11 * an_hour), 0);
    EXPECT_EQ(SC_INI_R("creward", 0), 3);
    EXPECT_EQ(reward_after(31 * a_day), 1000) << "the same day of the next month";
    EXPECT_EQ(SC_INI_R("free_ad_gift_num", 5), 0);
    EXPECT_EQ(SC_INI_R("creward", 0), -1);
    // Going back a day pays nothing, and neither does returning to the date already paid.
    EXPECT_EQ(reward_after(-a_day), 0);
    EXPECT_EQ(reward_after(a_day), 0);
    // With the 500 of the first launch and the 1000 above, 3500 is the seventh payment; the eighth
    // day brings nothing.
    for (const double reward : {1500, 2000, 2500, 3000, 3500, 0}) EXPECT_EQ(reward_after(a_day), reward);
}

TEST_F(NewDay, ASeasonEndsAtNoonOfEverySecondDay) {
    launch_to_title();
    // Noon itself already belongs to the next season: one second before it the end is that same
    // noon, at noon it is two days later.
    for (const auto& [now, end] : {std::pair{"2026-03-02 11:59:59", "2026-03-02 12:00:00"},
                                   std::pair{"2026-03-02 12:00:00", "2026-03-04 12:00:00"},
                                   std::pair{"2026-03-08 08:00:00", "2026-03-10 12:00:00"}}) {
        fake.clock.now = *s_time(now);
        net_get_time();
        await_answers();
        EXPECT_EQ(SC_INI_R("d_score_time", 0), s_time(end)) << now;
    }
}

}  // namespace
}  // namespace td
