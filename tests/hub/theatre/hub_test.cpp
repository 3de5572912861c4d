/*
 * Tests the hub, a tall room of which the screen shows one part at a time, from three stops: the
 * stage with its top at 0, the board at 1280 and the heroes at 1600. A test enters with a given
 * number of stars, starts at the board, and moves on by flicks, arrows or go_to(). Places are
 * given in the room, and on_screen() turns them into touch positions for the present view, so it
 * has to be called after the view has moved. Results are read from boxes, drawn text, stored
 * values, existing objects, and the requests and advertisements that the harness records.
 */
#include "assets/pictures.h"
#include "build_settings.h"
#include "frame/app.h"
#include "frame/notice.h"
#include "frame/rooms.h"
#include "harness/drawn.h"
#include "harness/lettering.h"
#include "hub/screens/dictionary.h"
#include "hub/screens/manual.h"
#include "hub/screens/settings_screen.h"
#include "hub/theatre/mascot/mascot.h"
#include "hub/theatre/theatre_fixture.h"
#include "online/ads.h"
#include "online/net.h"
#include "run/controller.h"

namespace td {
namespace {

// This is a place in the room, so it goes through on_screen() before it is touched.
constexpr Vec2 poster{450, 1580};

TEST_F(Theatre, FlicksAndArrowsChangeTheStopButSlowDragsAndPokesDoNot) {
    enter(0);
    EXPECT_EQ(view().top, 1280);
    // A flick of 6 is just too weak to leave the stop and 7 is enough. The second flick of 7 finds
    // no stop beyond the heroes and stays at 1600.
    flick(6);
    EXPECT_EQ(view().top, 1280);
    flick(7);
    flick(7);
    EXPECT_EQ(view().top, 1600);
    // Returns to the board, where the arrow at 1330 appears 50 below the top of the screen. From
    // the heroes' stop it would be 270 above it.
    flick(-7);

    tap(on_screen({360, 1330}));
    tick(90);
    EXPECT_EQ(view().top, 0);
    press({360, 700});
    drag({360, 300});
    release();
    EXPECT_EQ(hub().stops.vt, vt_stage);
    tap({70, 1240});
    EXPECT_EQ(hub().stops.vt, vt_board);
}

TEST_F(Theatre, AFlickThatBeginsAndEndsOnTheUpArrowOrThePosterStillActsOnIt) {
    enter(0);
    const auto flick_on = [&](Vec2 in_room) {
        press(on_screen(in_room));
        // A move of 10 is enough for a flick but ends on the same button. The flick would lead
        // down and the arrow leads up, so the stop reached tells which of them acted.
        drag(on_screen(in_room) - Vec2{0, 10});
        release();
        tick(90);
    };
    flick_on({360, 1360});
    EXPECT_EQ(hub().stops.vt, vt_stage) << "the flick alone leads to the heroes";

    go_to(vt_board);
    flick_on(poster);
    EXPECT_THAT(box_text(), HasSubstr("领取200星星"));
}

TEST_F(Theatre, LeavingAsksFirstOnlyOnceAShowIsOnTheStage) {
    enter(200);
    game().g_mode = mode_speed;
    start_show(HubButton::training);
    press_back();
    EXPECT_THAT(box_text(), HasSubstr("如果退出无法获得奖励"));
    answer_box(box_no);
    ASSERT_TRUE(hub().shows.fighting());

    press_back();
    answer_box(box_yes);
    tick(20);
    EXPECT_TRUE(exists<system>());
    // Leaving also resets the mode that was set above for the show.
    EXPECT_EQ(game().g_mode, mode_normal);

    go_to_game_room();
    tick(90);
    go_to(vt_stage);
    click(HubButton::training);
    // The back key comes before the show has begun, so no question is asked and the hub is left at
    // once.
    press_back();
    tick(20);
    EXPECT_FALSE(exists<sys_level>()) << "the scene was still changing";
}

TEST_F(Theatre, TheManualAndThenTheUpdateNotesComeUpOnceByThemselves) {
    skip_tutorial();
    launch_to_title();
    online().nettime = fake.clock.now;
    go_to_game_room();
    tick(40);
    EXPECT_TRUE(exists<obj_ui_guide>());
    EXPECT_FALSE(exists<ui_notice>());
    // The update notes wait for the manual and follow one tick after it has gone.
    destroy_all<obj_ui_guide>();
    tick();
    EXPECT_TRUE(exists<ui_notice>());

    // A second arrival is given 120 ticks and must bring up neither of them.
    go_to_game_room();
    tick(120);
    EXPECT_FALSE(exists<par_ui>());
}

TEST_F(Theatre, ButtonsUnderThePanelAndOnItTakePressesOnlyWhileTheyCanBeSeen) {
    enter(1000);
    tap(on_screen(centre_of(HubButton::item_card) - Vec2{0, 40}));
    EXPECT_FALSE(exists<par_info>());
    // The panel is still closed, so its button cannot be seen. The press on it has to count as the
    // start of an ordinary flick, which leads to the heroes.
    press(on_screen(centre_of(HubButton::raise_0)));
    drag({70, 400});
    release();
    EXPECT_EQ(hub().stops.vt, vt_heroes) << "a hidden button swallowed the flick";

    tick(60);
    // Opens the panel. The book and the poster beneath it then take no press, until a second click
    // on the same button puts the panel away.
    click(HubButton::abilities);
    tick(90);
    click(HubButton::gun_book);
    tap(on_screen(poster));
    EXPECT_FALSE(exists<par_ui>());
    click(HubButton::abilities);
    click(HubButton::gun_book);
    EXPECT_TRUE(exists<sys_dic>());
}

TEST_F(Theatre, TheMenuRowKeepsItsLastSpotDeadAndTheNewsBesideIt) {
    enter(0);
    go_to(vt_board);
    tap(on_screen({610, 1835}));
    tick();
    // Both kinds of screen are looked for, here and below, so the test does not depend on which of
    // them a button opens.
    EXPECT_FALSE(exists<par_ui>() || exists<par_info>());
    click(HubButton::news);
    tick();
    EXPECT_TRUE(exists<par_ui>() || exists<par_info>());
}

TEST_F(Theatre, ABookThatHasSlidUnderTheStarCounterTakesNoPress) {
    enter(0);
    // At this stop the room is drawn 320 higher than at the board, which is what brings the book
    // under the counter.
    go_to(vt_heroes);
    click(HubButton::outfit_book);
    EXPECT_FALSE(exists<sys_dic>());
    go_to(vt_board);
    click(HubButton::outfit_book);
    EXPECT_TRUE(exists<sys_dic>());
}

TEST_F(Theatre, TheDictionaryHoldsTheViewAtTheTopAndClosesOverTheNoticeBoard) {
    enter(0);
    click(HubButton::boss_book);
    tick();
    // The view is at the top after a single tick: it jumps there, and it jumps back just as
    // quickly on closing.
    EXPECT_EQ(view().top, 0);
    tick(60);
    EXPECT_EQ(view().top, 0);

    press_back();
    // The view has to be back while the dictionary still exists, so this is checked before waiting
    // for it to go.
    tick();
    EXPECT_EQ(view().top, stop_top(vt_board)) << "at once, while the dictionary fades";
    EXPECT_TRUE(tick_until_no<sys_dic>());
    tick(30);
    EXPECT_EQ(view().top, stop_top(vt_board));
}

TEST_F(Theatre, AHeroIsUnlockedForItsPriceAndChosenWithASecondTap) {
    enter(800);
    click(HubButton::previous_hero);
    EXPECT_EQ(hub().hero_floor.hero.hero_id, hero_puppeteer);
    click(HubButton::choose_hero);
    answer_box(box_ok);
    EXPECT_EQ(box_text(), "星星不足");
    answer_box(box_ok);

    // Two steps forward pass the hero shown at the start and reach the one on its other side.
    click(HubButton::next_hero);
    click(HubButton::next_hero);
    click(HubButton::choose_hero);
    answer_box(box_ok);
    // The unlock costs all 800 stars. It does not choose the hero as well: the old one stays in
    // force until the next click.
    EXPECT_EQ(stars(), 0);
    EXPECT_EQ(SC_INI_R("hero_islock1", 1), 0);
    EXPECT_EQ(game().g_hero, hero_cube);

    click(HubButton::choose_hero);
    EXPECT_EQ(game().g_hero, hero_shades);
    EXPECT_EQ(SC_INI_R("g_hero", 0), hero_shades);
}

TEST_F(Theatre, ALockedHeroPulsesFromNothingAndTheButtonsBesideItBlinkDownToAThird) {
    enter(0);
    click(HubButton::next_hero);
    ASSERT_TRUE(hub().hero_floor.hero.hero_islock);
    // Both start at full strength, so a lock or label that never fades fails the checks below. The
    // loop then keeps the faintest value met in 300 frames.
    double faintest_lock = 1;
    double faintest_label = 1;
    for (int frame = 0; frame < 300; ++frame) {
        tick();
        for (const DrawList::Sprite& lock : drawn(Pic::padlock))
            faintest_lock = std::min(faintest_lock, lock.paint.alpha / 255.0);
        faintest_label = std::min(faintest_label, text_opacity("查看能力"));
    }
    EXPECT_LT(faintest_lock, 0.1);
    EXPECT_NEAR(faintest_label, 0.3, 0.05);
}

TEST_F(Theatre, AHeroThatWasOnlyLentForAnArcadeRunCanStillBeUnlocked) {
    enter(0);
    // The hero is put in force in memory alone, with no unlock stored for it, and the room is then
    // entered again.
    game().g_hero = hero_shades;
    go_to_game_room();
    tick(90);
    EXPECT_FALSE(shows("出战"));
    click(HubButton::next_hero);
    // The loan has left no trace: the next hero still asks to be unlocked.
    EXPECT_TRUE(shows("解锁"));
}

TEST_F(Theatre, TheLastAbilityLevelEarnsTheSignatureItemWhichStartsSwitchedOff) {
    // Three abilities stand at 20, so raising the fourth from 19 completes the set.
    for (const char* key : {"a_atk", "a_num", "a_coin"}) store(key, 20);
    store("a_hp", 19);
    enter(500);
    click(HubButton::abilities);
    click(HubButton::item_switch);
    // Before the item is earned the switch does nothing, and the key is still missing. Afterwards
    // 0 means off and 1 means on.
    EXPECT_EQ(SC_INI_R("canbe_use0", -1), -1);

    click(HubButton::raise_3);
    EXPECT_EQ(SC_INI_R("canbe_use0", -1), 0);
    click(HubButton::item_switch);
    EXPECT_EQ(SC_INI_R("canbe_use0", -1), 1);

    click(HubButton::raise_3);
    EXPECT_EQ(box_text(), "你的能力已经升满啦！");
    answer_box(box_ok);
    click(HubButton::next_hero);
    click(HubButton::raise_0);
    EXPECT_THAT(box_text(), HasSubstr("该英雄未解锁"));
    // Only the one successful raise was paid for, at 500 - 390 = 110 stars. The attempts on a full
    // ability and on a locked hero cost nothing.
    EXPECT_EQ(stars(), 390);
}

TEST_F(Theatre, OneQuestionADayIsSentButCodesAndCancelsDoNotCount) {
    enter(0);
    go_to(vt_heroes);
    const auto ask = [&](HubButton button, std::string_view text) {
        // Cleared for each question, so that the result counts only the requests that this one
        // causes.
        fake.http.sent.clear();
        click(button);
        fake.prompts.type(std::string(text));
        close_boxes();
        return std::ssize(fake.http.sent);
    };
    online().d_net_id = "7";

    // The order matters, because an accepted question uses up the day. An empty answer and a code
    // are tried first and must leave it open, so "why" is still sent and "why not" is not.
    EXPECT_EQ(ask(HubButton::question, ""), 0);
    EXPECT_EQ(ask(HubButton::question, built_in_code), 0);
    EXPECT_EQ(stars(), 300000);
    // As a tip the same code is ordinary text: it is sent and adds no stars.
    EXPECT_EQ(ask(HubButton::tip, built_in_code), 1);
    EXPECT_EQ(stars(), 300000);
    EXPECT_EQ(ask(HubButton::question, "why"), 1);
    EXPECT_THAT(fake.http.sent[0].url + fake.http.sent[0].body, HasSubstr("kav_QAwhy"));
    EXPECT_EQ(ask(HubButton::question, "why not"), 0);
}

TEST_F(Theatre, ItLeavesOtherPromptsAloneAndTakesNoTapsDuringItsOwn) {
    enter(0);
    // An answer that the hub did not ask for is waiting, and the hub must neither take it nor show
    // a box for it.
    fake.prompts.pending.push_back({0, true, "meant for another"});
    tick();
    EXPECT_EQ(box_text(), "no box");

    go_to(vt_heroes);
    click(HubButton::tip);
    // The tip's prompt is still open, so this click must have no effect.
    click(HubButton::sign_in);
    EXPECT_EQ(box_text(), "no box");
}

TEST_F(Theatre, TheMailCanBeClaimedOnceInTenSeconds) {
    enter(0);
    online().d_net_id = "7";
    // The waits add up: 300 ticks after the first claim is too early, and 600 ticks, ten seconds,
    // is enough. The refused click in between does not start the wait again.
    for (const auto& [wait, requests] : {std::pair{0, 1}, {300, 0}, {300, 1}}) {
        tick(wait);
        fake.http.sent.clear();
        click(HubButton::mailbox);
        EXPECT_EQ(std::ssize(fake.http.sent), requests);
        close_boxes();
    }
}

TEST_F(Theatre, FreeStarsPauseForThirtySecondsAndStopAfterFiveADay) {
    enter(0);
    tap(on_screen(poster));
    answer_box(box_ok);
    EXPECT_THAT(fake.ads.shown, testing::Contains(std::pair<std::string, int>{"免费星星", ad_free_stars}));
    close_boxes();
    EXPECT_TRUE(shows("30秒后可以领取"));
    // The remaining 0.4 seconds are shown as 0, but the offer opens by the exact time and not by
    // the number shown.
    fake.clock.now += 29.6;
    tick();
    EXPECT_TRUE(shows("0秒后可以领取")) << "the seconds are rounded";
    tap(on_screen(poster));
    EXPECT_EQ(box_text(), "no box") << "but the pause is not over";

    fake.clock.now += 0.4;
    // The day's count is set to its limit directly, in place of watching the advertisements.
    // Together with the 0.4 seconds above, the limit is now the only thing that can refuse the
    // tap.
    SC_INI_W("free_ad_gift_num", ad_offers_per_day);
    tap(on_screen(poster));
    EXPECT_EQ(box_text(), "今日次数已满");
    answer_box(box_ok);

    // The gift is still on offer, so the limit on free stars does not stop it.
    go_to(vt_stage);
    click(HubButton::gift);
    EXPECT_THAT(box_text(), HasSubstr("免费抽取1次物品"));
}

TEST_F(Theatre, OffersNeverWatchedAreDatedLongAgoAndAWatchedOneKeepsItsDate) {
    constexpr double long_ago = 1'553'507'010;  // 25 March 2019, 9:43:30.
    const double watched = fake.clock.now - 10;
    store("ad_time2", watched);
    enter(0);
    // A missing date is filled in on entering, and one so far back leaves no pause to wait for.
    EXPECT_EQ(SC_INI_R("ad_time1", -1), long_ago);
    EXPECT_EQ(SC_INI_R("ad_time2", -1), watched);
}

TEST_F(Theatre, OfflineTheBannerLeavesTheCounterAndWhatCanBeTappedNearTheTopClearAtEveryStop) {
    struct Circle {
        const char* what;
        Vec2 centre;  ///< In the room.
        double radius;
    };
    // These lie in the room and move with the view, while the star counter below stays fixed on
    // the screen. That is why only the counter is compared without a shift.
    constexpr auto tapped = std::to_array<Circle>({
        {"the arrow up to the stage", {360, 1360}, 80},
        {"the exit", {640, 1330}, 50},
        {"the weapon book", {100, 1415}, 68},
        {"the free show", {640, 55}, 68},
    });
    constexpr Box poster_window{230, 1400, 663, 1760};
    const Box counter{0, 0, info(Pic::theatre_counter_tab).width, info(Pic::theatre_counter_tab).height};

    enter(0);
    ASSERT_FALSE(online().netisok);
    for (const ViewStop stop : {vt_stage, vt_board, vt_heroes}) {
        go_to(stop);
        // The banner blinks, and at its faintest it draws nothing: wait for it to show.
        const auto banner_in = [](const std::vector<Lettering>& texts) {
            // The result points into the vector passed in, so it has to be looked up again
            // whenever the texts are read anew, as is done after the loop.
            return std::ranges::find(texts, "离线游玩中\n部分功能受限", &Lettering::text);
        };
        std::vector<Lettering> texts = lettering_in(world().draw_list());
        for (int wait = 0; wait < 70 && banner_in(texts) == texts.end(); ++wait) {
            tick();
            texts = lettering_in(world().draw_list());
        }
        const auto banner = banner_in(texts);
        ASSERT_NE(banner, texts.end());
        const Box box = banner->on_screen;
        const auto clear_of = [&](const Box& other) {
            return box.right <= other.left || other.right <= box.left || box.bottom <= other.top ||
                   other.bottom <= box.top;
        };
        EXPECT_TRUE(clear_of(counter)) << "the star counter, at stop " << stop;
        EXPECT_TRUE(clear_of(poster_window + Vec2{0, -view().top})) << "the poster, at stop " << stop;
        for (const Circle& circle : tapped) {
            const Vec2 centre = on_screen(circle.centre);
            // This is the point of the banner closest to the circle's centre. If the centre is at
            // 360 and the banner ends at 300, the nearest x is 300; a centre inside the banner
            // gives a distance of 0 and fails.
            const Vec2 nearest{std::clamp(centre.x, box.left, box.right), std::clamp(centre.y, box.top, box.bottom)};
            EXPECT_GE(distance(nearest, centre), circle.radius) << circle.what << ", at stop " << stop;
        }
    }
}

TEST_F(Theatre, ShakingTheMascotPaysFiftyTimesADayAndThenShowsOneAdvertisement) {
    store("sss", 48);
    enter(0);
    // Entering may already have shown an advertisement, and only those caused by shaking are to be
    // counted.
    fake.ads.shown.clear();
    int shakes = 0;
    const auto shake_until = [&](int total) {
        // The number of shakes carries over between calls, so the direction keeps alternating, and
        // going from 30 to 31 adds exactly one shake.
        for (; shakes < total; ++shakes) drag({100, shakes % 2 == 0 ? 600.0 : 1270.0}), tick(3);
    };

    press(on_screen(find<obj_talvio>()->position()));
    shake_until(30);
    EXPECT_EQ(stars(), 0);
    shake_until(31);
    EXPECT_TRUE(within(stars(), 1, 20));
    // The day started at 48 of 50, so two more payments of 1 to 20 stars are left, whatever the
    // number of shakes. After them comes one advertisement, which lifts the count to 100.
    shake_until(120);
    release();
    EXPECT_TRUE(within(stars(), 2, 40));
    EXPECT_EQ(fake.ads.shown.size(), 1);
    EXPECT_EQ(SC_INI_R("sss", 0), 100);
    EXPECT_EQ(view().top, 1280) << "the room was dragged along";
}

TEST_F(Theatre, WithAdvertisementsClosedShakingPastTheDaysPaymentsStillSpendsTheDaysAdvertisement) {
    // With 50 the day's payments are already used up, so this shaking can lead only to the
    // advertisement.
    store("sss", 50);
    enter(0);
    app().noad = ads_closed;
    fake.ads.shown.clear();
    press(on_screen(find<obj_talvio>()->position()));
    for (int shake = 0; shake < 50; ++shake) drag({100, shake % 2 == 0 ? 600.0 : 1270.0}), tick(3);
    release();
    EXPECT_EQ(stars(), 0);
    EXPECT_EQ(fake.ads.shown.size(), 1);
    EXPECT_EQ(SC_INI_R("sss", 0), 100);
}

TEST_F(Theatre, ShakingPastTheDaysPaymentsShowsNoAdvertisementOnceTheDaysCountReaches90) {
    // At 89 the advertisement still comes and lifts the count to 100. From 90 on none comes and
    // the count stays as it was, which is how the jump to 100 keeps it to one a day.
    for (const auto& [count, advertisements] : {std::pair{89, 1}, {90, 0}, {99, 0}}) {
        store("sss", count);
        enter(0);
        fake.ads.shown.clear();
        press(on_screen(find<obj_talvio>()->position()));
        for (int shake = 0; shake < 50; ++shake) drag({100, shake % 2 == 0 ? 600.0 : 1270.0}), tick(3);
        release();
        EXPECT_EQ(stars(), 0) << count;
        EXPECT_EQ(fake.ads.shown.size(), advertisements) << count;
        EXPECT_EQ(SC_INI_R("sss", 0), advertisements == 1 ? 100 : count);
    }
}

TEST_F(Theatre, AScreenOrABoxOverTheTheatreKeepsItsPressesFromTheMascotBeneath) {
    enter(0);
    const Vec2 spot = find<obj_talvio>()->position();
    for (const bool screen : {true, false}) {
        // The casts to void let two calls with different results share one conditional expression.
        screen ? void(create<ui_setting>()) : void(s_call_info(info_message, "你好"));
        tick(40);
        press(on_screen(spot));
        for (int shake = 0; shake < 40; ++shake) drag({100, shake % 2 == 0 ? 600.0 : 1270.0}), tick(3);
        release();
        EXPECT_EQ(find<obj_talvio>()->position(), spot) << screen;
        EXPECT_EQ(stars(), 0) << screen;
        // A screen and a box are separate kinds of object, so both are cleared before the next
        // round.
        destroy_all<par_ui>();
        destroy_all<ui_info>();
        tick();
    }
}

TEST_F(Theatre, TheMascotKeepsTheServedLinesThatItFoundOnArriving) {
    enter(0);
    go_to(vt_heroes);  // Where it says a served line whenever it has one.
    // The line arrives after the mascot was created, so this one never says it, even in 900 ticks.
    // A new mascot picks it up.
    online().net_talvio[0] = "今晚八点开演";
    online().net_talvio_max = 1;
    EXPECT_FALSE(tick_until([&] { return shows("今晚八点开演"); }, 900));

    find<obj_talvio>()->destroy();
    create<obj_talvio>({360, 2670});
    EXPECT_TRUE(tick_until([&] { return shows("今晚八点开演"); }, 300));
}

TEST_F(Theatre, AmongTheHeroesTheMascotStandsInTheMiddleAndCannotBePickedUp) {
    enter(0);
    go_to(vt_heroes);
    tick(120);
    const obj_talvio& mascot = *find<obj_talvio>();
    const Vec2 spot = mascot.position();
    EXPECT_NEAR(spot.x, 360, 1);

    press(on_screen(spot));
    // The finger travels 120 to the right, one tick for each step, which would carry along a
    // mascot that had been picked up.
    for (int step = 1; step <= 30; ++step) drag(on_screen(spot) + Vec2{4.0 * step, 0}), tick();
    EXPECT_EQ(mascot.position(), spot);
    release();
}

TEST_F(Theatre, TheMascotsBubbleStaysOnTheScreenAtEveryStop) {
    enter(0);
    for (const ViewStop stop : {vt_stage, vt_board, vt_heroes}) {
        go_to(stop);
        tick(120);
        for (const double width : {200.0, 300.0}) {
            talvio_talk(width, "听说每日挑战的顶层住着一个大家伙，打倒它就有好多好多星星！");
            tick(80);
            // The mascot is drawn alone, so that other text in the room is not measured, but with
            // the view's own transform, so that its words land where the player sees them.
            DrawList list;
            Canvas canvas(list, view().to_screen());
            find<obj_talvio>()->draw(canvas);
            const std::vector<Lettering> texts = lettering_in(list);
            ASSERT_FALSE(texts.empty()) << stop;
            for (const Lettering& text : texts) {
                EXPECT_GE(text.on_screen.left, 0) << stop << ", " << width;
                EXPECT_LE(text.on_screen.right, screen_width) << stop << ", " << width;
            }
        }
    }
}

TEST_F(Theatre, AnAnnouncementCutsInOnTheMascotWhichThenChatsOn) {
    enter(0);
    const SpeechBubble& bubble = find<obj_talvio>()->bubble;
    // Waits until the mascot chats by itself, so that the announcement really interrupts
    // something.
    ASSERT_TRUE(tick_until([&] { return bubble.talk; }));
    talvio_talk(200, "甲乙丙丁");
    // The words come out letter by letter: after 6 ticks three of the four can be read.
    tick(6);
    EXPECT_TRUE(shows("甲乙丙"));
    EXPECT_FALSE(shows("甲乙丙丁"));
    tick(190);
    EXPECT_FALSE(bubble.talk);
    // With the announcement over and the bubble closed, the mascot must begin to chat again
    // unasked.
    tick(180);
    EXPECT_TRUE(bubble.talk);
}

}  // namespace
}  // namespace td
