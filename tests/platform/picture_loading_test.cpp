#include <gtest/gtest.h>

#include "combat/enemy/enemy.h"
#include "frame/slots.h"
#include "harness/duel.h"
#include "platform/disk_files.h"
#include "platform/render/offscreen_display.h"
#include "run/controller.h"

namespace td {
namespace {

/// The game on fake devices, drawn tick by tick by the real renderer in a window of the first size.
class Shown : public Duel, public testing::Test {
protected:
    OffscreenDisplay display{540, 960, asset_folder()};

    Shown() {
        fake.glyphs.real = &display.typefaces();
        show_frames = [&](const DrawList& list) { display.renderer().draw(list); };
    }

    long pages_loaded() { return display.renderer().pictures().pages_loaded(); }
};

/// The same, in a window of each size that matters: the first, and the game's own 720 x 1280.
class ShownAtEachSize : public Duel, public testing::TestWithParam<SDL_Point> {
protected:
    OffscreenDisplay display{GetParam().x, GetParam().y, asset_folder()};

    ShownAtEachSize() {
        fake.glyphs.real = &display.typefaces();
        show_frames = [&](const DrawList& list) { display.renderer().draw(list); };
    }

    PictureAtlas& pictures() { return display.renderer().pictures(); }
};

// Loading a page takes longer than a frame: once a screen is under way, whatever it draws must already be there.
TEST_F(Shown, TheTitleLoadsNoPageOnceUnderWay) {
    launch_to_title();
    tick(3 * ticks_per_second);
    const long loaded = pages_loaded();
    tick(10 * ticks_per_second);
    EXPECT_EQ(pages_loaded(), loaded);
}

TEST_F(Shown, ABossFightLoadsNoPageOnceUnderWay) {
    start_run();
    skip_to_floor(10);
    await_fight();
    // Either fighter's fall zooms in, and that is another scene.
    foe().hp = foe().hpmax = 1e9;
    const auto fight = [&](int seconds) {
        for (int tick = 0; tick < seconds * ticks_per_second; tick += 30) {
            set_v2s(slot_hp, 1e9);
            fire();
            this->tick(28);
        }
    };
    fight(5);
    const long loaded = pages_loaded();
    fight(10);
    EXPECT_EQ(pages_loaded(), loaded);
}

// A zoom shows most pictures larger, each from a larger copy in turn, and a screen that opens shows pictures not seen
// before: dozens of pages in a second, four to eight in one frame, which would stall the frames that meet them. Each
// must have been asked to be read on the side in an earlier frame, but for what comes into view unforeseen as the hero
// falls on: a spark, a piece of the tower. Those a frame reads side by side.
TEST_P(ShownAtEachSize, TheDeathZoomAndTheResultFindTheirPagesAskedForAhead) {
    start_run();
    skip_to_floor(10);
    await_fight();
    tick(ticks_per_second);
    pictures().take_most_unforeseen_pages();

    const long loaded = pictures().pages_loaded();
    run().settle();
    ASSERT_TRUE(tick_until([&] { return run().pp == system::phase_result; }));
    tick(2 * ticks_per_second);
    EXPECT_GT(pictures().pages_loaded() - loaded, 5) << "the zoom shows pictures larger";
    EXPECT_LE(pictures().take_most_unforeseen_pages(), 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, ShownAtEachSize, testing::Values(SDL_Point{540, 960}, SDL_Point{720, 1280}),
                         [](const auto& size) { return std::to_string(size.param.x); });

}  // namespace
}  // namespace td
