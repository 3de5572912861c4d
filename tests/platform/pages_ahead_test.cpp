#include "platform/render/pages_ahead.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/scratch_folder.h"

namespace td {
namespace {

using namespace std::chrono_literals;

constexpr int side = 1024;
constexpr std::size_t page_bytes = std::size_t{4} * side * side;
static_assert(PagesAhead::most_bytes_waiting == 2 * page_bytes, "two pages fill the room");

/// Pages of 4 MiB, each a PNG file of its own.
struct PageFiles {
    ScratchFolder folder;

    explicit PageFiles(int count) {
        const Owned<SDL_Surface> blank(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
        for (int page = 0; page < count; ++page) IMG_SavePNG(blank.get(), file(page).c_str());
    }
    std::filesystem::path file(std::size_t page) const { return folder.path / (std::to_string(page) + ".png"); }
};

template <class Condition>
bool soon(Condition condition) {
    for (auto until = std::chrono::steady_clock::now() + 10s; !condition();) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Read as the pages drawn later are: one reader, two pages' room.
TEST(PagesAhead, ReadPagesWantedLaterOnlyWhileThereIsRoomAndPagesWantedNowAtOnce) {
    const PageFiles files(4);
    PagesAhead ahead({}, 1);
    const auto waiting = [&](std::size_t pages) {
        return soon([&] { return ahead.bytes_waiting() == pages * page_bytes; });
    };
    const auto take = [&](std::size_t page) {
        PagesAhead::Taken taken{};
        std::string failure;
        const Owned<SDL_Surface> pixels = ahead.take(page, files.file(page), taken, failure);
        EXPECT_EQ(taken, PagesAhead::Taken::ready) << "page " << page;
        EXPECT_TRUE(pixels && pixels->w == side) << "page " << page << ": " << failure;
    };

    for (std::size_t page = 0; page < 4; ++page) ahead.ask(page, files.file(page));
    ASSERT_TRUE(waiting(2));
    std::this_thread::sleep_for(200ms);  // Time enough to read a third, had there been room.
    EXPECT_EQ(ahead.bytes_waiting(), 2 * page_bytes);

    // Wanted now, one that waited for room is read at once.
    ahead.ask(2, files.file(2), true);
    ASSERT_TRUE(waiting(3));

    // Each page taken makes room again.
    take(0);
    take(1);
    ASSERT_TRUE(waiting(2));
    take(3);
    take(2);
    EXPECT_EQ(ahead.bytes_waiting(), 0U);
}

// A frame that waits for a page being read reads meanwhile the others that it wants, which no reader has come to: here
// the only reader is held up with the first until the second has been read on the waiting thread.
TEST(PagesAhead, AThreadThatWaitsForAPageReadsTheOthersWantedNowMeanwhile) {
    const PageFiles files(2);
    const std::thread::id waiting_thread = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable changed;
    bool reader_held = false, read_there = false;
    PagesAhead ahead(
        [&](SDL_Surface&) {
            std::unique_lock lock(mutex);
            if (std::this_thread::get_id() == waiting_thread) {
                read_there = true;
            } else {
                reader_held = true;
                changed.notify_all();
                changed.wait_for(lock, 5s, [&] { return read_there; });
            }
            changed.notify_all();
        },
        1);
    ahead.ask(0, files.file(0), true);
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, 5s, [&] { return reader_held; }));
    }
    ahead.ask(1, files.file(1), true);

    PagesAhead::Taken taken{};
    std::string failure;
    EXPECT_TRUE(ahead.take(0, files.file(0), taken, failure));
    EXPECT_EQ(taken, PagesAhead::Taken::waited);
    EXPECT_TRUE(read_there);
    EXPECT_TRUE(ahead.take(1, files.file(1), taken, failure));
    EXPECT_EQ(taken, PagesAhead::Taken::ready);
}

}  // namespace
}  // namespace td
