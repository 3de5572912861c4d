// Each line of the input is one request to a service that already has a player, a save and a league. Its first byte
// picks one of the game's requests and the rest is appended, so that mutations get past routing and the id check.
// Whatever is sent, nothing may throw, and the answer must be JSON with a status of 200 or 4xx.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "server/service.h"

namespace td::server {
namespace {

struct Opening {
    std::string_view method;
    std::string_view target;
    std::string_view body;  ///< Here and in the target, "{}" stands for the player's id.
};

constexpr auto openings = std::to_array<Opening>({
    {"GET", "", ""},
    {"GET", "/config", ""},
    {"GET", "/register/?name=", ""},
    {"GET", "/rank/?key=", ""},
    {"GET", "/item/?uuid={}", ""},
    {"GET", "/log/?uuid={}data=", ""},
    {"GET", "/bug/?name=Ann&bug=", ""},
    {"POST", "/user/", "uuid={}&cmd=score"},
    {"POST", "/user/", "uuid={}&cmd=upload&save="},
    {"POST", "/user/", "uuid={}&cmd=submit&type=1&score="},
    {"POST", "/user/", "uuid={}&cmd=submit&score=9&detail=x&name=x&type="},
    {"POST", "/user/", "uuid={}&cmd=submit&type=6&name="},
    {"POST", "/user/", "uuid=0&cmd=download&sid="},
    {"POST", "/league/", "uuid={}&cmd=query"},
    {"POST", "/league/", "uuid={}&cmd=signup&type="},
    {"POST", "/league/", "uuid={}&cmd=status&leagueid="},
    {"POST", "/league/", "uuid={}&cmd=rank&type=1&leagueid="},
    {"POST", "/league/", "uuid={}&cmd=submit&type=1&leagueid=1&score="},
});

Answer send(Service& service, const std::string& id, std::string_view line) {
    const Opening& opening = openings[static_cast<unsigned char>(line.front()) % openings.size()];
    std::string target = fmt::format(fmt::runtime(opening.target), id);
    std::string body = fmt::format(fmt::runtime(opening.body), id);
    (opening.method == "GET" ? target : body) += line.substr(1);
    return service.handle(opening.method, target, body);
}

bool is_proper(const Answer& answer) {
    return (answer.status == 200 || answer.status / 100 == 4) && nlohmann::json::accept(answer.body);
}

void play(const std::string& input) {
    Moment now{std::chrono::sys_days{std::chrono::year{2030} / 1 / 1}};
    Service service(":memory:", {.clock = [&] { return now; }, .random = std::minstd_rand{}});
    const std::string id = nlohmann::json::parse(service.handle("GET", "/register/?name=Ann").body).at("uuid");
    service.handle("POST", "/user/", "cmd=upload&save=QQ==&uuid=" + id);
    service.handle("POST", "/league/", "cmd=signup&type=1&uuid=" + id);

    std::istringstream lines(input);
    for (std::string line; std::getline(lines, line); now.utc += std::chrono::hours{7}) {
        if (!line.empty() && !is_proper(send(service, id, line))) std::abort();
    }
}

}  // namespace
}  // namespace td::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    td::server::play(std::string(data, data + size));
    return 0;
}
