/*
 * Takes leagues from sign-up through play to the prizes, moving the fixture's clock by hand. A
 * sign-up answers with the league's number, which the status, submit and rank requests then carry
 * beside the player's id. Scores count for 24 hours from the opening; after that the prizes lie in
 * the mail, and reading the mail empties it, so the order of waits and mail readings decides what
 * a test sees.
 */
#include "tests/server/served.h"

namespace td::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The league commands number the modes in their own way: in the score commands 2 is speed and 3 is
// arcade, so the two sets of numbers cannot be exchanged.
constexpr int normal = 1, arcade = 2, speed = 3;

class Leagues : public Served {
protected:
    int sign_up(const std::string& id, int type) { return post("/league/", "cmd=signup&type={}&uuid={}", type, id); }

    Json status(const std::string& id, int league) {
        return post("/league/", "cmd=status&uuid={}&leagueid={}", id, league);
    }

    // Answers 0 for a score that counts, 1 once the league is over, and 3 when the player or the
    // type does not belong to the league.
    int submit(const std::string& id, int league, int type, double score) {
        return post("/league/", "cmd=submit&uuid={}&leagueid={}&score={}&type={}", id, league, score, type);
    }

    Json ranking(const std::string& id, int league, int type) {
        return post("/league/", "cmd=rank&uuid={}&leagueid={}&type={}", id, league, type);
    }

    // Empties the mail as it reads, so a second call gives just what came in between. An item
    // travels as text, as in [1,300,-1]: the kind, which is 1 for stars, then the amount.
    std::vector<int> stars_mailed_to(const std::string& id) {
        std::vector<int> stars;
        for (const Json& mail : mail_of(id)) {
            const std::vector<int> item = table(mail.at("item"));
            EXPECT_EQ(item.at(0), 1);
            stars.push_back(item.at(1));
        }
        return stars;
    }
};

TEST_F(Leagues, ALonePlayerPlaysAtOnceAndIsPaidOnceADayLater) {
    const std::string ann = enrol("Ann");
    const int league = sign_up(ann, normal);
    ASSERT_GT(league, 0);
    EXPECT_EQ(status(ann, league).at("state"), 1);
    EXPECT_EQ(status(ann, league).at("endtime"), "2030-02-01 10:00:00");

    // The league opened at 10:00, so this is its last second and 800 still counts. One second
    // later 900 is turned away and the ranking stays at 800.
    wait(24h - 1s);
    EXPECT_EQ(submit(ann, league, normal, 800), 0);
    EXPECT_THAT(stars_mailed_to(ann), IsEmpty());

    wait(1s);
    EXPECT_EQ(submit(ann, league, normal, 900), 1);
    EXPECT_EQ(status(ann, league).at("state"), 2);
    EXPECT_EQ(ranking(ann, league, normal), Json::array({row("Ann", 800)}));
    EXPECT_EQ(mail_of(ann).at(0).at("details"), "常规联赛第1名\n[白金]奖励-10000-星星");

    wait(-1h);  // A clock set back does not reopen the league.
    EXPECT_EQ(submit(ann, league, normal, 900), 1);
    // One hour back and two forward is an hour past the end. The prize has already been taken from
    // the mail, so stars found now would be a second payment.
    wait(2h);
    EXPECT_THAT(stars_mailed_to(ann), IsEmpty());
    EXPECT_GT(sign_up(ann, normal), league);
}

TEST_F(Leagues, ASecondSignUpIsRefusedAndTheLeaguesCanBeAskedFor) {
    const std::string ann = enrol("Ann");
    EXPECT_EQ(post("/league/", "cmd=query&uuid={}", ann), nullptr);

    const int first = sign_up(ann, arcade), second = sign_up(ann, speed);
    EXPECT_EQ(sign_up(ann, arcade), 0);
    EXPECT_EQ(post("/league/", "cmd=query&uuid={}", ann), (Json{{"leagueid2", first}, {"leagueid3", second}}));
}

TEST_F(Leagues, RivalsShareTheirEnemiesAndRankByTheirBest) {
    const std::string ann = enrol("Ann"), bob = enrol("Bob"), idle = enrol("Idle");
    const int league = sign_up(ann, speed);
    const Json at_first = status(ann, league);
    EXPECT_EQ(table(at_first.at("bossline")).size(), 20U);

    wait(15h);  // Past midnight, when the line-ups outside the leagues change.
    ASSERT_EQ(sign_up(bob, speed), league);
    ASSERT_EQ(sign_up(idle, speed), league);
    const Json later = status(bob, league);
    for (const char* key : {"bossline", "gunline", "hero", "endtime"}) EXPECT_EQ(later.at(key), at_first.at(key));
    EXPECT_EQ(later.at("coun"), 3);

    submit(ann, league, speed, 300);
    // Less time is better in this mode: of Bob's three times 299.5 stands, and it beats Ann's 300.
    // Idle counts as an entrant above but gets no row, having sent no time.
    for (const double time : {400.0, 299.5, 350.0}) submit(bob, league, speed, time);
    EXPECT_EQ(ranking(idle, league, speed), (Json{row("Bob", 299.5), row("Ann", 300)}));
}

TEST_F(Leagues, AFullOrNearlyFinishedLeagueTakesNobody) {
    const int full = sign_up(enrol("0"), normal);
    for (int seat = 1; seat < 50; ++seat) ASSERT_EQ(sign_up(enrol(std::to_string(seat)), normal), full);
    const int next = sign_up(enrol("Ann"), normal);
    EXPECT_GT(next, full);

    // Leaves 5:59:59 of the league's 24 hours, too little for a newcomer, so Bob is given a later
    // league.
    wait(18h + 1s);
    EXPECT_GT(sign_up(enrol("Bob"), normal), next);
}

TEST_F(Leagues, OnlyItsEntrantsSeeOrScoreInALeague) {
    const std::string ann = enrol("Ann"), outsider = enrol("Out");
    const int league = sign_up(ann, normal);
    submit(ann, league, normal, 10);

    EXPECT_EQ(status(outsider, league), nullptr);
    EXPECT_EQ(status(ann, league + 1), nullptr);
    EXPECT_EQ(ranking(outsider, league, normal), Json::array());
    EXPECT_EQ(submit(outsider, league, normal, 50), 3);
    EXPECT_EQ(submit(ann, league, arcade, 50), 3);
    EXPECT_EQ(ranking(ann, league, normal), Json::array({row("Ann", 10)}));
}

TEST_F(Leagues, TheFirstTenPlacesWinMedals) {
    const std::vector<int> medals = {10'000, 6000, 3000, 1500, 1500, 1500, 1500, 1500, 1500, 1500};
    std::vector<std::string> by_place;
    for (int place = 1; place <= 11; ++place) {
        const std::string& id = by_place.emplace_back(enrol(std::to_string(place)));
        submit(id, sign_up(id, normal), normal, 100 - place);
    }
    wait(24h);
    for (std::size_t at = 0; at < medals.size(); ++at) {
        EXPECT_THAT(stars_mailed_to(by_place[at]), ElementsAre(medals[at])) << "place " << at + 1;
    }
    EXPECT_THAT(stars_mailed_to(by_place.back()), IsEmpty());
}

TEST_F(Leagues, OnlyTheHighestBonusIsPaidAndNothingForNoPoints) {
    struct Case {
        int type;
        double score;
        std::vector<int> stars;
    };
    // Ann's is the sole score in her leagues, so she wins the 10,000 of first place unless she has
    // no points. A bonus comes as a second mail, and its steps do not add up: 200,000 points pay
    // 1000, not 500 and 1000.
    const Case cases[] = {
        {normal, 0, {}},
        {normal, 99'999, {10'000}},
        {normal, 100'000, {10'000, 500}},
        {normal, 200'000, {10'000, 1000}},
        {arcade, 59'999, {10'000}},
        {arcade, 60'000, {10'000, 1000}},
        {arcade, 150'000, {10'000, 2000}},
        {speed, 1234.5, {10'000, 500}},
    };
    const std::string ann = enrol("Ann"), idle = enrol("Idle");
    for (const auto& [type, score, stars] : cases) {
        sign_up(idle, type);
        submit(ann, sign_up(ann, type), type, score);
        wait(24h);
        EXPECT_EQ(stars_mailed_to(ann), stars) << "type " << type << ", score " << score;
    }
    EXPECT_THAT(stars_mailed_to(idle), IsEmpty());
}

}  // namespace
}  // namespace td::server
