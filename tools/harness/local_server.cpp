/*
 * Routes the fake network's requests into a real service by direct call, so the answer is ready
 * before send returns. The service reads the fake clock at each call, and moving that clock moves
 * the server's time too.
 */
#include "harness/local_server.h"

#include <random>

#include <fmt/core.h>

#include "online/wire/form.h"
#include "online/wire/json.h"

namespace td {
namespace {

server::Surroundings surroundings_of(FakeClock& clock) {
    // Holds a reference, so the devices must outlive the service.
    const auto now = [&clock] {
        return server::Moment{std::chrono::sys_seconds(std::chrono::seconds(static_cast<long>(clock.now)))};
    };
    return {.clock = now, .random = std::mt19937(1)};
}

}  // namespace

LocalServer::LocalServer(FakeDevices& devices) : service(":memory:", surroundings_of(devices.clock)) {
    devices.http.server = [this](const HttpRequest& request) {
        const char* const method = request.method == HttpRequest::Method::post ? "POST" : "GET";
        auto [status, body] = service.handle(method, request_target(request.url), request.body);
        return HttpAnswer{.complete = true, .status = status, .body = std::move(body)};
    };
}

void LocalServer::add_rival(const std::string& name, int league_type, double result) {
    const Json rival = Json::parse(service.handle("GET", "/register/?name=" + url_encode(name)).body);
    const std::string entry = fmt::format("type={}&uuid={}", league_type, rival["uuid"].text().value());
    // The signup's whole body is the league's id, and goes into the submit as it stands.
    const std::string league = service.handle("POST", "/league/", "cmd=signup&" + entry).body;
    service.handle("POST", "/league/", fmt::format("cmd=submit&{}&leagueid={}&score={}", entry, league, result));
}

// Skips the slashes of "://" so that the first one found begins the path. A URL needs a slash
// after its host: without one, substr throws.
std::string request_target(const std::string& url) { return url.substr(url.find('/', url.find("://") + 3)); }

}  // namespace td
