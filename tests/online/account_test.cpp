/*
 * Runs the game's account features against the real server code over loopback: best scores, names,
 * logs, save transfer and gifts. Each test calls the client's functions, ticks until the answers
 * are in, and then compares boxes, stored values and sent requests. Bad answers are made by
 * replacing the server's reply to matching requests, which leaves the client's own path unchanged.
 * Game and server keep separate state, so a test can wipe or relaunch one and see what the other
 * still knows.
 */
#include "hub/collection.h"
#include "online/connected.h"
#include "online/wire/form.h"
#include "online/wire/save_text.h"

namespace td {
namespace {

class Account : public Connected {
protected:
    Account() {
        skip_tutorial();
        launch_to_title();
    }

    // Puts the gift on the server only. The game learns of it when it next fetches its items.
    void send_gift(const server::Gift& gift) { local.service.send_gift(online().d_name, gift, "送给你"); }
};

TEST_F(Account, AnUploadNeverWorsensABest) {
    // The middle round is the best one: higher scores win, but for seconds the lower value does,
    // so 280.25 stays when 400 is sent later.
    for (const auto& [score, seconds] : {std::pair{900.0, 300.5}, {2000, 280.25}, {50, 400}}) {
        net_post_score(score);
        net_post_score2(seconds);
        net_post_score3(score + 1);
        await_answers();
        // The box names the time just sent, even when it is no new best.
        EXPECT_THAT(boxes(), Contains(number_text(seconds) + "\n分数上传成功！"));
        close_boxes();
    }
    const auto bests = [] {
        return std::array{SC_INI_R("d_score1", 0), SC_INI_R("d_score2", 0), SC_INI_R("d_score3", 0)};
    };
    EXPECT_EQ(bests(), (std::array{2000.0, 280.25, 2001.0}));

    // Spoils the local copy alone; the relaunch must bring 280.25 back from the server.
    SC_INI_W("d_score2", -1);
    launch_to_title();
    EXPECT_EQ(bests(), (std::array{2000.0, 280.25, 2001.0})) << "as the server has them";

    net_get_score(league_speed);
    await_answers();
    // Asked again once the ranking is in, this must be served without a second request.
    net_get_score(league_speed);
    EXPECT_EQ(online().rankings[league_speed][0].score, 280.25);
    EXPECT_EQ(requests("rank/").size(), 1);
}

TEST_F(Account, AFailedUploadCanBeTriedAgain) {
    set_v2s(slot_score, 1234);
    tamper("cmd=submit", R"({"code":"er"})");
    net_post_score3(1234);
    await_answers();
    // A refused upload must not be stored as a best.
    EXPECT_EQ(SC_INI_R("d_score3", 0), 0);

    // Lifted before the yes, so that the retry reaches the real server.
    stop_tampering();
    answer_box(box_yes);
    EXPECT_EQ(SC_INI_R("d_score3", 0), 1234);
}

TEST_F(Account, OnlyAnAcceptedRenameIsKeptAndOnlyTheFirstIsFree) {
    local.add_rival("Ann", league_normal, 1);
    // Measures the price as the difference in balance, so a refused name and a free one both give
    // 0.
    const auto price_of = [&](std::string_view name) {
        const double before = stars();
        net_put_name(name);
        close_boxes();
        return before - stars();
    };

    EXPECT_EQ(price_of("Ann"), 0);
    // The free first rename. Its text looks like a form field but has to arrive as a plain name;
    // that it was accepted shows in the next rename costing 500.
    EXPECT_EQ(price_of("&type=5"), 0);
    EXPECT_EQ(price_of("小明"), 500);
    EXPECT_EQ(price_of("Ann"), 0);
    EXPECT_EQ(SC_INI_STR_R("d_name", ""), "小明");
}

TEST_F(Account, NoTextCanBreakOutOfAPlayLogOrAQuestion) {
    // Quotes, an ampersand with a field name, a hash and a line break: each would end a JSON
    // string, a form field or a URL if it were sent as it is.
    run().bosstxt = "\"魔王\"&uuid=#\n";
    net_post_data(17);
    net_post_bug("kav_QA为什么&name=100%?");
    await_answers();

    EXPECT_THAT(boxes(), IsEmpty()) << "the server took both";
    // The helper joins the URL and the body without a separator, which is why "data=" follows the
    // id directly. ElementsAre also demands that there is just one such request.
    EXPECT_THAT(requests("log/"), testing::ElementsAre(testing::StartsWith("/log/?uuid=" + online().d_net_id + "data=" +
                                                                           url_encode(R"({"score":17,"star":740,)"))));
    EXPECT_EQ(SC_INI_R("kav_num", 0), 1);
}

TEST_F(Account, ASaveWithAChineseSignatureMovesToASecondInstallationByCode) {
    net_put_detail("一路向上 \"塔\"=家");
    close_boxes();
    net_save();
    const std::string id = online().d_net_id;
    const std::string code = local.service.issue_transfer_code(online().d_name);

    // Without its files the game is a new installation, so the next launch registers a different
    // id.
    fake.files.stored.clear();
    launch_to_title();
    ASSERT_NE(online().d_net_id, id);
    net_set_self(code);
    await_answers();
    EXPECT_THAT(boxes(), Contains("继承成功，请重新启动游戏"));
    close_boxes();
    EXPECT_TRUE(fake.host.exited);

    // The game exits after taking over the save, and the old id and signature are checked only
    // after a fresh launch.
    launch_to_title();
    EXPECT_EQ(online().d_net_id, id);
    EXPECT_EQ(SC_INI_STR_R("d_detail", ""), "一路向上 \"塔\"=家");
    // One registration for each installation; the launch after the transfer must not add a third.
    EXPECT_EQ(requests("register").size(), 2);
}

TEST_F(Account, AWrongCodeOrADamagedSaveLeavesTheFileAlone) {
    const auto files = fake.files.stored;
    const auto with_save = [](const std::string& save) { return R"({"name":"Bob","save":")" + save + R"("})"; };

    // In turn: no save at all, a good save with one stray character, encoded text that is no save,
    // and a save with a section but no content.
    for (const std::string& answer : {std::string("null"), with_save(sys_up_save() + "?"),
                                      with_save(url_64encode("<html>")), with_save(url_64encode("[game_db]"))}) {
        // The same words replace the previous answer, so each round meets only its own.
        tamper("cmd=download", answer);
        net_set_self("CODE");
        await_answers();
        EXPECT_THAT(boxes(), Contains("继承码有误，请联系客服"));
        close_boxes();
    }
    EXPECT_EQ(fake.files.stored, files);
    EXPECT_FALSE(fake.host.exited);
}

TEST_F(Account, GiftsAreGrantedOnce) {
    enter_theatre();
    s_set_db_gun(7, 5);
    s_set_db_outfits(34, not_owned);
    const double before = stars();
    send_gift({server::Gift::Kind::stars, 300});
    // The amount comes before the id: 50 levels for gun 7. From level 5 that stops at 50, and one
    // level for the outfit not yet owned makes it level 0.
    send_gift({server::Gift::Kind::gun, 50, 7});
    send_gift({server::Gift::Kind::outfit, 1, 34});

    net_get_item_hide();
    // Asked while the first request is still unanswered. Three gift boxes and one saying there is
    // nothing to collect prove that no gift was handed out twice.
    net_get_item();
    await_answers();
    EXPECT_THAT(boxes(), testing::AllOf(Contains("送给你").Times(3), Contains("没有可以领取的奖励。")));
    EXPECT_EQ(stars(), before + 300);
    EXPECT_EQ(s_get_db_gun(7), 50);
    EXPECT_EQ(s_get_db_outfits(34), 0);
}

TEST_F(Account, MailThatMissesTheTheatreWaitsForItsNextOpening) {
    const double before = stars();
    send_gift({server::Gift::Kind::stars, 300});
    net_get_item_hide();
    await_answers();
    go_to_ui_room();
    await_answers();
    // The mail has been fetched but not granted, as the theatre isn't open. Entering it grants the
    // stars without sending the gift again.
    EXPECT_EQ(stars(), before);

    enter_theatre();
    EXPECT_EQ(stars(), before + 300);
}

TEST_F(Account, ANonsenseGiftGrantsNothing) {
    enter_theatre();
    // Copied after entering, so that whatever the visit itself stores isn't mistaken for a gift.
    const auto files = fake.files.stored;
    // Amounts that are negative, too large for a double (1e999) or finite but absurd (1e200), ids
    // just outside 1 to 48 and 1 to 35, a missing part, an unknown kind and something that is no
    // list.
    for (const std::string item : {"[1,-5]", "[1,1e999]", "[1,1e200]", "[2,0,1]", "[2,49,1]", "[3,36,1]", "[2,1,-1]",
                                   "[2,1]", "[4,1,1]", "{}"}) {
        tamper("item/", R"([{"details":"?","item":")" + item + R"("}])");
        net_get_item();
        await_answers();
        EXPECT_EQ(fake.files.stored, files) << item;
    }
}

}  // namespace
}  // namespace td
