// Runs, as far as `net` has a hand in them: served line-ups, uploads, revives and rewards.

#include "harness/theatre_visit.h"
#include "online/ads.h"
#include "online/connected.h"
#include "run/run_end.h"

namespace td {
namespace {

// Takes a run from the title to its result. start_mode enters a mode by its button and waits for
// the fight; win_last_floor and die_on_floor then jump to a floor and end the run there, so a test
// need not play the floors between.
class Runs : public Connected {
protected:
    static constexpr Vec2 speed_button{360, 1150};
    static constexpr Vec2 daily_button{560, 1000};
    static constexpr Vec2 home_button{360, 1100};
    static constexpr Vec2 revive_button{360, 900};
    // Two seconds at 60 ticks each, waited after a mode is chosen and after the result appears,
    // before the next tap.
    static constexpr int settling_ticks = 120;

    void start_mode(Vec2 button) {
        skip_tutorial();
        launch_to_title();
        tap(button);
        tick(settling_ticks);
        tap(start_band);
        await_fight();
    }

    void await_result() {
        ASSERT_TRUE(tick_until([&] { return run().pp == system::phase_result; }));
        tick(settling_ticks);
    }

    // The floor must be the mode's last one, 100 for a speed run and 30 for a daily challenge, as
    // the result phase is awaited right after the kill.
    void win_last_floor(int floor) {
        skip_to_floor(floor);
        foe().hp = 0;
        await_result();
    }

    void die_on_floor(int floor) {
        skip_to_floor(floor);
        // Settling ends the run at once, without a fight that the hero would have to lose.
        run().settle();
        await_result();
        close_boxes();
    }

    void report_ad(std::string code) {
        // The result is only queued here; the tick lets the game collect it.
        fake.ads.pending.push_back({"AD", std::move(code)});
        tick();
    }
};

TEST_F(Runs, ASpeedRunMeetsTheServedBossesAndUploadsItsTime) {
    start_mode(speed_button);
    // The first served boss of a speed run waits on floor 5, whereas a daily challenge meets its
    // first one at the start.
    skip_to_floor(5);
    EXPECT_EQ(foe().boss, online().timebossline[0]);

    win_last_floor(100);
    EXPECT_THAT(boxes(), testing::ElementsAre(HasSubstr("分数上传成功")));
    // Overwriting the local time proves that the value read below came back from the server.
    SC_INI_W("d_score2", -1);
    net_get_selfscore();
    await_answers();
    EXPECT_EQ(SC_INI_R("d_score2", -1), get_v2s(slot_time) / 10'000);
}

TEST_F(Runs, ADailyChallengePaysTheServedMilestonesAndSendsItsLog) {
    start_mode(daily_button);
    EXPECT_EQ(foe().boss, online().cbossline[0]);

    const double before = stars();
    win_last_floor(30);
    // A lower bound, since the run earns stars of its own on top of the 1700 for the three
    // milestones.
    EXPECT_GE(stars() - before, 200 + 500 + 1000);
    // The log travels percent-encoded: %22mode%22%3A2 reads "mode":2.
    EXPECT_THAT(requests("log/"), testing::ElementsAre(HasSubstr("%22mode%22%3A2")));
    EXPECT_THAT(boxes(), IsEmpty());
}

TEST_F(Runs, AReviveIsPaidForWithoutTheRunsOwnStars) {
    start_run();
    die_on_floor(42);
    // The stars earned in this run are added to the price, so they cannot help to pay it. One star
    // less changes nothing; three more leave exactly 3.
    const double cost = get_reborn_num() + run().starget;
    const auto revive_with = [&](double balance) {
        s_set_star(balance);
        tap(revive_button);
        answer_box(box_no);  // The second choice.
    };

    revive_with(cost - 1);
    EXPECT_TRUE(get_player_die());
    EXPECT_EQ(stars(), cost - 1);

    revive_with(cost + 3);
    EXPECT_TRUE(hero().alive());
    EXPECT_EQ(stars(), 3);
    EXPECT_EQ(SC_INI_R("d_continue", 0), 5);
}

TEST_F(Runs, AReviveThatCannotLoadCostsNothing) {
    start_run();
    die_on_floor(42);
    const double before = stars();
    // The saved run is damaged after the death, so the revive fails only when it tries to load.
    // The price must not have been taken by then.
    fake.files.stored["game_now.ini"] = "damaged";

    tap(revive_button);
    answer_box(box_no);
    EXPECT_EQ(stars(), before);
    EXPECT_EQ(SC_INI_R("d_continue", 0), 0);
}

TEST_F(Runs, AnAdvertisementRevivesOncePerRun) {
    start_run();
    const double before = stars();
    die_on_floor(42);

    // The tap and the two answers lead to the advertisement; the revive itself waits for the
    // report with code 3. It costs no stars and uses up the run's free offer.
    tap(revive_button);
    answer_box(box_yes);
    answer_box(box_yes);
    EXPECT_THAT(fake.ads.shown, Contains(testing::Pair("复活", ad_revive)));
    report_ad("3");
    EXPECT_TRUE(hero().alive());
    EXPECT_EQ(stars(), before);
    EXPECT_FALSE(free_revive_on_offer());
}

TEST_F(Runs, AnAdvertisementDoublesTheStarsHoweverOftenItReports) {
    start_run();
    const double before = stars();
    set_v2s(slot_score, 100'000);
    die_on_floor(202);
    const double earned = run().starget;

    tap(home_button);
    answer_box(box_ok);
    // Both spellings carry code 8. If the run earned 300 stars, the balance must rise by 600 in
    // all, and the second report adds nothing.
    report_ad("code: 8");
    report_ad("8");
    EXPECT_EQ(stars(), before + 2 * earned);
    close_boxes();
    EXPECT_TRUE(tick_until([&] { return run().pp == system::phase_title; }));
}

TEST_F(Runs, AnAdvertisementsAnswerGrantsItsOwnRewardAndItsEchoesNothing) {
    struct Case {
        AdResult answer;
        double stars;
        std::vector<std::string> boxes;
    };
    // The number is found inside other text, as in "code=[5]", but only in results of the "AD"
    // kind. Codes 5 and 9999 tell their outcome in a box, while the unknown 42 passes in silence.
    const std::vector<Case> cases = {
        {{"AD", "5"}, 200, {"成功领取广告奖励"}},
        {{"AD", "code=[5]"}, 200, {"成功领取广告奖励"}},
        {{"SOCIAL", "5"}, 0, {}},
        {{"AD", "1"}, 0, {"成功领取广告奖励"}},  // No shop is open to take the gold.
        {{"AD", "3"}, 0, {}},                    // Nobody has died.
        {{"AD", "9999"}, 0, {"广告奖励领取失败#需要点击广告才能领取"}},
        {{"AD", "42"}, 0, {}},
    };
    skip_tutorial();
    launch_to_title();
    for (const auto& [answer, reward, shown] : cases) {
        const double before = stars();
        fake.ads.pending.push_back(answer);
        fake.ads.pending.push_back(answer);  // Within the second in which echoes are ignored.
        tick(2);
        EXPECT_EQ(stars() - before, reward) << answer.code;
        EXPECT_EQ(boxes(), shown) << answer.code;
        close_boxes();
        // Moves past the second in which echoes are ignored, or the next case with the same code
        // would be swallowed.
        tick(60);
    }
    // Two of the cases pay the gift of 200; their echoes must not use up the daily count either.
    EXPECT_EQ(SC_INI_R("free_ad_gift_num", 0), 2);
}

TEST_F(Runs, AnAdvertisedSkipEndsOnlyARunningShow) {
    TheatreVisit theatre(*this);
    theatre.enter(500);
    close_boxes();
    // No show is running yet, so code 7 must not count as an advertisement seen. The wait that
    // follows keeps the second report from passing for its echo.
    report_ad("7");
    EXPECT_EQ(SC_INI_R("ad_is_see", 0), 0);

    tick(60);
    theatre.start_show(HubButton::gun_draw);
    report_ad("7");
    EXPECT_TRUE(theatre.watch_to_the_end(21));
    EXPECT_EQ(SC_INI_R("ad_is_see", 0), 1);
}

TEST_F(Runs, ARegistrationInTheBackgroundDoesNotEndTheRun) {
    // The run starts offline, and the registration succeeds only once the tampering stops in the
    // middle of it.
    tamper("register", "");
    start_run();
    stop_tampering();
    ASSERT_TRUE(tick_until(s_netisok));
    EXPECT_EQ(run().pp, system::phase_run);
}

}  // namespace
}  // namespace td
