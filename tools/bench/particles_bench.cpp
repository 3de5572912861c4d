// A tick of 10,000 live particles, moved and written to the draw list, should take under 0.3 ms and allocate nothing.
// They are born in bursts of random kinds, and those that die are replaced within the measured time.

#include <malloc.h>

#include <benchmark/benchmark.h>

#include "bench/target.h"
#include "frame/effects/particles.h"
#include "harness/fake_devices.h"
#include "runtime/world.h"

namespace td {
namespace {

constexpr std::size_t crowd = 10'000;

double heap_in_use() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void particles_tick(benchmark::State& state) {
    FakeDevices fake;
    World stage(fake.ports());
    part_init();
    const ParticleSystem& layer = *find<ParticleSystem>();

    const auto tick = [&] {
        while (layer.size() < crowd) {
            const auto kind = static_cast<ParticleKind>(random_int(0, particle_kind_count - 1));
            emit(_p_OBJ, kind, screen_centre, std::min<int>(10, crowd - layer.size()));
        }
        stage.tick({});
    };
    for (int i = 0; i < 600; ++i) tick();

    const double warm_heap = heap_in_use();
    for ([[maybe_unused]] auto pass : state) tick();
    const double growth = heap_in_use() - warm_heap;
    state.counters["heap_growth"] = growth;
}

BENCHMARK(particles_tick)->Unit(benchmark::kMicrosecond);

const Target speed({.what = "A tick of 10,000 particles, in microseconds",
                    .benchmark = "particles_tick",
                    .at_most = 300});
const Target allocation({.what = "Heap growth of warm particles, in bytes",
                         .benchmark = "particles_tick",
                         .counter = "heap_growth",
                         .at_most = 0});

}  // namespace
}  // namespace td
