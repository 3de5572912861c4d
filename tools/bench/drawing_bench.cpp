// Frames of the game as the window draws them, with the game's own rasteriser in a window of 720 x 1280: how long
// drawing one takes (light frames on the game's thread alone, a heavy one such as the bag's shared with the
// rasteriser's helpers), and how much it paints, the summed area of everything handed to the rasteriser in
// screens. Painted afresh, the tower alone is four screens' worth of layers; kept, it costs one, and the title paints
// 2.2 screens a frame and a boss fight 2.1 (the targets leave room for a little more). The tour's every screen is timed
// as well, and the slowest reported.

#include <benchmark/benchmark.h>

#include <fmt/core.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/target.h"
#include "harness/duel.h"
#include "hub/screens/bag.h"
#include "platform/disk_files.h"
#include "platform/render/offscreen_display.h"

namespace td {
namespace {

constexpr double screen_pixels = screen_width * screen_height;

/// Ticks and draws a frame each iteration, as the window does, timing the drawing alone and counting what it painted.
void draw_frames(benchmark::State& state, Sitting& sitting, void (*act)(Sitting&)) {
    OffscreenDisplay display(whole(screen_width), whole(screen_height), asset_folder());
    for (int warming = 0; warming < 3; ++warming) {
        sitting.tick();
        display.renderer().draw(world().draw_list());
    }
    display.renderer().take_blended_area();
    double painted = 0;
    for ([[maybe_unused]] auto iteration : state) {
        act(sitting);
        sitting.tick();
        const auto begun = std::chrono::steady_clock::now();
        display.renderer().draw(world().draw_list());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
        painted += display.renderer().take_blended_area();
    }
    state.counters["screens"] = painted / static_cast<double>(state.iterations()) / screen_pixels;
}

void title_frames(benchmark::State& state) {
    Sitting sitting;
    sitting.launch_to_title();
    draw_frames(state, sitting, [](Sitting&) {});
}
BENCHMARK(title_frames)->UseManualTime()->Iterations(120)->Unit(benchmark::kMillisecond);

/// A boss of floor 25, met by climbing, who shoots while the hero fires and jumps.
void boss_frames(benchmark::State& state) {
    Duel duel;
    duel.start_run();
    destroy_all<enemy>();
    duel.hero().change_enemy();
    duel.await_fight();
    duel.skip_to_floor(25);
    draw_frames(state, duel, [](Sitting& sitting) {
        auto& fight = static_cast<Duel&>(sitting);
        set_v2s(slot_hp, 100);
        if (fight.ticks_played % 20 == 0)
            fight.next_input.touches[0] = {.at = Duel::fire_half, .pressed = true, .released = true};
        if (fight.ticks_played % 50 == 0)
            fight.next_input.touches[1] = {.at = Duel::jump_half, .pressed = true, .released = true};
    });
}
BENCHMARK(boss_frames)->UseManualTime()->Iterations(120)->Unit(benchmark::kMillisecond);

/// The bag (装备详情) of a hero who carries a treasure of nearly every kind, its bubbles drifting, one of them opened:
/// the heaviest screen to draw, with pictures drawn smaller than their copies over most of the window.
void bag_frames(benchmark::State& state) {
    Duel duel;
    duel.start_run();
    duel.give_gun(gun::future_eye);
    duel.wear(outfit::giant, outfit::butler);
    for (int item = 1; item < 48; item += 3) duel.give_item(item);
    for (int copy = 0; copy < 3; ++copy) duel.give_item(item::deep_sea_heart);
    duel.tick(5);
    duel.press_back();
    const ui_bag& opened = create<ui_bag>();
    duel.tick(60);
    for (const ui_item& bubble : opened.bubbles().all()) {
        if (bubble.type == item::deep_sea_heart) duel.tap(bubble.at);
    }
    duel.tick(30);
    draw_frames(state, duel, [](Sitting&) {});
}
BENCHMARK(bag_frames)->UseManualTime()->Iterations(120)->Unit(benchmark::kMillisecond);

/// Every screen of the tour, drawn by the playtest program as the game draws a screen held still: the slowest frame,
/// as the least of several of its draws.
void tour_frames(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const std::string command = fmt::format("'{}' frames --width 720 2>/dev/null", PLAYTEST_PROGRAM);
        const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        char line[4096];
        int screens = 0;
        double slowest = 0;
        char name[256] = {};
        if (!output || fgets(line, sizeof line, output.get()) == nullptr ||
            std::sscanf(line, "%d %lf %255s", &screens, &slowest, name) != 3) {
            return state.SkipWithError("no figures from the tour");
        }
        state.counters["screens"] = screens;
        state.counters["slowest_us"] = slowest;
        state.SetLabel(name);
    }
}
BENCHMARK(tour_frames)->Iterations(1)->Unit(benchmark::kMillisecond);

const Target title_time({.what = "Drawing a frame of the title with the software device, in microseconds",
                         .benchmark = "title_frames",
                         .at_most = 5000});
const Target boss_time({.what = "Drawing a frame of a boss fight with the software device, in microseconds",
                        .benchmark = "boss_frames",
                        .at_most = 5000});
const Target bag_time({.what = "Drawing a frame of the bag, the heaviest screen, in microseconds",
                       .benchmark = "bag_frames",
                       .at_most = 8000});
const Target tour_time({.what = "Drawing a frame of the slowest of the tour's screens, in microseconds",
                        .benchmark = "tour_frames",
                        .counter = "slowest_us",
                        .at_most = 8000});
const Target title_area({.what = "What a frame of the title paints, in screens",
                         .benchmark = "title_frames",
                         .counter = "screens",
                         .at_most = 2.4});
const Target boss_area({.what = "What a frame of a boss fight paints, in screens",
                        .benchmark = "boss_frames",
                        .counter = "screens",
                        .at_most = 2.3});

}  // namespace
}  // namespace td
