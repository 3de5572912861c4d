// How much a frame paints: the summed area of everything handed to the rasteriser, in screens of 720 x 1280. With a
// software rasteriser that is most of what a frame costs. Painted afresh, the tower alone is four screens' worth of
// layers; kept, it costs one, and the title paints 2.2 screens a frame and a boss fight 2.1 (the targets leave room
// for a little more).

#include <benchmark/benchmark.h>

#include "bench/target.h"
#include "harness/duel.h"
#include "platform/disk_files.h"
#include "platform/render/offscreen_display.h"

namespace td {
namespace {

constexpr double screen_pixels = screen_width * screen_height;
constexpr int measured_frames = 120;

/// Ticks and shows each tick, as the window does, and counts what the frames painted.
void show_frames(benchmark::State& state, Sitting& sitting, void (*act)(Sitting&)) {
    OffscreenDisplay display(whole(screen_width), whole(screen_height), asset_folder());
    for (int warming = 0; warming < 3; ++warming) {
        sitting.tick();
        display.renderer().draw(world().draw_list());
    }
    display.renderer().take_blended_area();
    double painted = 0;
    int frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (int frame = 0; frame < measured_frames; ++frame, ++frames) {
            act(sitting);
            sitting.tick();
            display.renderer().draw(world().draw_list());
            painted += display.renderer().take_blended_area();
        }
    }
    state.counters["screens"] = painted / frames / screen_pixels;
}

void title_frames(benchmark::State& state) {
    Sitting sitting;
    sitting.launch_to_title();
    show_frames(state, sitting, [](Sitting&) {});
}
BENCHMARK(title_frames)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A boss of floor 25, met by climbing, who shoots while the hero fires and jumps.
void boss_frames(benchmark::State& state) {
    Duel duel;
    duel.start_run();
    destroy_all<enemy>();
    duel.hero().change_enemy();
    duel.await_fight();
    duel.skip_to_floor(25);
    show_frames(state, duel, [](Sitting& sitting) {
        auto& fight = static_cast<Duel&>(sitting);
        set_v2s(slot_hp, 100);
        if (fight.ticks_played % 20 == 0)
            fight.next_input.touches[0] = {.at = Duel::fire_half, .pressed = true, .released = true};
        if (fight.ticks_played % 50 == 0)
            fight.next_input.touches[1] = {.at = Duel::jump_half, .pressed = true, .released = true};
    });
}
BENCHMARK(boss_frames)->Iterations(1)->Unit(benchmark::kMillisecond);

const Target title({.what = "What a frame of the title paints, in screens",
                    .benchmark = "title_frames",
                    .counter = "screens",
                    .at_most = 2.4});
const Target boss({.what = "What a frame of a boss fight paints, in screens",
                   .benchmark = "boss_frames",
                   .counter = "screens",
                   .at_most = 2.3});

}  // namespace
}  // namespace td
