#pragma once

#include <future>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace td::server {

class Service;

/// Puts a `Service` on the network for as long as it lives, on threads of its own. It logs no request, since targets
/// and bodies carry players' ids.
class HttpFront {
public:
    /// Is answering when it returns, or throws `std::runtime_error`. Port 0 takes any free one.
    explicit HttpFront(Service& service, const std::string& host = "127.0.0.1", int port = 0);
    /// Finishes the requests under way.
    ~HttpFront();

    [[nodiscard]] int port() const { return port_; }
    /// The base address for the game, such as "http://127.0.0.1:47820/".
    [[nodiscard]] std::string url() const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::string host_;
    int port_;
    std::future<bool> listening_;
};

}  // namespace td::server
