/*
 * Runs the built game and the atlas baker as child processes and judges them by their exit status,
 * their stderr and the files they leave. The fixture's run() starts a shell command in a scratch
 * folder and keeps its stderr in `complaints`, which the next run overwrites, so a test must check
 * it first. For the virtual display, a shell script dumps the game's window to a file, which
 * read_dump() turns into plain colours, so that pictures from displays of different depths can be
 * compared. The other tests lay out assets or artwork in the folder before the run.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/disk_files.h"
#include "platform/scratch_folder.h"

namespace td {
namespace {

namespace fs = std::filesystem;
using testing::MatchesRegex;

/// A window's picture as `xwd` writes it, in eight bits a colour.
struct Dump {
    // All zero when the dump could not be read, which the test notices by the depth.
    int depth = 0, width = 0, height = 0;
    std::vector<std::array<int, 3>> pixels;  ///< Row by row.
};

// The header is 25 numbers of 32 bits, high byte first, then the window's name and the colour map; the pixels follow in
// the byte order that the header gives.
Dump read_dump(const fs::path& file) {
    // A file that can't be opened gives an empty string, which the size check below turns into an
    // empty Dump.
    const std::string bytes = (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
    // Checks no bounds, so callers must. With the low byte first it reads from the last byte back:
    // 01 02 03 gives 0x030201.
    const auto number = [&](std::size_t at, std::size_t size, bool high_first) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            // Without the cast, a byte from 0x80 up could be negative where char is signed, and
            // its sign would fill the bits above it.
            const auto byte = static_cast<std::uint8_t>(bytes[at + (high_first ? i : size - 1 - i)]);
            value = value << 8 | byte;
        }
        return value;
    };
    const auto field = [&](int index) { return number(4 * index, 4, true); };
    // 25 numbers of 4 bytes; this must precede the first call of field().
    if (bytes.size() < 100) return {};
    Dump dump{static_cast<int>(field(3)), static_cast<int>(field(4)), static_cast<int>(field(5)), {}};
    const bool high_first = field(7) != 0;
    // A row may be padded beyond its pixels, so rows are stepped by their stated length, not by
    // width times pixel size.
    const std::size_t pixel_bytes = field(11) / 8, row_bytes = field(12);
    const std::array masks{field(14), field(15), field(16)};
    // A mask of zero has no lowest bit, and the scaling below would divide by zero.
    if (std::ranges::find(masks, 0U) != masks.end()) return {};
    const std::size_t first = field(0) + 12 * std::size_t{field(19)};
    if (bytes.size() < first + row_bytes * dump.height) return {};
    for (int y = 0; y < dump.height; ++y) {
        for (int x = 0; x < dump.width; ++x) {
            const std::uint32_t value = number(first + y * row_bytes + x * pixel_bytes, pixel_bytes, high_first);
            std::array<int, 3>& pixel = dump.pixels.emplace_back();
            for (int channel = 0; channel < 3; ++channel) {
                // `lowest` is the mask's lowest set bit: 0x100 for 0xFF00. Dividing by it shifts
                // the channel down to start at bit 0.
                const std::uint32_t mask = masks[channel], lowest = mask & (~mask + 1);
                // Scales any channel width to 0..255, rounding down. With ten bits, 512 becomes
                // 512 * 255 / 1023 = 127; with eight, the value stays as it is.
                pixel[channel] = static_cast<int>((value & mask) / lowest * 255 / (mask / lowest));
            }
        }
    }
    return dump;
}

class Programs : public testing::Test {
protected:
    ScratchFolder scratch;
    std::string complaints;

    /// In the scratch folder. Says whether it succeeded.
    bool run(const std::string& command) {
        // The `cd` comes first, so relative paths in the command, and the stderr file itself, lie
        // in the scratch folder. The redirection binds only to the last part of a command joined
        // by `;` or `&&`.
        const int status = std::system(
            fmt::format("cd '{0}' && export XDG_DATA_HOME='{0}' && {1} 2>stderr", scratch.path.string(), command)
                .c_str());
        complaints = (std::ostringstream() << std::ifstream(scratch.path / "stderr").rdbuf()).str();
        return status == 0;
    }

    // Calling it again with the same name overwrites the picture. The stream is a temporary, so
    // the file is closed before the caller goes on to bake.
    void draw(const std::string& name, const std::string& colour) {
        fs::create_directories(scratch.path / "art" / name);
        std::ofstream(scratch.path / "art" / name / (name + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle r="5" fill=")" << colour
            << "\"/></svg>";
    }

    // Bakes, then maps each PNG page to its time of writing, so that two results show which pages
    // were written anew.
    std::map<fs::path, fs::file_time_type> baked_pages() {
        EXPECT_TRUE(run("'" BAKE_ATLAS_PROGRAM "' art cache atlas")) << complaints;
        std::map<fs::path, fs::file_time_type> pages;
        for (const auto& file : fs::directory_iterator(scratch.path / "atlas")) {
            if (file.path().extension() == ".png") pages[file] = file.last_write_time();
        }
        return pages;
    }
};

TEST_F(Programs, WithoutADisplayTheGameEndsWithOneLine) {
    // A game that hangs is ended by `timeout`, which also counts as failure; only the message
    // below tells the two apart.
    EXPECT_FALSE(run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 '" GAME_PROGRAM "'"));
    // MatchesRegex must match the whole text, so a second line of output fails the test.
    EXPECT_THAT(complaints, MatchesRegex("towerduel: no display[^\n]*\n"));
}

// A virtual display offers OpenGL no graphics card, and an emulated one would cost more than the game's own rasteriser.
// One of 30 bits a pixel has a window surface that SDL can't lay out, and there SDL's renderer draws instead.
TEST_F(Programs, OnAVirtualDisplayTheGameShowsItsFirstPictureAndSaysWhatDrawsIt) {
    // The server picks a free display itself and names it once it takes connections.
    std::ofstream(scratch.path / "first_picture") << R"(
        Xvfb -displayfd 3 -screen 0 720x1280x$2 -nolisten tcp 3>display 2>/dev/null & server=$!
        for try in $(seq 400); do test -s display && break; sleep 0.05; done
        export DISPLAY=:$(cat display)
        HOME=$PWD env -u SDL_VIDEODRIVER -u SDL_RENDER_DRIVER "$1" 2>said & game=$!
        for try in $(seq 400); do
            xwininfo -name 高塔对决 2>/dev/null | grep -q IsViewable && break
            sleep 0.05
        done
        xwininfo -name 高塔对决 | grep -q IsViewable && cat /proc/$game/maps >maps
        # Once it has faded in, the first picture holds still for a while.
        sleep 0.5
        for try in $(seq 40); do
            xwd -name 高塔对决 -silent -out shown
            sleep 0.2
            xwd -name 高塔对决 -silent -out picture$2.xwd
            cmp -s shown picture$2.xwd && break
        done
        # The game first, so that it ends as it would on a display that stays, before what it said is read.
        kill $game
        for try in $(seq 100); do kill -0 $game 2>/dev/null || break; sleep 0.05; done
        kill $server
        rm display
        test -s maps && grep -a drawing said >&2 && { test "$3" = opengl || ! grep _dri maps >&2; }
    )";
    struct Case {
        // Also names the dump, so the second run doesn't overwrite the first one's picture.
        int depth;
        // For "own", the script also fails if the game has mapped a file with `_dri` in its path;
        // "opengl" skips that check.
        const char* drawing;
        const char* said;
    };
    const Case cases[] = {
        {24, "own", "towerduel: drawing with the game's own rasteriser\n"},
        {30, "opengl",
         "towerduel: drawing with SDL's renderer \\(opengl\\), since the game's own rasteriser can't "
         "draw in the window: Unknown window pixel format\n"},
    };
    for (const auto& [depth, drawing, said] : cases) {
        EXPECT_TRUE(run(fmt::format("sh first_picture '" GAME_PROGRAM "' {} {}", depth, drawing))) << complaints;
        EXPECT_THAT(complaints, MatchesRegex(said)) << depth;
    }

    // Both show the same picture, but for rounding to the pixels of each display.
    const Dump shown = read_dump(scratch.path / "picture24.xwd"), deeper = read_dump(scratch.path / "picture30.xwd");
    // These stop the test rather than let it go on: equal sizes are what keep the index into
    // `deeper.pixels` within range below.
    ASSERT_EQ(shown.depth, 24);
    ASSERT_EQ(deeper.depth, 30);
    ASSERT_EQ(deeper.width, shown.width);
    ASSERT_EQ(deeper.height, shown.height);
    EXPECT_GT(std::set(shown.pixels.begin(), shown.pixels.end()).size(), 1000U) << "a picture, not a blank";
    double departure = 0;
    for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
        for (int channel = 0; channel < 3; ++channel)
            departure += std::abs(shown.pixels[i][channel] - deeper.pixels[i][channel]);
    }
    // The mean over all channels: for 720 by 1280 pixels, the differences must add up to less than
    // 2,764,800.
    EXPECT_LT(departure / (3.0 * shown.pixels.size()), 1) << "of 255";
}

TEST_F(Programs, WithoutAnAssetTheGameEndsWithOneLineThatNamesIt) {
    struct Case {
        std::vector<const char*> assets;
        const char* missing;
        bool sounds_but_the_missing = false;
    };
    // The second case lacks the atlas as well, yet expects the font to be named, so the cases also
    // fix the order in which the game looks for its assets.
    const Case cases[] = {{{"ch.TTF", "display.ttf"}, "index.txt"},
                          {{"ch.TTF"}, "display.ttf"},
                          {{"ch.TTF", "display.ttf", "atlas", "mgc.txt"}, "snd_bgm3.ogg", true}};
    fs::create_directories(scratch.path / "bin");
    // Done once, before the loop, since copy_file fails if the target exists.
    fs::copy_file(GAME_PROGRAM, scratch.path / "bin/towerduel");
    for (const auto& [assets, missing, sounds_but_the_missing] : cases) {
        const fs::path share = scratch.path / "share/towerduel";
        fs::remove_all(scratch.path / "share");
        fs::create_directories(share);
        for (const char* asset : assets) fs::create_symlink(asset_folder() / asset, share / asset);
        if (sounds_but_the_missing) {
            fs::create_directories(share / "sound");
            for (const fs::directory_entry& sound : fs::directory_iterator(asset_folder() / "sound")) {
                // The sound folder is a real one with a link for each file, so that a single sound
                // can be left out.
                if (sound.path().filename() != missing)
                    fs::create_symlink(sound.path(), share / "sound" / sound.path().filename());
            }
        }
        // The offscreen driver needs no display, so the game gets as far as its assets.
        EXPECT_FALSE(run("SDL_VIDEODRIVER=offscreen timeout 20 bin/towerduel"));
        EXPECT_THAT(complaints, MatchesRegex(fmt::format("towerduel: missing asset: [^\n]*{}\n", missing)));
    }

    // An index cut short lists too few pictures: the line names the index, not only the picture.
    const fs::path share = scratch.path / "share/towerduel";
    // The last case left `atlas` as a link to the real assets. Unless it is removed first, writing
    // the short index would overwrite the real one. remove_all deletes links without following
    // them.
    fs::remove_all(scratch.path / "share");
    fs::create_directories(share / "atlas");
    for (const char* asset : {"ch.TTF", "display.ttf"}) fs::create_symlink(asset_folder() / asset, share / asset);
    std::ofstream(share / "atlas/index.txt") << "page";
    EXPECT_FALSE(run("SDL_VIDEODRIVER=offscreen timeout 20 bin/towerduel"));
    EXPECT_THAT(complaints, MatchesRegex("towerduel: missing picture: [^\n]*atlas/index.txt\n"));
}

TEST_F(Programs, BakingAgainReplacesOnlyThePagesOfAChangedPicture) {
    draw("kept", "red");
    draw("changed", "red");
    const auto before = baked_pages();
    draw("changed", "blue");
    const auto after = baked_pages();

    std::size_t untouched = 0;
    // A page counts as untouched only if both its name and its time are the same; one under a new
    // name is simply not found.
    for (const auto& [page, written] : after) untouched += before.contains(page) && before.at(page) == written;
    EXPECT_EQ(after.size(), before.size());
    // Both pictures should fill equally many pages, so with four pages in all, two stay. The next
    // check rules out a pass with no pages, where 0 equals 0 / 2.
    EXPECT_EQ(untouched, before.size() / 2);
    EXPECT_GT(untouched, 0U);
}

}  // namespace
}  // namespace td
