/*
 * Repaints the tower of a single run in four hues, with 60 ticks before each picture.
 */
#include "playtest/tour.h"

namespace td {
namespace {

const Scene hues("tower_hues", [](Tour& tour) {
    tour.start_run();
    for (const int hue : {32, 90, 145, 220}) {
        tour.run().tower.paint(hue);
        tour.tick(60);
        tour.snap(numbered_key("tower_hue_", hue));
    }
});

}  // namespace
}  // namespace td
