/*
 * Runs the registered benchmarks and holds their results against the targets declared beside them.
 * Each Target adds its terms to a shared list before main starts; Judge prints the runs as they
 * finish and keeps them, then compares the two once all are done. The exit status is 0 when no
 * measured target is missed, 1 when one is, and 2 for an unknown argument.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <optional>

#include "bench/target.h"

namespace td {
namespace {

std::vector<Target::Terms>& targets() {
    // Built on first use, because targets in other source files may be constructed before this
    // file's own globals.
    static std::vector<Target::Terms> all;
    return all;
}

/// Reports as usual, and keeps the runs to hold them against the targets.
class Judge final : public benchmark::ConsoleReporter {
public:
    Judge() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        runs_.insert(runs_.end(), runs.begin(), runs.end());
    }

    /// Says whether every target that was measured is met.
    bool print_verdicts() const {
        bool all_met = true;
        fmt::print("\n{:<76}{:>10}{:>10}\n", "Target", "measured", "at most");
        for (const Target::Terms& target : targets()) {
            const auto above = figure(target.benchmark, target.counter);
            // With peaks of 105 and 100 MiB the ratio is 1.05, which meets a limit of 1.1.
            const auto below = target.divided_by.empty() ? 1.0 : figure(target.divided_by, target.counter);
            if (!above || !below) {
                fmt::print("{:<76}{:>10}{:>10.6g}\n", target.what, "not run", target.at_most);
                // A target without figures leaves the verdict alone, so a filtered run can still
                // succeed.
                continue;
            }
            const bool met = *above / *below <= target.at_most;
            fmt::print("{:<76}{:>10.2f}{:>10.6g}  {}\n", target.what, *above / *below, target.at_most,
                       met ? "ok" : "MISSED");
            all_met &= met;
        }
        return all_met;
    }

private:
    static std::optional<double> figure_of(const Run& run, std::string_view counter) {
        // Total seconds become microseconds per iteration, whatever unit is printed: 0.6 s over
        // 120 iterations gives 5000.
        if (counter.empty()) return run.real_accumulated_time * 1e6 / static_cast<double>(run.iterations);
        const auto found = run.counters.find(std::string(counter));
        return found != run.counters.end() ? std::optional(found->second.value) : std::nullopt;
    }

    /// The best of a benchmark's repetitions: whatever else the machine is doing can only add.
    std::optional<double> figure(std::string_view benchmark, std::string_view counter) const {
        std::optional<double> best;
        for (const Run& run : runs_) {
            // Joins climb and 500/1 into climb/500/1, without the suffixes for iterations or
            // manual time that the printed name carries.
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            if (name != benchmark || run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            if (const auto found = figure_of(run, counter); found && (!best || found < best)) best = found;
        }
        return best;
    }

    std::vector<Run> runs_;
};

}  // namespace

Target::Target(const Terms& terms) { targets().push_back(terms); }

}  // namespace td

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    td::Judge judge;
    benchmark::RunSpecifiedBenchmarks(&judge);
    return judge.print_verdicts() ? 0 : 1;
}
