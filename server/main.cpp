#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

#include "server/command_line.h"
#include "server/http_front.h"
#include "server/service.h"

namespace td::server {
namespace {

namespace fs = std::filesystem;

/// To be called before any thread starts, so that all of them leave these signals to `sigwait`.
sigset_t hold_stop_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// A mistyped path in an operator's command should not leave an empty database behind.
Service open_existing(const fs::path& database) {
    if (!fs::exists(database)) throw std::runtime_error(fmt::format("there is no database at {}", database.string()));
    return Service(database);
}

void run(const Serve& serve, const fs::path& database) {
    const sigset_t stop_signals = hold_stop_signals();
    if (database.has_parent_path()) fs::create_directories(database.parent_path());
    Service service(database);
    const HttpFront front(service, serve.host, serve.port);
    fmt::print("listening on {}\n", front.url());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stop_signals, &received);
}

void run(const SendGift& send, const fs::path& database) {
    open_existing(database).send_gift(send.player_name, send.gift, send.message);
}

void run(const IssueTransferCode& issue, const fs::path& database) {
    fmt::print("{}\n", open_existing(database).issue_transfer_code(issue.player_name));
}

void run(ShowUsage, const fs::path& /*database*/) { fmt::print("{}", usage); }

/// A slow client holds a connection, and so a descriptor, until its deadline. Under the usual soft limit of 1,024 a
/// thousand of them would keep every other game waiting, so the server takes all that the system allows it.
void open_as_many_connections_as_allowed() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

}  // namespace
}  // namespace td::server

int main(int argc, char** argv) {
    using namespace td::server;

    umask(S_IRWXG | S_IRWXO);  // The database holds every player's credential.
    open_as_many_connections_as_allowed();
    try {
        const CommandLine line = parse_command_line({argv + 1, argv + argc});
        std::visit([&](const auto& command) { run(command, line.database); }, line.command);
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& mistake) {
        fmt::print(stderr, "towerduel-server: {}\n{}", mistake.what(), usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "towerduel-server: {}\n", error.what());
    }
    return EXIT_FAILURE;
}
