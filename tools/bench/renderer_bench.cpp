#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "assets/pictures.h"
#include "bench/target.h"
#include "platform/disk_files.h"
#include "platform/render/offscreen_display.h"
#include "platform/render/sdl_device.h"
#include "runtime/canvas.h"

namespace td {
namespace {

/// A swarm of bullets, coins and sparks, both as a draw list and as ready-made triangles.
struct Swarm {
    DrawList list;
    const Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    Swarm(PictureAtlas& atlas, int sprites) {
        constexpr Pic kinds[] = {Pic::bullet, Pic::coin, Pic::p_sparkle, Pic::casing};
        std::mt19937 dice;
        std::uniform_real_distribution<double> share;
        Canvas canvas(list, {});
        for (int i = 0; i < sprites; ++i) {
            const Pic picture = kinds[i % std::size(kinds)];
            const Vec2 at{share(dice) * screen_width, share(dice) * screen_height};
            const double scale = (12 + 20 * share(dice)) / std::max(info(picture).width, info(picture).height);
            const double angle = share(dice) * 360;
            canvas.sprite(picture, at, {.scale = scale, .angle = angle});
            add_triangles(info(picture), atlas.find(picture, 0, scale),
                          {at, polar(scale, angle), polar(scale, angle - 90)});
        }
    }

    void add_triangles(const PictureInfo& picture, const Region& region, const Affine& place) {
        const Quad corners = corners_of({0, 0, picture.width, picture.height}, place * Affine{Vec2{} - picture.origin});
        const Quad texels = corners_of(region.box, {});
        const auto narrow = [](Vec2 v) { return SDL_FPoint{static_cast<float>(v.x), static_cast<float>(v.y)}; };
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<int>(vertices.size()) + corner);
        for (int i = 0; i < 4; ++i) vertices.push_back({narrow(corners[i]), {255, 255, 255, 255}, narrow(texels[i])});
        texture = region.texture;
    }
};

/// Times a frame each of `ours` and `bare` by turns, so that whatever else the machine is doing weighs on both alike,
/// and counts how many times as long ours takes.
template <class Timing, class Ours, class Bare>
void time_over_bare(benchmark::State& state, const Timing& seconds_to, const Ours& ours, const Bare& bare) {
    double with_ours = 0, with_bare = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = seconds_to(ours);
        state.SetIterationTime(seconds);
        with_ours += seconds;
        with_bare += seconds_to(bare);
    }
    state.counters["over_bare"] = with_ours / with_bare;
}

void show_sprites(benchmark::State& state) {
    OffscreenDisplay display(720, 1280, asset_folder(), Drawing::sdl_renderer);
    const Swarm swarm(display.renderer().pictures(), 2000);
    const auto seconds_to = [&](auto draw) {
        const auto begun = std::chrono::steady_clock::now();
        draw();
        display.pixel(0, 0);  // Waits for the picture.
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    };
    const auto draw_list = [&] { display.renderer().draw(swarm.list); };
    const auto draw_bare = [&] {
        display.device().clear(colours::black);
        display.device().draw_triangles(swarm.texture, Blend::normal, swarm.vertices, swarm.indices);
    };

    seconds_to(draw_list);  // Compiles the shaders.
    time_over_bare(state, seconds_to, draw_list, draw_bare);
}
BENCHMARK(show_sprites)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

const Target overhead({.what = "Showing 2,000 sprites, in bare SDL_RenderGeometry calls",
                       .benchmark = "show_sprites",
                       .counter = "over_bare",
                       .at_most = 1.2});

/// What SDL's device adds to a large batch by looking it over for triangles that SDL would refuse, measured as the time
/// of the call that queues the batch, beside SDL's own call alone.
void look_over_sprites(benchmark::State& state) {
    OffscreenDisplay display(720, 1280, asset_folder(), Drawing::sdl_renderer);
    auto& device = static_cast<SdlDevice&>(display.device());
    const Swarm swarm(display.renderer().pictures(), static_cast<int>(state.range(0)));
    const auto seconds_to = [&](auto queue) {
        device.clear(colours::black);
        const auto begun = std::chrono::steady_clock::now();
        queue();
        const auto queued = std::chrono::steady_clock::now();
        display.pixel(0, 0);  // Draws it, untimed.
        return std::chrono::duration<double>(queued - begun).count();
    };
    const auto ours = [&] { device.draw_triangles(nullptr, Blend::normal, swarm.vertices, swarm.indices); };
    const auto bare = [&] {
        SDL_RenderGeometry(device.sdl(), nullptr, swarm.vertices.data(), static_cast<int>(swarm.vertices.size()),
                           swarm.indices.data(), static_cast<int>(swarm.indices.size()));
    };
    time_over_bare(state, seconds_to, ours, bare);
}
BENCHMARK(look_over_sprites)->Arg(20'000)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace td
