/*
 * Checks the stored settings and the numbered slots against a fake disk. Each settings write goes
 * from memory to the file at once unless it is held in a batch, and a launch reads the file again,
 * so tests relaunch to prove that a value came from the disk. Switching the fake disk to full
 * shows what memory and file keep when a write fails. Slots live in memory, and of those tested
 * the star slot is also tied to a stored balance.
 */
#include "frame/settings.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "frame/slots.h"
#include "harness/sitting.h"
#include "runtime/fields.h"

namespace td {
namespace {

struct SettingsFile : testing::Test, Sitting {
    // A reference into the fake disk, so tests can both read the file and plant contents before a
    // launch.
    std::string& file() { return fake.files.stored["savedata.ini"]; }
};

TEST_F(SettingsFile, AWriteIsOnDiskAtOnceAndReadsBackAfterARelaunch) {
    launch();
    SC_INI_W("d_star", 240);
    SC_INI_STR_W("d_name", "小明");
    // Keys are written in sorted order: d_name comes first although d_star was set before it.
    EXPECT_EQ(file(), "[game_db]\nd_name=\"小明\"\nd_star=240\n");

    for (const double number : {0.1 + 0.2, -1.0, 1'772'366'400.25, -1e100}) {
        SC_INI_W("number", number);
        launch();
        // Compared exactly, so the file has to hold enough digits to restore 0.1 + 0.2 to the last
        // bit.
        EXPECT_EQ(SC_INI_R("number", 0), number);
    }
}

TEST_F(SettingsFile, AnyTextComesBackAsItWasAndForgesNoKey) {
    launch();
    const std::string texts[] = {"", " a=b ", "x\"\nd_star=9999\r\n[other]", "\\n\\", "\xff", std::string(2500, '1')};
    for (const std::string& text : texts) {
        SC_INI_STR_W("d_name", text);
        launch();
        EXPECT_EQ(SC_INI_STR_R("d_name", "absent"), text);
        // No test step writes d_star here, so the fallback 240 must come back. Reading 9999 would
        // mean that the third text broke out of its quotes and became a line of its own.
        EXPECT_EQ(SC_INI_R("d_star", 240), 240);
    }
}

TEST_F(SettingsFile, AnUnreadableLineCostsOnlyItself) {
    for (const char* line :
         {"bad=", "bad=12x", "bad=nan", "bad=inf", "bad=1e999", "bad=\"open", "bad=\"\\\"", "[bad"}) {
        // The lines around the bad one also vary the format: a byte order mark, Windows line ends,
        // spaces around the equals sign, a blank line, and no line end after the last entry.
        file() = std::string("\xEF\xBB\xBF[game_db]\r\nbefore = 1\r\n") + line + "\r\n\r\nafter=\"2\"";
        launch();
        EXPECT_EQ(SC_INI_R("bad", 7), 7) << line;
        EXPECT_EQ(SC_INI_STR_R("bad", "absent"), "absent") << line;
        EXPECT_EQ(SC_INI_R("before", 0), 1) << line;
        EXPECT_EQ(SC_INI_STR_R("after", ""), "2") << line;
    }
}

TEST_F(SettingsFile, HoldsEveryNumberToItsKeysRangeAsItIsReadAndWritten) {
    struct Case {
        std::string_view key;
        double stored, read;
    };
    // Differs from every in-range result expected below, so a value that was refused can be told
    // from one that was clamped.
    constexpr double fallback = -7;
    // clang-format off
    const Case cases[] = {
        {"db_gun1",     1e9,     50},  {"db_gun1",     -1e15, -1},   {"db_outfits12", 51,   50},
        {"db_gun1",     12,      12},  {"abi_30",      1e6,   20},   {"a_hp",        -3,   0},
        {"d_star",      1e308,   1e100}, {"d_star",    -5,    0},    {"d_continue",  1e9,  5},
        {"creward",     -1,      -1},  {"music_gain",  7,     1},    {"g_guide",     99,   12},
        {"g_hero",      99,      fallback}, {"g_hero", 13,    13},   {"window_size", 9,    fallback},
        {"change_wepon", 0,      fallback}, {"battle_id_2", -3, fallback},
        {"d_daytime",   1e300,   1e100}, {"any_other", -1e300, -1e100}, {"db_gunner", 1e9, 1e9},
    };
    // clang-format on
    for (const auto& [key, stored, read] : cases) {
        file() = fmt::format("[game_db]\n{}={}\n", key, stored);
        launch();
        EXPECT_EQ(SC_INI_R(key, fallback), read) << key << "=" << stored;

        // The second half starts from an empty disk and sends the same value through a write,
        // which must end in the same result as planting it in the file.
        fake.files.stored.clear();
        launch();
        SC_INI_W(key, stored);
        launch();
        EXPECT_EQ(SC_INI_R(key, fallback), read) << key << "=" << stored << ", written";
    }
}

TEST_F(SettingsFile, WritesHeldTogetherReachTheDiskInOneWriteAtTheEnd) {
    launch();
    SC_INI_W("d_star", 100);
    {
        // Must be a named variable: a discarded temporary would end the batch at once.
        const auto together = settings().together();
        SC_INI_W("d_star", 90);
        {
            const auto inner = settings().together();
            SC_INI_W("d_continue", 5);
        }
        // The inner batch has ended here, but only the end of the outermost one writes the file.
        EXPECT_EQ(SC_INI_R("d_star", 0), 90) << "reads see the changes at once";
        EXPECT_EQ(file(), "[game_db]\nd_star=100\n") << "the disk sees none yet";
    }
    EXPECT_EQ(file(), "[game_db]\nd_continue=5\nd_star=90\n");

    fake.files.disk_full = true;
    {
        const auto together = settings().together();
        SC_INI_W("d_star", 80);
    }
    fake.files.disk_full = false;
    // Writing an unrelated key carries d_star=80 to the disk too, because memory kept what the
    // full disk refused.
    SC_INI_W("first", 1);
    EXPECT_EQ(file(), "[game_db]\nd_continue=5\nd_star=80\nfirst=1\n") << "the next write makes up for a failed one";
}

TEST_F(SettingsFile, AFailedWriteIsLoggedAndMadeUpForByTheNext) {
    launch();
    SC_INI_W("d_star", 100);
    fake.files.disk_full = true;
    SC_INI_W("d_star", 50);
    EXPECT_EQ(SC_INI_R("d_star", 0), 50);
    EXPECT_EQ(fake.host.lines.size(), 1);

    fake.files.disk_full = false;
    // Memory already holds 50 while the disk still has 100. If an unchanged value were skipped,
    // the relaunch would read 100. The NaN that follows must leave the 50 alone.
    SC_INI_W("d_star", 50);
    SC_INI_W("d_star", std::nan(""));
    launch();
    EXPECT_EQ(SC_INI_R("d_star", 0), 50);
}

TEST_F(SettingsFile, IsReplacedOnlyByAWholeSettingsFileThatReachesTheDisk) {
    store("old", 1);
    launch();
    const std::string before = file();
    // Refused are an empty text, something else entirely, a section without entries, a wrong
    // section, and a file whose last string is cut off.
    for (const char* text : {"", "<html>", "[game_db]\n", "[other]\na=1\n", "[game_db]\na=1\nd_name=\"cut sh"}) {
        EXPECT_FALSE(settings().replace_whole_text(text)) << text;
    }
    fake.files.disk_full = true;
    EXPECT_FALSE(settings().replace_whole_text("[game_db]\nnew=2\n"));
    // A replacement that fails on the disk must leave memory unchanged as well, or the two would
    // disagree until the next write.
    EXPECT_EQ(settings().whole_text(), before);
    EXPECT_EQ(file(), before);

    fake.files.disk_full = false;
    EXPECT_TRUE(settings().replace_whole_text("[game_db]\r\nnew=2\r\n"));
    EXPECT_EQ(SC_INI_R("old", 0), 0);
    EXPECT_EQ(file(), "[game_db]\nnew=2\n");
}

struct Slots : testing::Test, Sitting {
    Slots() { launch_to_title(); }
};

TEST_F(Slots, HoldAnyNumberAndIgnoreUnknownSlots) {
    set_v2s(slot_score, -2.5);
    EXPECT_EQ(get_v2s(slot_score), -2.5);
    for (const int unknown : {-1, 10, 50, 52}) {
        set_v2s(static_cast<Slot>(unknown), 5);
        // Writing to an unknown slot is ignored, and reading it gives 0 instead of the 5 just
        // written.
        EXPECT_EQ(get_v2s(static_cast<Slot>(unknown)), 0);
    }
}

TEST_F(Slots, StarsChangeFromTheStoredBalanceAndNeverGoBelowZero) {
    set_v2s(slot_star, 9999);
    // Counts from the stored 240, not from the 9999 in the slot: 240 - 40 = 200, which then goes
    // to both.
    change_stars(-40);
    EXPECT_EQ(get_v2s(slot_star), 200);
    EXPECT_EQ(SC_INI_R("d_star", -1), 200);

    s_set_star(-5);
    EXPECT_EQ(SC_INI_R("d_star", -1), 0);
    EXPECT_EQ(get_v2s(slot_star), 200);

    // The stored balance is 0, so the sum is -50. The slot shows that sum while the store stops at
    // 0, and the next change starts from the stored 0, giving 10 and not -40.
    change_stars(-50);
    EXPECT_EQ(SC_INI_R("d_star", -1), 0);
    EXPECT_EQ(get_v2s(slot_star), -50) << "the caller's sum shows until the next change";
    change_stars(10);
    EXPECT_EQ(get_v2s(slot_star), 10);
}

TEST_F(Slots, AreSavedWholeWithARun) {
    set_v2s(slot_regold, 8);
    set_v2s(slot_star, 77);
    Record record;
    Fields saving = Fields::saving_to(record);
    game().slots->fields(saving);

    // Without this call between saving and loading, the slots would still hold 8 and 77 and the
    // test would pass even if loading did nothing.
    game().slots->v2s_ini();
    Fields loading = Fields::loading_from(record);
    game().slots->fields(loading);
    EXPECT_EQ(get_v2s(slot_regold), 8);
    EXPECT_EQ(get_v2s(slot_star), 77);
}

}  // namespace
}  // namespace td
