// A rank request and a score submission should cost much the same with 100,000 players as with 1,000. The database is
// a real file, so the time includes each commit's flush; the CPU column shows the cost without that wait.
//
// Over HTTP, a well-behaved game should be answered at once while hundreds of connections ask as slowly as they can,
// and none of many games at once should wait for the kernel to retry its connection.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include "bench/target.h"
#include "server/database.h"
#include "server/http_front.h"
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

    Service& service() { return service_; }

    /// Anyone's new best with a changed save, which is the costly case.
    Answer submit() {
        const std::int64_t player = std::uniform_int_distribution<std::int64_t>(1, size_)(dice_);
        return service_.handle("POST", "/user/",
                               fmt::format("cmd=submit&type=1&score={0}&star=240&data=num%3A7&save={1}{0}&uuid={2:032}",
                                           ++highest_score_, save_, player));
    }

private:
    /// One to a crowd, even of the same size.
    struct Folder {
        explicit Folder(std::int64_t size)
            : path(fs::temp_directory_path() / fmt::format("towerduel-bench-{}-{}-{}", getpid(), size, count++)) {
            fs::create_directory(path);
        }
        ~Folder() { fs::remove_all(path); }

        fs::path path;
        static inline int count = 0;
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

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// What a game asks most: the rankings, and its own bests.
bool ask_as_a_game(httplib::Client& client, int turn) {
    const auto answer = turn % 2 == 0 ? client.Get("/rank/?key=score")
                                      : client.Post("/user/", fmt::format("cmd=score&uuid={:032}", turn % 1000 + 1),
                                                    "application/x-www-form-urlencoded");
    return answer && answer->status == 200;
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

/// Connections that ask as slowly as they can: half send a request's head and then its body a byte every two seconds,
/// half stop in the middle of the head. Each one the server drops is opened again at once, so the attack lasts.
class SlowCrowd {
public:
    static constexpr int tricklers = 200;
    static constexpr int stallers = 200;
    static constexpr Seconds trickle_interval{2};

    explicit SlowCrowd(int port) : port_(port) {
        for (int index = 0; index < tricklers + stallers; ++index) connections_.push_back(open(index < tricklers));
    }
    SlowCrowd(const SlowCrowd&) = delete;
    SlowCrowd& operator=(const SlowCrowd&) = delete;
    ~SlowCrowd() {
        for (const Connection& connection : connections_) close(connection.socket);
    }

    /// Keeps the crowd at it, looking in every 20 ms, until `until`.
    void press(SteadyClock::time_point until) {
        for (SteadyClock::time_point now = SteadyClock::now(); now < until; now = SteadyClock::now()) {
            for (Connection& connection : connections_) look_in(connection, now);
            std::this_thread::sleep_for(std::chrono::milliseconds{20});
        }
    }

    [[nodiscard]] int dropped() const { return dropped_; }

    /// How long the server let any of them be, up to now, with those it still holds.
    [[nodiscard]] Seconds longest_held() const {
        Seconds longest = longest_dropped_;
        for (const Connection& connection : connections_)
            longest = std::max<Seconds>(longest, SteadyClock::now() - connection.opened);
        return longest;
    }

private:
    struct Connection {
        int socket;
        bool trickles;
        SteadyClock::time_point opened;
        SteadyClock::time_point next_byte;
        bool has_sent_head = false;
    };

    Connection open(bool trickles) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Goes on in the background, and a failure shows as a drop.
        (void)connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        const auto now = SteadyClock::now();
        // Spread over the interval, so that some byte arrives at every moment.
        const auto offset = std::chrono::duration_cast<SteadyClock::duration>(trickle_interval * dice_() / dice_.max());
        return {socket, trickles, now, now + offset};
    }

    void look_in(Connection& connection, SteadyClock::time_point now) {
        if (is_dropped(connection.socket)) {
            longest_dropped_ = std::max<Seconds>(longest_dropped_, now - connection.opened);
            ++dropped_;
            close(connection.socket);
            connection = open(connection.trickles);
            return;
        }
        if (!connection.has_sent_head) {
            const std::string_view head = connection.trickles ? trickling_head : stalled_head;
            connection.has_sent_head = send(connection.socket, head.data(), head.size(), MSG_NOSIGNAL) > 0;
        } else if (connection.trickles && now >= connection.next_byte) {
            send(connection.socket, "a", 1, MSG_NOSIGNAL);
            connection.next_byte += std::chrono::duration_cast<SteadyClock::duration>(trickle_interval);
        }
    }

    /// Closed, or refused: whatever the server says before it closes is read and forgotten.
    static bool is_dropped(int socket) {
        char said[512];
        for (;;) {
            const ssize_t read = recv(socket, said, sizeof said, MSG_DONTWAIT);
            if (read > 0) continue;
            return read == 0 || (errno != EAGAIN && errno != ENOTCONN && errno != EINPROGRESS);
        }
    }

    static constexpr std::string_view trickling_head =
        "POST /user/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: 1000\r\n\r\n";
    static constexpr std::string_view stalled_head = "GET /timestamp HTTP/1.1\r\nHost: 127.0.0.1\r\n";

    int port_;
    std::minstd_rand dice_;
    std::vector<Connection> connections_;
    int dropped_ = 0;
    Seconds longest_dropped_{0};
};

/// One game asks, one request after another, while the slow crowd is at it: for twice the server's deadline, so that
/// every slow connection is dropped and opened again along the way.
void server_under_slow_clients(benchmark::State& state) {
    Crowd crowd(1000);
    const HttpFront front(crowd.service());
    for ([[maybe_unused]] auto iteration : state) {
        SlowCrowd slow(front.port());
        const auto end = SteadyClock::now() + 2 * HttpFront::request_deadline + std::chrono::seconds{2};
        std::atomic<bool> is_done = false;
        std::vector<double> waits;
        int refused = 0;
        std::thread game([&] {
            std::this_thread::sleep_for(std::chrono::seconds{1});  // The crowd settles in.
            for (int turn = 0; SteadyClock::now() < end; ++turn) {
                httplib::Client client("127.0.0.1", front.port());
                client.set_read_timeout(std::chrono::seconds{60});
                const auto asked = SteadyClock::now();
                refused += ask_as_a_game(client, turn) ? 0 : 1;
                waits.push_back(Milliseconds(SteadyClock::now() - asked).count());
            }
            is_done = true;
        });
        slow.press(end);
        while (!is_done) slow.press(SteadyClock::now() + std::chrono::milliseconds{100});
        game.join();

        state.counters["p99_ms"] = percentile(waits, 0.99);
        state.counters["slowest_ms"] = percentile(waits, 1);
        state.counters["requests"] = static_cast<double>(waits.size());
        state.counters["refused"] = static_cast<double>(refused);
        state.counters["dropped"] = slow.dropped();
        state.counters["held_s"] = slow.longest_held().count();
    }
}
BENCHMARK(server_under_slow_clients)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// 64 games ask at once, each one request after another on a connection of its own, for ten seconds.
void server_under_64_clients(benchmark::State& state) {
    constexpr int games = 64;
    Crowd crowd(1000);
    const HttpFront front(crowd.service());
    for ([[maybe_unused]] auto iteration : state) {
        const auto end = SteadyClock::now() + std::chrono::seconds{10};
        std::vector<std::vector<double>> waits(games);
        std::atomic<int> refused = 0;
        std::vector<std::thread> threads;
        threads.reserve(games);
        for (int game = 0; game < games; ++game) {
            threads.emplace_back([&, game] {
                for (int turn = game; SteadyClock::now() < end; ++turn) {
                    httplib::Client client("127.0.0.1", front.port());
                    const auto asked = SteadyClock::now();
                    refused += ask_as_a_game(client, turn) ? 0 : 1;
                    waits[game].push_back(Milliseconds(SteadyClock::now() - asked).count());
                }
            });
        }
        for (std::thread& thread : threads) thread.join();

        std::vector<double> all;
        for (const auto& some : waits) all.insert(all.end(), some.begin(), some.end());
        state.counters["slowest_ms"] = percentile(all, 1);
        state.counters["over_1s"] =
            static_cast<double>(std::ranges::count_if(all, [](double wait) { return wait >= 1000; }));
        state.counters["requests"] = static_cast<double>(all.size());
        state.counters["refused"] = static_cast<double>(refused);
    }
}
BENCHMARK(server_under_64_clients)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

const Target answering_under_slow_clients(
    {.what = "A game's 99th-percentile wait with 400 slow connections open, in ms",
     .benchmark = "server_under_slow_clients",
     .counter = "p99_ms",
     .at_most = 100});
const Target dropping_slow_clients({.what = "The longest the server let a slow connection be, in s",
                                    .benchmark = "server_under_slow_clients",
                                    .counter = "held_s",
                                    .at_most = Seconds(HttpFront::request_deadline).count() + 0.5});
const Target answering_many_clients({.what = "The slowest of the requests of 64 games at once, in ms",
                                     .benchmark = "server_under_64_clients",
                                     .counter = "slowest_ms",
                                     .at_most = 1000});

}  // namespace
}  // namespace td::server
