#pragma once

#include <string>

#include "harness/fake_devices.h"
#include "server/service.h"

namespace td {

/// The real server, in process and with an empty database, for a sitting that plays online. It tells the time by the
/// sitting's clock and draws the same ids every time, so runs repeat.
///
///     LocalServer server(sitting.fake);
///     sitting.launch_to_title();
class LocalServer {
public:
    /// Answers those devices' requests, and so must outlive their use.
    explicit LocalServer(FakeDevices& devices);

    server::Service service;

    /// Registers somebody else, who joins a league and hands in a result.
    void add_rival(const std::string& name, int league_type, double result);
};

/// The path and query of a URL.
std::string request_target(const std::string& url);

}  // namespace td
