/*
 * Drives message boxes and notice boards through simulated touches in a running game. The fixture
 * launches to the title and creates one owner. Tests open boxes on its behalf, touch them, and
 * read the answers the owner picked up in its own step. Answers therefore arrive only while the
 * clock runs, and a test that reuses the owner has to empty its list first.
 */
#include "frame/dialog.h"

#include <gmock/gmock.h>

#include "frame/notice.h"
#include "harness/lettering.h"
#include "harness/sitting.h"
#include "hub/screens/gun_card.h"

namespace td {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Polls for a reply in each step and appends it, so an answer delivered twice shows up as two
// entries instead of overwriting the first.
struct Asker final : Instance, DialogOwner {
    std::vector<Answer> answers;

    void step() override {
        if (const auto reply = take_answer()) answers.push_back(reply->answer);
    }
};

struct Dialog : testing::Test, Sitting {
    Dialog() {
        launch_to_title();
        asker = &create<Asker>();
    }

    ui_info& ask(InfoType type) { return s_call_info(type, "问题").answers_to(*asker, back_leave_show); }

    Asker* asker;
};

/// A text as the last tick drew it, found by its words whatever the line breaks.
Lettering lettering_of(std::string_view words) {
    // Layout may have put line breaks into the drawn text, so both sides are compared with their
    // breaks removed. The result still carries the drawn text, breaks included, for tests that
    // count lines.
    const auto unbroken = [](std::string_view text) { return replace_all(std::string(text), "\n", ""); };
    for (Lettering& drawn : lettering_in(world().draw_list())) {
        if (unbroken(drawn.text) == unbroken(words)) return drawn;
    }
    // Records a failure without stopping the test. The caller goes on with an empty Lettering.
    ADD_FAILURE() << "nothing shows " << words;
    return {};
}

Vec2 corner(const Box& box) { return {box.left, box.top}; }

std::string repeated(std::string_view words, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += words;
    return all;
}

TEST_F(Dialog, EachButtonGivesItsOwnerItsAnswerOnce) {
    const struct {
        InfoType type;
        Vec2 button;
        int answer;
    } cases[] = {
        {info_message, box_ok, 1},     {info_confirm, box_yes, 1},      {info_confirm, box_no, 2},
        {info_new_item, box_ok, 1},    {info_level_up, box_ok, 1},      {info_ad_offer, box_ok, 1},
        {info_ad_offer, box_close, 2}, {info_two_choice, box_yes, 1},   {info_two_choice, box_no, 2},
        {InfoType{7}, box_ok, 1},      {info_two_choice, box_close, 3},
    };
    for (const auto& [type, button, answer] : cases) {
        // The owner is shared by all the cases, so ElementsAre can demand exactly one answer only
        // if the previous case's answer is gone.
        asker->answers.clear();
        ask(type);
        answer_box(button);
        EXPECT_THAT(asker->answers, ElementsAre(answer)) << "box of type " << type;
    }
}

TEST_F(Dialog, ASingleChoiceStandsInTheMiddle) {
    // An empty second label leaves one choice. A touch where the second button would stand gives
    // no answer and leaves the box open for the touch in the middle.
    ask(info_two_choice).btntext = {"星星解锁", ""};
    answer_box(box_no);
    EXPECT_THAT(asker->answers, IsEmpty());
    answer_box(box_ok);
    EXPECT_THAT(asker->answers, ElementsAre(answer_first));
}

TEST_F(Dialog, OnlyAWholeClickOnAShownBoxAnswersIt) {
    const ui_info& box = ask(info_confirm);
    // This press begins in the tick the box was asked for and ends 30 ticks later, so only its
    // release meets an opened box.
    press(box_yes);
    tick(30);
    release();

    // Pressed on one button and released on the other, which must count for neither.
    press(box_yes);
    drag(box_no);
    release();

    tap(box_yes + Vec2{0, 80});
    press_back();
    EXPECT_FALSE(box.closing());
}

TEST_F(Dialog, OneTapAnswersOnlyTheNewestBoxEvenAcrossAWait) {
    s_call_info(info_wait, "");
    // A handle, unlike a reference, can be asked afterwards whether the older box is still there.
    const Handle<ui_info> older = ask(info_message);
    net_close_info();
    ask(info_message);

    answer_box(box_ok);
    EXPECT_TRUE(older);
    EXPECT_EQ(asker->answers.size(), 1);
    answer_box(box_ok);
    EXPECT_EQ(asker->answers.size(), 2);
}

TEST_F(Dialog, WaitingBoxesBlockAllOthersUntilThirtySecondsAfterTheLast) {
    ask(info_message);
    s_call_info(info_wait, "");
    // At 60 ticks a second the limit is 1800 ticks. By the count below, the first wait is 600 +
    // 1700 = 2300 ticks old, yet all four boxes remain: the second wait has prolonged the first.
    // Once it runs out, both waits leave together and the two messages can be answered.
    tick(600);
    s_call_info(info_wait, "");
    ask(info_message);
    tick(1700);
    answer_box(box_ok);
    EXPECT_EQ(count<ui_info>(), 4);

    tick(60);
    EXPECT_EQ(count<ui_info>(), 2);
    answer_box(box_ok);
    EXPECT_EQ(asker->answers.size(), 1);
}

TEST_F(Dialog, AnOwnerThatIsGoneGetsNothing) {
    ask(info_message);
    asker->destroy();
    tick();
    // A new owner of the same type must not inherit the reply. The box still closes when its
    // button is touched.
    const Asker& successor = create<Asker>();
    answer_box(box_ok);
    EXPECT_FALSE(exists<ui_info>());
    EXPECT_THAT(successor.answers, IsEmpty());
}

TEST_F(Dialog, DetailsOpenOneCardInFrontOfTheBox) {
    ui_info& box = ask(info_new_item);
    box.sp_anngle = ui_info::gun_angle;
    box.sp_id = 5;
    tick(30);
    tap({560, 640});
    // The second tap lands on the same spot, now with the card open, and must not open another. A
    // smaller depth means nearer to the viewer.
    tap({560, 640});

    ASSERT_EQ(count<ui_guninfo>(), 1);
    EXPECT_EQ(find<ui_guninfo>()->gunid, 5);
    EXPECT_LT(find<ui_guninfo>()->depth, box.depth);
    EXPECT_FALSE(box.closing());
}

TEST_F(Dialog, ABoardIsBlockedOnlyByNewerBoxes) {
    constexpr Vec2 close_button{360, 1070};
    ask(info_message);
    s_call_notice(notice_news, "新的一天");
    // The board now lies between two boxes. While the newer one is open, neither the close button
    // nor the back key reaches the board. Once that box is answered the board can close, although
    // the older box is still open.
    ask(info_message);
    tick(40);
    EXPECT_TRUE(shows("新的一天"));
    tap(close_button);
    press_back();
    answer_box(box_ok);
    EXPECT_TRUE(exists<ui_notice>());

    tap(close_button);
    tick(20);
    EXPECT_FALSE(exists<ui_notice>());
}

TEST_F(Dialog, NewsOverOpenBoxesSitsLowerWhileItsBoardStaysPut) {
    s_call_notice(notice_news, "新的一天");
    tick(40);
    EXPECT_EQ(find<ui_notice>()->y, 637);
    EXPECT_EQ(corner(lettering_of("新的一天").box), Vec2(60, 287));

    ask(info_message);
    ask(info_message);
    // With two boxes open, the notice and its text both move down by 6: 637 to 643, and 287 to
    // 293.
    const ui_notice& lower = s_call_notice(notice_news, "又一天");
    tick(40);
    EXPECT_EQ(lower.y, 643);
    EXPECT_EQ(corner(lettering_of("又一天").box), Vec2(60, 293));

    for (int boxes = 0; boxes < 100; ++boxes) ask(info_message);
    EXPECT_EQ(s_call_notice(notice_text, "奖励").y, 800);
}

TEST_F(Dialog, ABoardLaysOutTheWordsThatItsOpenerGaveItAfterOpening) {
    const std::string news = "本次更新:" + repeated("修复了一些问题,", 8);
    const std::string rewards = "第一名:\n" + repeated("一百星星,", 8);
    // The words are assigned after the call has returned, so a layout done during opening would
    // see only the empty text.
    s_call_notice(notice_news, "").text = news;
    s_call_notice(notice_text, "").text = rewards;
    tick(40);

    const Lettering shown_news = lettering_of(news);
    EXPECT_GT(line_count(shown_news.text), 1);
    EXPECT_LE(shown_news.box.right, 60 + 620) << "wider than its page";

    const Lettering shown_rewards = lettering_of(rewards);
    EXPECT_THAT(shown_rewards.text, StartsWith("第一名:\n"));
    // One break belongs to the text itself, so more than two lines proves that the long second
    // line was wrapped as well.
    EXPECT_GT(line_count(shown_rewards.text), 2);
    EXPECT_LE(shown_rewards.box.right - shown_rewards.box.left, 600 * 0.75);
}

TEST_F(Dialog, TheBackKeyClosesABoardInSilence) {
    s_call_notice(notice_text, "奖励");
    tick(40);
    // Cleared after the board has opened, so that only sounds made by closing it are counted.
    fake.mixer.played.clear();
    press_back();
    tick(20);
    EXPECT_FALSE(exists<ui_notice>());
    EXPECT_THAT(fake.mixer.played, IsEmpty());
}

TEST_F(Dialog, ABoxStaysUnderTheFingerWhileTheViewIsZoomed) {
    // The view covers 360 by 640 from (100, 200), while the touch uses the same button position as
    // in the unzoomed tests.
    view() = {.left = 100, .top = 200, .width = 360, .height = 640, .follows = {}, .heading = {}};
    ask(info_confirm);
    answer_box(box_no);
    EXPECT_THAT(asker->answers, ElementsAre(answer_cancel));
}

}  // namespace
}  // namespace td
