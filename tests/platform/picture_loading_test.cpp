#include <gtest/gtest.h>

#include "combat/enemy/enemy.h"
#include "frame/slots.h"
#include "harness/duel.h"
#include "platform/disk_files.h"
#include "platform/render/offscreen_display.h"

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

}  // namespace
}  // namespace td
