#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "server/gift.h"
#include "server/surroundings.h"

namespace td::server {

class Database;

struct Answer {
    int status;
    std::string body;  ///< Always JSON.
};

/// The score server and the league server, without a socket: `HttpFront` puts it on the network, and tests and the
/// playtest tool call it directly. Each call is one transaction, so a refused request changes nothing and an answered
/// one is on the disk. It may be called from any thread.
class Service {
public:
    static constexpr std::size_t max_target_size = 8 * 1024;
    static constexpr std::size_t max_body_size = 512 * 1024;
    static constexpr std::chrono::hours transfer_code_life{72};

    /// Opens or creates the database; ":memory:" makes one that is gone with the service.
    explicit Service(const std::string& database_path, Surroundings surroundings = {});
    ~Service();

    /// Answers a request for `target`, a path with its query such as "/rank/?key=score". A bad request gets a 4xx;
    /// only a failure of the database throws.
    Answer handle(std::string_view method, std::string_view target, std::string_view body = {});

    // The operator's commands, which no request can reach. Both throw `std::invalid_argument` saying what is wrong.
    void send_gift(std::string_view player_name, const Gift& gift, std::string_view message);
    std::string issue_transfer_code(std::string_view player_name);

private:
    void transact(const auto& work);

    Surroundings surroundings_;
    std::mutex mutex_;
    std::unique_ptr<Database> database_;
};

}  // namespace td::server
