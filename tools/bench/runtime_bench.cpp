#include <benchmark/benchmark.h>

#include "assets/pictures.h"
#include "bench/target.h"
#include "harness/fake_devices.h"
#include "runtime/world.h"

namespace td {
namespace {

/// Bounces about a square yard, and flushes while it touches another.
class Mote final : public Instance {
public:
    explicit Mote(double yard_side) : yard_side_(yard_side) { sprite = Pic::coin; }

    void step() override {
        if (!within(x, 0, yard_side_)) velocity.x = -velocity.x;
        if (!within(y, 0, yard_side_)) velocity.y = -velocity.y;
        tint = colours::white;
    }
    void collide() override {
        for_each_touching<Mote>(*this, [this](Mote&) { tint = colours::red; });
    }

private:
    double yard_side_;
};

/// The yard grows with the crowd, so that each mote has as many neighbours however many there are.
void tick(benchmark::State& state) {
    constexpr double spacing = 80;
    const double side = spacing * std::sqrt(state.range(0));
    FakeDevices devices;
    World yard(devices.ports());
    for (int i = 0; i < state.range(0); ++i) {
        create<Mote>({random_real(side), random_real(side)}, side).velocity = polar(3, random_real(360));
    }
    for ([[maybe_unused]] auto iteration : state) yard.tick({});
}
BENCHMARK(tick)->Arg(1000)->Arg(10'000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

const Target scaling({.what = "A tick of 10,000 instances, in ticks of 1,000",
                      .benchmark = "tick/10000",
                      .divided_by = "tick/1000",
                      .at_most = 12});

}  // namespace
}  // namespace td
