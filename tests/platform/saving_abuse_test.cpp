// The saves on a real disk, treated badly: the game killed while it writes them, a full disk, a read-only folder.
// Each time both files must be the old or the new, whole. Run longer by hand with --gtest_repeat=40 (1,000 kills).

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "frame/ini.h"
#include "frame/settings.h"
#include "harness/duel.h"
#include "platform/disk_files.h"
#include "platform/scratch_folder.h"
#include "run/snapshot/snapshot.h"

namespace td {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view settings_file = "savedata.ini";
/// Past the tutorial, with the stars that a first start stores.
constexpr std::string_view settled_save = "[game_db]\ng_guide=12\nd_star=240\n";

/// Plays a run on the disk in `folder`, saving the run and the settings over and over, until it is killed.
[[noreturn]] void play_and_save_forever(const fs::path& folder) {
    DiskFiles disk(folder, asset_folder());
    disk.write(settings_file, settled_save);
    Duel duel;
    duel.fake.disk = &disk;
    duel.start_run();
    for (int floor = 2;; floor = floor % 400 + 2) {
        duel.skip_to_floor(floor);
        duel.tick(2);
        save_now();
        SC_INI_W("d_star", floor);
    }
}

/// Whether the saved run in `folder` can be continued, by a game that has only that file and the settings.
bool continues(const fs::path& folder) {
    DiskFiles disk(folder, asset_folder());
    Duel duel;
    duel.fake.files.stored[std::string(settings_file)] = disk.read(settings_file).value_or("");
    duel.fake.files.stored[std::string(snapshot_file)] = disk.read(snapshot_file).value_or("");
    duel.launch();
    duel.skip_splash();
    return continue_game();
}

bool reads_whole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const Ini ini = Ini::parse(text);
    return ini.unreadable_lines == 0 && ini.number("game_db", "d_star").has_value();
}

TEST(KilledWhileSaving, LeavesBothFilesOldOrNewAndWhole) {
    constexpr int kills = 25;
    std::mt19937 chance(std::random_device{}());
    for (int kill = 0; kill < kills; ++kill) {
        const ScratchFolder scratch;
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) play_and_save_forever(scratch.path);

        // Once it has saved, the game does little else, so a kill a moment later lands at any point of a save.
        for (int wait = 0; wait < 2000 && !fs::exists(scratch.path / snapshot_file); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 40'000)(chance)));
        ::kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself";

        ASSERT_TRUE(fs::exists(scratch.path / snapshot_file)) << "the game never saved";
        EXPECT_TRUE(reads_whole(scratch.path / settings_file)) << "kill " << kill;
        EXPECT_TRUE(continues(scratch.path)) << "kill " << kill;
        for (const fs::directory_entry& left : fs::directory_iterator(scratch.path)) {
            const std::string name = left.path().filename();
            EXPECT_TRUE(name == settings_file || name == snapshot_file)
                << name << " was left by a write, kill " << kill;
        }
    }
}

TEST(InterruptedWrites, AreClearedAwayAsTheDiskIsOpened) {
    const ScratchFolder scratch;
    const std::set<std::string> kept{"savedata.ini",        "notes.txt",           "savedata.ini.Ab3xY",
                                     "game_now.ini.Ab-xY9", "game_now.txt.Ab3xY9", ".ini.Ab3xY9"};
    for (const std::string& name : kept) std::ofstream(scratch.path / name) << "x";
    for (const char* name : {"savedata.ini.Ab3xY9", "game_now.ini.000000"}) std::ofstream(scratch.path / name) << "[ga";

    DiskFiles disk(scratch.path, asset_folder());
    std::set<std::string> left;
    for (const fs::directory_entry& file : fs::directory_iterator(scratch.path)) left.insert(file.path().filename());
    EXPECT_EQ(left, kept);
}

/// The exit status of a test process that found it may not mount.
constexpr int cannot_mount = 77;

/// Runs `test` in a process of its own with a mount namespace of its own, so that it may mount over the scratch folder.
/// Skips when the machine allows no such thing.
void in_own_mounts(const std::function<void()>& test) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            _exit(cannot_mount);
        }
        test();
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == cannot_mount) GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

/// Mounts `folder` over itself, read-only. For inside `in_own_mounts`.
void make_read_only(const fs::path& folder) {
    if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        _exit(cannot_mount);
    }
}

constexpr std::string_view old_save = "[game_db]\nd_star=240\n";

TEST(AFullDisk, RefusesTheWriteAndKeepsTheOldFile) {
    const ScratchFolder scratch;
    in_own_mounts([&] {
        if (mount("tmpfs", scratch.path.c_str(), "tmpfs", 0, "size=64k") != 0) _exit(cannot_mount);
        DiskFiles disk(scratch.path, asset_folder());
        ASSERT_TRUE(disk.write(settings_file, old_save));
        std::ofstream(scratch.path / "filler") << std::string(56 * 1024, 'x');

        EXPECT_FALSE(disk.write(settings_file, "[game_db]\nd_name=\"" + std::string(32 * 1024, 'y') + "\"\n"));
        EXPECT_EQ(disk.read(settings_file), old_save);
        EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path), fs::directory_iterator()), 2)
            << "a half-written copy was left behind";
    });
}

TEST(AReadOnlyFolder, RefusesTheWriteAndKeepsTheOldFile) {
    const ScratchFolder scratch;
    in_own_mounts([&] {
        DiskFiles disk(scratch.path, asset_folder());
        ASSERT_TRUE(disk.write(settings_file, old_save));
        make_read_only(scratch.path);
        EXPECT_FALSE(disk.write(settings_file, "[game_db]\nd_star=1\n"));
        EXPECT_EQ(disk.read(settings_file), old_save);
    });
}

TEST(AReadOnlyFolder, LetsTheGamePlayOn) {
    const ScratchFolder scratch;
    in_own_mounts([&] {
        DiskFiles disk(scratch.path, asset_folder());
        ASSERT_TRUE(disk.write(settings_file, settled_save));
        make_read_only(scratch.path);
        Duel duel;
        duel.fake.disk = &disk;
        duel.start_run();
        duel.skip_to_floor(6);
        duel.tick(60);
        EXPECT_NE(find<player>(), nullptr);
        EXPECT_EQ(disk.read(settings_file), settled_save);
        EXPECT_FALSE(fs::exists(scratch.path / snapshot_file));
    });
}

}  // namespace
}  // namespace td
