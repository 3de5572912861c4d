// Whole climbs, played by the playtest program's autopilot without a window: how long a tick takes over a real run,
// how fast a run goes against the clock on the wall, and whether memory stays put as the tower rises.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/target.h"

namespace td {
namespace {

/// The closing line of one run of `playtest run`, and how long it took.
struct Climb {
    nlohmann::json figures;
    double seconds = 0;
};

Climb play(int floors, bool boost) {
    const std::string command =
        fmt::format("'{}' run --seed 1 --floors {}{} 2>/dev/null", PLAYTEST_PROGRAM, floors, boost ? " --boost" : "");
    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    std::string last_line;
    for (char line[4096]; output && fgets(line, sizeof line, output.get());) last_line = line;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {nlohmann::json::parse(last_line, nullptr, /*allow_exceptions=*/false), seconds};
}

void report(benchmark::State& state, const Climb& run) {
    if (!run.figures.is_object() || !run.figures.contains("tick_us")) return state.SkipWithError("no closing line");
    constexpr double ticks_per_second = 60;
    state.counters["mean_us"] = run.figures["tick_us"]["mean"].get<double>();
    state.counters["p99_us"] = run.figures["tick_us"]["p99"].get<double>();
    state.counters["peak_mib"] = run.figures["peak_rss_mib"].get<double>();
    // Seconds on the wall for each thousand seconds of play.
    state.counters["wall_per_mille"] = 1000 * run.seconds / (run.figures["frames"].get<double>() / ticks_per_second);
}

/// Arguments: the floors to climb, and 1 for a boosted run.
void climb(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        report(state, play(static_cast<int>(state.range(0)), state.range(1) != 0));
    }
}
BENCHMARK(climb)->Args({100, 0})->Args({50, 1})->Args({500, 1})->Iterations(1)->Unit(benchmark::kMillisecond);

const Target mean_tick({.what = "The mean tick of a 100-floor run, in microseconds",
                        .benchmark = "climb/100/0",
                        .counter = "mean_us",
                        .at_most = 100});
const Target p99_tick({.what = "The 99th-percentile tick of a 100-floor run, in microseconds",
                       .benchmark = "climb/100/0",
                       .counter = "p99_us",
                       .at_most = 500});
const Target fast_climb({.what = "Seconds a 500-floor run takes for 1,000 it plays (150 times real time)",
                         .benchmark = "climb/500/1",
                         .counter = "wall_per_mille",
                         .at_most = 1000.0 / 150});
const Target steady_memory({.what = "Peak memory at floor 500, in that at floor 50",
                            .benchmark = "climb/500/1",
                            .counter = "peak_mib",
                            .divided_by = "climb/50/1",
                            .at_most = 1.1});

}  // namespace
}  // namespace td
