#include "platform/render/pages_ahead.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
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

}  // namespace
}  // namespace td
