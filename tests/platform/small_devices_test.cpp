/*
 * Checks the small platform services against the real system: files in a scratch folder, the
 * process's environment, time zone and file size limit. These settings belong to the whole
 * process, so a change outlasts its test unless undone. Rewards are polled tick by tick, and links
 * are judged by their text.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <ctime>

#include "platform/advertisements.h"
#include "platform/disk_files.h"
#include "platform/links.h"
#include "platform/scratch_folder.h"
#include "platform/system_clock.h"

namespace td {
namespace {

TEST(DiskFiles, MakesItsFolderAndReadsBackTheLatestWrite) {
    const ScratchFolder scratch;
    DiskFiles files(scratch.path / "not/yet", scratch.path);
    EXPECT_EQ(files.read("save"), std::nullopt);
    EXPECT_EQ(files.read_asset("."), std::nullopt);

    // Each text is shorter than the one before (100,000 bytes, 5, then 0), so leftovers of an
    // earlier write would show.
    for (const std::string& contents : {std::string(100'000, '\0'), std::string("短\r\n"), std::string()}) {
        EXPECT_TRUE(files.write("save", contents));
        EXPECT_EQ(files.read("save"), contents);
    }
}

TEST(DiskFiles, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNoLitter) {
    const ScratchFolder scratch;
    DiskFiles files(scratch.path, scratch.path);
    files.write("save", "progress");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops; an unprivileged process could not raise a lowered hard limit
    // again.
    const rlimit cramped{100, usual.rlim_max};
    // By default this signal ends the process; ignored, the write past 100 bytes fails with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &cramped);
    const bool written = files.write("save", std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.read("save"), "progress");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path), {}), 1);
}

TEST(DiskFiles, SavesLiveInTheUsersDataFolder) {
    setenv("HOME", "/home/mei", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(user_data_folder(), "/data/towerduel");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(user_data_folder(), "/home/mei/.local/share/towerduel");
}

TEST(SystemClock, ReadsAsTheClockOnTheWall) {
    // POSIX counts offsets westward, so this zone is eight hours ahead of UTC.
    setenv("TZ", "CST-8", 1);
    tzset();
    SystemClock clock;
    EXPECT_NEAR(clock.local_seconds() - static_cast<double>(std::time(nullptr)), 8 * 3600, 60);
}

TEST(Advertisements, EachRewardComesOnceAndFarEnoughFromTheLastToCount) {
    InstantAdvertisements ads;
    EXPECT_EQ(ads.g_ad("get_openad", -1), 1);
    for (int kind = 1; kind <= 9; ++kind) ads.g_ad("", kind);

    std::string codes;
    // Starting at -60 bars a reward at tick 0, as 0 - (-60) is not above 60.
    for (int tick = 0, last = -60; tick < 600; ++tick) {
        for (const AdResult& result : ads.poll()) {
            EXPECT_EQ(result.type, "AD");
            EXPECT_GT(tick - std::exchange(last, tick), 60);
            codes += result.code;
        }
    }
    EXPECT_EQ(codes, "13568");
}

TEST(Links, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(is_web_link("https://example.org/新闻?a=1&b=$(x)"));
    EXPECT_TRUE(is_web_link("http://127.0.0.1:47820/"));
    // The last two have a valid scheme and fail only for the space and the line break.
    for (const char* other : {"", "file:///etc/passwd", "--help", "httpx://a", "http://a b", "http://a\nb"}) {
        EXPECT_FALSE(is_web_link(other)) << other;
    }
}

}  // namespace
}  // namespace td
