/*
 * Tests the settings screen by tapping fixed places on it and comparing the words shown, the
 * values stored and the effect on the app or its window. An option button stores its value at
 * once, while a slider changes the volume at once but is stored when the screen closes. Names and
 * signatures pass through a text prompt, which the tests answer through the harness. Where a test
 * needs a stored value it is written before the screen opens, or changed between two steps.
 */
#include "hub/screens/settings_screen.h"

#include <gmock/gmock.h>

#include "build_settings.h"
#include "frame/app.h"
#include "frame/slots.h"
#include "harness/local_server.h"
#include "harness/sitting.h"
#include "online/net.h"

namespace td {
namespace {

class SettingsScreen : public testing::Test, public Sitting {
protected:
    // These are positions on the screen, as are the bare coordinates in the tests below, so all of
    // them have to follow a change of layout.
    static constexpr Vec2 rename{240, 350};
    static constexpr Vec2 signature{480, 350};
    static constexpr Vec2 update{576, 750};

    void open() {
        launch_to_title();
        create<ui_setting>();
        tick(30);
    }

    // Waits until the screen is really gone, so that a test can open another, and gives it the
    // chance to store the sliders.
    void close() {
        press_back();
        EXPECT_TRUE(tick_until_no<ui_setting>());
    }

    // Leaves the text prompt open, so type() has to follow unless the rename was refused.
    void ask_to_rename() {
        tap(rename);
        answer_box(box_yes);
    }

    void type(std::string text) {
        fake.prompts.type(std::move(text));
        tick(60);
        close_boxes();
    }
};

// A whole year serves as the mark for "never": 1'420'070'400 is the first second of 2015 in UTC,
// and one second less is shown as a real upload. The dates on screen are in UTC too.
TEST_F(SettingsScreen, OnlyATimeIn2015SaysTheSaveWasNeverUploaded) {
    for (const auto& [savetime, line] : {std::pair{1'441'195'200.0, "存档未上传"},
                                         {1'420'070'400.0, "存档未上传"},
                                         {1'420'070'399.0, "存档已上传 2014-12-31 23:59:59"},
                                         {1'772'366'400.0, "存档已上传 2026-03-01 12:00:00"}}) {
        store("savetime", savetime);
        open();
        EXPECT_TRUE(shows(line)) << line;
        close();
    }
}

TEST_F(SettingsScreen, ShowsTheValuesInForceAndLookingChangesNothing) {
    open();
    for (const auto* words : {"音乐:90%", "音效:80%", "固定:开", "闪屏效果:低", "帧数:关", "存档未上传"}) {
        EXPECT_TRUE(shows(words)) << words;
    }
    close();
    // Closing stores both volumes even though no slider was touched.
    EXPECT_DOUBLE_EQ(SC_INI_R("music_gain", -1), 0.9);
    EXPECT_DOUBLE_EQ(SC_INI_R("sound_gain", -1), 0.8);
    for (const auto* untouched : {"bg_c", "hit_ef", "off_fps", "config_alpha", "show_type", "window_size"}) {
        // The second argument is what a missing key reads as, so -1 proves that the key was never
        // written and that the screen showed a default.
        EXPECT_EQ(SC_INI_R(untouched, -1), -1) << untouched;
    }
    launch_to_title();
    EXPECT_DOUBLE_EQ(app().music_gain, 0.9);
    EXPECT_DOUBLE_EQ(app().sound_gain, 0.8);
    EXPECT_EQ(SC_INI_R("bg_c", 1), 1);
}

TEST_F(SettingsScreen, EachOptionStepsThroughItsValuesAndIsStoredAtOnce) {
    // The values are those found after one tap, two taps and so on, through a full turn: hit_ef is
    // stored as 3, then 1, then 2.
    const struct {
        Vec2 button;
        const char* key;
        std::vector<double> values;
    } options[] = {
        {{432, 750}, "show_type", {1, 2, 3, 0}}, {{144, 900}, "hit_ef", {3, 1, 2}},
        {{432, 900}, "off_fps", {0, 1}},         {{576, 900}, "config_alpha", {1, 0}},
        {{144, 1050}, "bg_c", {0, 1}},           {{144, 750}, "control_mode", {0, 1}},
    };
    open();
    for (const auto& option : options) {
        for (const double value : option.values) {
            tap(option.button);
            EXPECT_EQ(SC_INI_R(option.key, -1), value) << option.key;
            // Some options answer with a box, which has to go before the next button can be
            // tapped.
            if (exists<ui_info>()) answer_box(box_ok);
        }
    }
}

TEST_F(SettingsScreen, TheThreeWindowSizesApplyAtOnce) {
    store("window_size", window_medium);
    open();
    // The order is that of the taps, not of size: from medium the first tap gives 360 by 640, the
    // second the largest, and the third completes the round.
    for (const auto& size : {std::pair{360, 640}, {720, 1280}, {540, 960}}) {
        tap({288, 900});
        EXPECT_EQ(fake.host.window_size, size);
    }
}

TEST_F(SettingsScreen, ASliderActsAtOnceAndIsStoredOnClosing) {
    open();
    press({300, 500});
    drag({375, 500});
    release();
    EXPECT_DOUBLE_EQ(app().music_gain, 0.5);

    // A slider follows only a press that began on it, so a finger sliding over from a button
    // leaves the volume at 0.8.
    press({144, 750});
    drag({200, 630});
    release();
    EXPECT_DOUBLE_EQ(app().sound_gain, 0.8) << "the press began on a button";

    close();
    EXPECT_DOUBLE_EQ(SC_INI_R("music_gain", -1), 0.5);
}

TEST_F(SettingsScreen, TheFirstRenameIsFreeAndTheNextTakesExactlyItsPrice) {
    const LocalServer server(fake);
    // One star less than the price would not pay for a rename, so the success of this first one
    // shows that it is free.
    store("d_star", rename_price - 1);
    open();
    ask_to_rename();
    // The line break is dropped and the remaining twelve characters are cut to ten, which loses
    // the last two.
    type("一二三四五\n六七八九十百千");
    EXPECT_EQ(SC_INI_STR_R("d_name", ""), "一二三四五六七八九十");
    EXPECT_TRUE(shows("名字:一二三四五六七八九十"));

    // Adds the difference that brings the stars back to one below the price, whatever they are
    // now. The single star added later then makes the price exactly, and the rename leaves 0.
    change_stars(rename_price - 1 - SC_INI_R("d_star", 0));
    ask_to_rename();
    EXPECT_TRUE(shows("没有足够的星星"));
    answer_box(box_ok);

    change_stars(1);
    ask_to_rename();
    type("小塔");
    EXPECT_TRUE(shows("名字:小塔"));
    EXPECT_EQ(SC_INI_R("d_star", -1), 0);
}

TEST_F(SettingsScreen, AListedWordIsNotSentAndASecondSignatureMustWait) {
    // The listed word is only a part of the signature typed below, so finding it anywhere in the
    // text is enough to refuse it.
    fake.files.assets["mgc.txt"] = "坏话\n";
    open();
    // Requests made while launching and opening are forgotten, so that the list shows only what
    // the signature causes.
    fake.http.sent.clear();
    tap(signature);
    type("说点坏话");
    EXPECT_THAT(fake.prompts.messages, testing::ElementsAre("当前描述包含敏感词"));
    EXPECT_TRUE(fake.http.sent.empty());

    // The refused text was never sent, yet it already starts the wait before another change.
    tap(signature);
    tick(40);
    EXPECT_TRUE(shows("请勿连续更改"));
}

TEST_F(SettingsScreen, TheUpdateLinkOpensOnlyForANewerBuild) {
    open();
    online().up_url[12] = "https://example.org/new";
    // An equal build number is not newer: the tap brings up a box and no link. One more than the
    // running build opens the link.
    online().g_KAVCODE2 = version_code;
    tap(update);
    answer_box(box_ok);
    EXPECT_TRUE(fake.host.links.empty());

    online().g_KAVCODE2 = version_code + 1;
    tap(update);
    EXPECT_THAT(fake.host.links, testing::ElementsAre("https://example.org/new"));
}

}  // namespace
}  // namespace td
