/*
 * Sends the game's requests to a service held in memory and compares the JSON it answers:
 * registration, scores and rankings, the daily configuration, transfer codes and mail. Refusals
 * such as a taken name come as ordinary answers with status 200, so the tests look at the code or
 * at null. The service takes its time from the fixture, and nothing ages until a test calls
 * wait().
 */
#include <set>

#include "tests/server/served.h"

namespace td::server {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Gt;
using testing::Le;
using testing::MatchesRegex;
using testing::SizeIs;

class ScoreServer : public Served {
protected:
    enum Type { normal = 1, speed = 2, arcade = 3 };

    // Checks the answer itself, so callers need not. An empty save is accepted here and leaves the
    // stored one as it was, whereas the upload command refuses it.
    void submit(const std::string& id, Type type, double score, const std::string& save = "QQ==") {
        const Json answer = post("/user/", "cmd=submit&type={}&score={}&star=240&data=num%3A7&save={}&uuid={}",
                                 static_cast<int>(type), score, save, id);
        EXPECT_EQ(answer.at("code"), "ok");
    }

    Json rename(const std::string& id, const std::string& name) {
        return post("/user/", "cmd=submit&type=6&name={}&uuid={}", name, id).at("code");
    }

    Json download(const std::string& code) { return post("/user/", "cmd=download&uuid=0&sid={}", code); }
};

TEST_F(ScoreServer, RegistersAFreeNameOfUpToTenCharacters) {
    // The name decodes to exactly ten characters but twelve bytes, so the limit has to count
    // characters. Below, the last refused name has eleven.
    const Json answer = get("/register/?name=%E5%A1%94+a%26b%27%29%3B--&mac=");
    EXPECT_EQ(answer.at("code"), 0);
    EXPECT_EQ(answer.at("name"), "塔 a&b');--");
    EXPECT_THAT(answer.at("uuid").get<std::string>(), MatchesRegex("[0-9a-f]{32}"));

    enrol("Ann");
    for (const std::string name : {"Ann", "", "%20%20", "a%0Ab", "一二三四五六七八九十一"}) {
        const Json refused = get("/register/?name=" + name + "&mac=");
        EXPECT_NE(refused.at("code"), 0) << name;
        EXPECT_EQ(refused.at("uuid"), "er") << name;
    }
}

TEST(Placeholder, GetsAFreeReadableNameEvenWhenTheDrawRepeats) {
    std::uint32_t draws = 0;
    std::uint32_t players = 0;
    // The first three draws for a player are 0 and the later ones give the number of players so
    // far. The second and third players thus begin with the same draws as the first and need fresh
    // ones to get a free name. The function refers to the two counters, which must outlive the
    // service.
    Service service(":memory:", {.random = [&] { return ++draws <= 3 ? 0 : players; }});

    std::set<std::string> names;
    for (; players < 3; ++players, draws = 0) {
        const Json answer = Json::parse(service.handle("GET", "/register/?name=123456789012&mac=").body);
        EXPECT_EQ(answer.at("code"), 0);
        names.insert(answer.at("name").get<std::string>());
    }
    EXPECT_THAT(names, AllOf(SizeIs(3), Each(ContainsRegex("的"))));
}

TEST_F(ScoreServer, KeepsTheBestOfEachMode) {
    const std::string ann = enrol("Ann");
    // A missing time is -1 because less is better there and 0 would look like a record.
    EXPECT_EQ(post("/user/", "cmd=score&uuid={}", ann), (Json{{"score", 0}, {"score2", 0}, {"time", -1}}));

    for (const double score : {500, 900, 700}) submit(ann, normal, score);
    for (const double time : {300.5, 250.25, 280.0}) submit(ann, speed, time);
    submit(ann, arcade, 40);
    // Compares the text, since as JSON values 900 and 900.0 would be equal.
    EXPECT_EQ(post("/user/", "cmd=score&uuid={}", ann).dump(), R"({"score":900,"score2":40,"time":250.25})");
}

TEST_F(ScoreServer, RanksBestFirstAndTiesByWhoCameFirst) {
    const std::string ann = enrol("Ann"), bob = enrol("Bob"), cat = enrol("Cat");
    for (const Type type : {normal, speed}) {
        submit(bob, type, 200);
        wait(1s);
        submit(ann, type, 200);
        submit(cat, type, 300);
        wait(1s);
        // Bob repeats his 200 two seconds after the first. His place must still date from the
        // first one, or Ann, who came a second after it, would pass him.
        submit(bob, type, 200);
    }
    EXPECT_EQ(get("/rank/?key=score"), (Json{row("Cat", 300), row("Bob", 200), row("Ann", 200)}));
    EXPECT_EQ(get("/rank/?key=time"), (Json{row("Bob", 200), row("Ann", 200), row("Cat", 300)}));
    EXPECT_EQ(get("/rank/?key=score2"), Json::array());
}

TEST_F(ScoreServer, ARankingHoldsTheBestHundred) {
    for (int score = 1; score <= 120; ++score) submit(enrol(std::to_string(score)), arcade, score);
    const Json ranking = get("/rank/?key=score2");
    EXPECT_EQ(ranking.size(), 100U);
    EXPECT_EQ(ranking.back(), row("21", 21));
}

TEST_F(ScoreServer, RenamesOnlyToAFreeName) {
    const std::string ann = enrol("Ann");
    enrol("Bob");
    submit(ann, normal, 5);

    EXPECT_EQ(rename(ann, "Bob"), "taken");
    EXPECT_EQ(rename(ann, ""), "invalid");
    EXPECT_EQ(rename(ann, "小安"), "ok");
    // A player's own name does not count as taken.
    EXPECT_EQ(rename(ann, "小安"), "ok");
    EXPECT_EQ(get("/rank/?key=score").at(0), row("小安", 5));
}

TEST_F(ScoreServer, LineUpsChangeAtLocalMidnight) {
    const Json morning = get("/config");
    // It is 10:00 at the start, so this stops a second short of midnight. Local time is eight
    // hours ahead of UTC, where the day changes at 08:00 local time; a change tied to UTC would
    // fail here.
    wait(14h - 1s);
    EXPECT_EQ(get("/timestamp").at("datetime"), "2030-01-31 23:59:59");
    EXPECT_EQ(get("/config"), morning);

    wait(1s);
    EXPECT_EQ(get("/timestamp").at("datetime"), "2030-02-01 00:00:00");
    for (const char* key : {"timebossline", "timegunline", "cbossline", "cgunline", "topic"}) {
        EXPECT_NE(get("/config").at(key), morning.at(key)) << key;
    }
}

TEST_F(ScoreServer, EveryDaysConfigurationIsPlayable) {
    const auto from = [](int least, int most) { return AllOf(Ge(least), Le(most)); };
    // Runs past a year's end and through every month. The bounds are inclusive, and the longer
    // boss line may hold 1 to 50, 59 or 60, but nothing between 50 and 59.
    for (int day = 0; day < 400; ++day, wait(24h)) {
        const Json config = get("/config");
        ASSERT_TRUE(config.at("notice").is_string());
        ASSERT_THAT(table(config.at("timebossline")), AllOf(SizeIs(20), Each(from(1, 50))));
        ASSERT_THAT(table(config.at("timegunline")), AllOf(SizeIs(20), Each(from(2, 40))));
        ASSERT_THAT(table(config.at("cbossline")), AllOf(SizeIs(30), Each(AnyOf(from(1, 50), from(59, 60)))));
        ASSERT_THAT(table(config.at("cgunline")), AllOf(SizeIs(30), Each(from(2, 40))));
        ASSERT_THAT(table(config.at("topic")), ElementsAre(from(1, 48), from(1, 35), from(0, 23), from(1, 24)));
        ASSERT_THAT(table(config.at("rewards")), AllOf(SizeIs(3), Each(Gt(0))));
    }
}

TEST_F(ScoreServer, ATransferCodeGivesTheLatestSaveOnce) {
    const std::string ann = enrol("Ann");
    // Without a stored save there is nothing to transfer, so no code is issued.
    EXPECT_THROW(service.issue_transfer_code("Ann"), std::invalid_argument);
    EXPECT_EQ(post("/user/", "cmd=upload&uuid={}&save=b2xk", ann).at("savetime"), "2030-01-31 10:00:00");

    std::string code = service.issue_transfer_code("Ann");
    // These saves come after the code was issued, and the download must still give the newest: the
    // code stands for the player, not for a copy. The empty save that follows does not replace it.
    submit(ann, normal, 1, "bm!-V3%3D=");
    submit(ann, normal, 2, "");
    EXPECT_EQ(download("WRONG"), nullptr);

    for (char& letter : code) letter = static_cast<char>(std::tolower(letter));
    // Lower case and a leading space are forgiven, and the wrong guess before did not use the code
    // up. This download does, so the next gets null.
    EXPECT_EQ(download("%20" + code), (Json{{"uuid", ann}, {"name", "Ann"}, {"save", "bm!-V3=="}}));
    EXPECT_EQ(download(code), nullptr);
}

TEST_F(ScoreServer, ATransferCodeExpiresOrIsReplaced) {
    submit(enrol("Ann"), normal, 1);
    const std::string first = service.issue_transfer_code("Ann");
    const std::string second = service.issue_transfer_code("Ann");
    EXPECT_EQ(download(first), nullptr);
    // The life is over at this very moment, not a second later.
    wait(Service::transfer_code_life);
    EXPECT_EQ(download(second), nullptr);
}

TEST_F(ScoreServer, GiftsReachTheirPlayerOnceAndInOrder) {
    const std::string ann = enrol("Ann"), bob = enrol("Bob");
    service.send_gift("Ann", {Gift::Kind::stars, 300}, "你好");
    service.send_gift("Ann", {.kind = Gift::Kind::gun, .amount = 2, .id = 48}, "枪");

    EXPECT_EQ(mail_of(bob), Json::array());
    EXPECT_EQ(mail_of(ann), Json::parse(R"([{"uuid": "1", "details": "你好", "item": "[1,300,-1]"},
                                            {"uuid": "2", "details": "枪", "item": "[2,48,2]"}])"));
    EXPECT_EQ(mail_of(ann), Json::array());
}

TEST_F(ScoreServer, ALongBacklogOfMailLosesNothing) {
    const std::string ann = enrol("Ann");
    for (int sent = 0; sent < 25; ++sent) service.send_gift("Ann", {Gift::Kind::stars, 1}, "");
    EXPECT_EQ(mail_of(ann).size(), 20U);
    // The first reading hands over 20 and removes no more than those, so the other 5 are still
    // there.
    EXPECT_EQ(mail_of(ann).size(), 5U);
}

TEST_F(ScoreServer, AGiftTheGameCouldNotGrantIsNotSent) {
    using enum Gift::Kind;
    const std::string ann = enrol("Ann");
    // A Gift lists the amount before the id, the reverse of an item in the mail. Guns end at 48
    // and outfits at 35, both start at 1, and an amount of 0 or less is refused.
    for (const Gift gift : {Gift{stars, -5}, {gun, 1, 0}, {gun, 1, 49}, {outfit, 1, 36}, {outfit, 0, 1}}) {
        EXPECT_THROW(service.send_gift("Ann", gift, ""), std::invalid_argument);
    }
    // A lone FF byte is not UTF-8, so the text could not be put into a JSON answer.
    EXPECT_THROW(service.send_gift("Ann", {stars, 1}, "\xFF"), std::invalid_argument);
    EXPECT_THROW(service.send_gift("Nobody", {stars, 1}, ""), std::invalid_argument);
    EXPECT_EQ(mail_of(ann), Json::array());
}

}  // namespace
}  // namespace td::server
