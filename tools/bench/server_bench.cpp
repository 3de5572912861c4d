// A rank request and a score submission should cost much the same with 100,000 players as with 1,000. The database is
// a real file, so the time includes each commit's flush; the CPU column shows the cost without that wait.

#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/target.h"
#include "server/database.h"
#include "server/service.h"

namespace td::server {
namespace {

namespace fs = std::filesystem;

/// A service with players who each have a score and a save. A player's id is their number in 32 digits.
class Crowd {
public:
    explicit Crowd(std::int64_t size) : size_(size), service_(folder_.path / "server.db") {
        // Written in one go: through requests, each player would wait for the disk.
        Database database(folder_.path / "server.db");
        database.run(R"(WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?)
                        INSERT INTO players (secret, name) SELECT printf('%032d', n), 'p' || n FROM numbers)",
                     size);
        database.run("INSERT INTO bests SELECT id, 1, -(id * 7919 % ?), 0 FROM players", highest_score_);
        database.run("INSERT INTO saves SELECT id, ?, 0 FROM players", save_);
        database.script("PRAGMA wal_checkpoint(TRUNCATE)");
    }

    Answer rank() { return service_.handle("GET", "/rank/?key=score"); }

    /// Anyone's new best with a changed save, which is the costly case.
    Answer submit() {
        const std::int64_t player = std::uniform_int_distribution<std::int64_t>(1, size_)(dice_);
        return service_.handle("POST", "/user/",
                               fmt::format("cmd=submit&type=1&score={0}&star=240&data=num%3A7&save={1}{0}&uuid={2:032}",
                                           ++highest_score_, save_, player));
    }

private:
    struct Folder {
        explicit Folder(std::int64_t size)
            : path(fs::temp_directory_path() / fmt::format("towerduel-bench-{}-{}", getpid(), size)) {
            fs::create_directory(path);
        }
        ~Folder() { fs::remove_all(path); }

        fs::path path;
    };

    std::int64_t size_;
    Folder folder_{size_};
    Service service_;
    std::mt19937 dice_;
    std::string save_ = std::string(1500, 'A');
    std::int64_t highest_score_ = 1'000'000;
};

void server_request(benchmark::State& state, Answer (Crowd::*request)()) {
    static std::map<std::int64_t, Crowd> crowds;  // Filling a large one takes a while.
    Crowd& crowd = crowds.try_emplace(state.range(0), state.range(0)).first->second;
    for ([[maybe_unused]] auto iteration : state) {
        if ((crowd.*request)().status != 200) return state.SkipWithError("the request was refused");
    }
}

void with_few_and_many_players(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("players")->Arg(1000)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(server_request, rank, &Crowd::rank)->Apply(with_few_and_many_players);
BENCHMARK_CAPTURE(server_request, submit, &Crowd::submit)->Apply(with_few_and_many_players);

const Target ranking({.what = "A rank request with 100,000 players, in those with 1,000",
                      .benchmark = "server_request/rank/players:100000",
                      .divided_by = "server_request/rank/players:1000",
                      .at_most = 2});
const Target submitting({.what = "A score submission with 100,000 players, in those with 1,000",
                         .benchmark = "server_request/submit/players:100000",
                         .divided_by = "server_request/submit/players:1000",
                         .at_most = 2});

}  // namespace
}  // namespace td::server
