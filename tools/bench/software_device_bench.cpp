// The game's own rasteriser in a window of 720 x 1280: the cases it was shaped for, one at a time, each on one core
// unless its painting is heavy enough to be shared between threads, as the sprites' and the thin shapes' are. Frames
// of the game as it draws them are timed in drawing_bench.cpp.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <random>

#include "bench/target.h"
#include "platform/render/software_device.h"

namespace td {
namespace {

constexpr SDL_Point window{720, 1280};

/// A disc with a soft rim in a square of clear texels, as most sprites are, with a texel's margin all round as in
/// the atlas.
std::unique_ptr<Texture> disc(Device& device, int side) {
    std::vector<SDL_Color> texels;
    const int whole = side + 2;
    for (int y = 0; y < whole; ++y) {
        for (int x = 0; x < whole; ++x) {
            const double from_centre = std::hypot(x + 0.5 - whole / 2.0, y + 0.5 - whole / 2.0);
            const double alpha = std::clamp(side / 2.0 - from_centre, 0.0, 1.0);
            texels.push_back(
                {255, static_cast<std::uint8_t>(x * 255 / side), 64, static_cast<std::uint8_t>(alpha * 255)});
        }
    }
    auto made = device.make_texture({whole, whole}, Filter::linear);
    device.update(*made, {0, 0, whole, whole}, texels.data(), whole * 4);
    return made;
}
SDL_FRect within_margin(int side) {
    const float margin = 1.0f / static_cast<float>(side + 2);
    return {margin, margin, 1 - 2 * margin, 1 - 2 * margin};
}

void add_quad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, const SDL_FPoint (&corners)[4],
              SDL_FRect texels, SDL_Color colour = {255, 255, 255, 255}) {
    const SDL_FPoint uv[] = {{texels.x, texels.y},
                             {texels.x + texels.w, texels.y},
                             {texels.x + texels.w, texels.y + texels.h},
                             {texels.x, texels.y + texels.h}};
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<int>(vertices.size()) + corner);
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], colour, uv[i]});
}

/// Times each pass of `draw`, after one to warm the caches.
template <class Draw>
void time(benchmark::State& state, Draw draw) {
    draw();
    for ([[maybe_unused]] auto iteration : state) {
        const auto begun = std::chrono::steady_clock::now();
        draw();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
    }
}

void software_sprites(benchmark::State& state) {
    SoftwareDevice device(window);
    const auto picture = disc(device, 64);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::mt19937 dice;
    std::uniform_real_distribution<float> share;
    for (int i = 0; i < state.range(0); ++i) {
        const float x = share(dice) * window.x, y = share(dice) * window.y, radius = 6 + 10 * share(dice);
        const float angle = share(dice) * 6.2832f, c = radius * std::cos(angle), s = radius * std::sin(angle);
        add_quad(vertices, indices,
                 {{x - c + s, y - s - c}, {x + c + s, y + s - c}, {x + c - s, y + s + c}, {x - c - s, y - s + c}},
                 within_margin(64));
    }
    time(state, [&] {
        device.clear(colours::ink);
        device.draw_triangles(picture.get(), Blend::normal, vertices, indices);
    });
}
BENCHMARK(software_sprites)->Arg(2000)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

/// Upright pictures at one texel to a pixel, as much of the interface is: a screen of them.
void software_pictures(benchmark::State& state) {
    SoftwareDevice device(window);
    const auto picture = disc(device, 80);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int y = 0; y < window.y; y += 80) {
        for (int x = 0; x < window.x; x += 80) {
            const auto left = static_cast<float>(x), top = static_cast<float>(y);
            add_quad(vertices, indices, {{left, top}, {left + 80, top}, {left + 80, top + 80}, {left, top + 80}},
                     within_margin(80));
        }
    }
    time(state, [&] {
        device.clear(colours::ink);
        device.draw_triangles(picture.get(), Blend::normal, vertices, indices);
    });
}
BENCHMARK(software_pictures)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

/// A sky of a few texels stretched over the whole window, half see-through.
void software_gradient(benchmark::State& state) {
    SoftwareDevice device(window);
    const SDL_Color texels[] = {{20, 40, 120, 128}, {120, 40, 80, 200}, {255, 160, 64, 96}, {40, 40, 40, 255}};
    auto sky = device.make_texture({2, 2}, Filter::linear);
    device.update(*sky, {0, 0, 2, 2}, texels, 8);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    const auto w = static_cast<float>(window.x), h = static_cast<float>(window.y);
    add_quad(vertices, indices, {{0, 0}, {w, 0}, {w, h}, {0, h}}, {0, 0, 1, 1});
    time(state, [&] { device.draw_triangles(sky.get(), Blend::normal, vertices, indices); });
}
BENCHMARK(software_gradient)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

/// A large picture turned part way round over most of the window, as the rays behind a treasure in the bag are: every
/// pixel of a row reads texels of rows of its own.
void software_turned_picture(benchmark::State& state) {
    SoftwareDevice device(window);
    const auto picture = disc(device, 880);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    add_quad(vertices, indices, {{-67, 584}, {276, 73}, {787, 416}, {444, 927}}, within_margin(880));
    add_quad(vertices, indices, {{444, 73}, {787, 584}, {276, 927}, {-67, 416}}, within_margin(880));
    time(state, [&] {
        device.clear(colours::ink);
        device.draw_triangles(picture.get(), Blend::normal, vertices, indices);
    });
}
BENCHMARK(software_turned_picture)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

/// Glows and pillars of light, as a giant casts them: fans of thin triangles whose colour fades towards the rim, and
/// tall bars with a feathered edge a pixel wide, so that most of the rows they cross hold a pixel or two.
void software_thin_shapes(benchmark::State& state) {
    SoftwareDevice device(window);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    constexpr int spokes = 358;
    for (const SDL_FPoint centre : {SDL_FPoint{200, 400}, SDL_FPoint{500, 800}}) {
        const int first = static_cast<int>(vertices.size());
        vertices.push_back({centre, {255, 220, 120, 200}, {}});
        for (int i = 0; i < spokes; ++i) {
            const double angle = i * 2 * std::numbers::pi / spokes;
            vertices.push_back({{centre.x + static_cast<float>(270 * std::cos(angle)),
                                 centre.y + static_cast<float>(270 * std::sin(angle))},
                                {255, 120, 40, 0},
                                {}});
            indices.insert(indices.end(), {first, first + 1 + i, first + 1 + (i + 1) % spokes});
        }
    }
    for (float x = 40.3F; x < 700; x += 60) {
        const auto bar = [&](float left, float right, SDL_Color from, SDL_Color to) {
            const int first = static_cast<int>(vertices.size());
            vertices.push_back({{left, -400}, from, {}});
            vertices.push_back({{right, -400}, to, {}});
            vertices.push_back({{right, 1000}, to, {}});
            vertices.push_back({{left, 1000}, from, {}});
            for (const int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
        };
        bar(x, x + 1, {106, 206, 255, 0}, {106, 206, 255, 240});
        bar(x + 1, x + 19, {106, 206, 255, 240}, {106, 206, 255, 240});
        bar(x + 19, x + 20, {106, 206, 255, 240}, {106, 206, 255, 0});
    }
    time(state, [&] {
        device.clear(colours::ink);
        device.draw_triangles(nullptr, Blend::normal, vertices, indices);
    });
}
BENCHMARK(software_thin_shapes)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

void software_show(benchmark::State& state) {
    SoftwareDevice device(window);
    const auto scenery = device.make_target(window);
    time(state, [&] { device.show(*scenery, false); });
}
BENCHMARK(software_show)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace td
