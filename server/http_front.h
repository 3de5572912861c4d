#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace td::server {

class Service;

/// Puts a `Service` on the network for as long as it lives, on threads of its own. It logs no request, since targets
/// and bodies carry players' ids.
///
/// One thread waits on every connection at once and reads each request until it is whole; only then do the workers see
/// it, so a client that sends slowly, or stops halfway, holds nothing but its own connection. A request must arrive
/// whole within the deadline of its connection's start, and its answer must be taken within as long again, or the
/// connection is dropped. Each connection carries one request.
class HttpFront {
public:
    static constexpr std::chrono::seconds request_deadline{10};

    /// Is answering when it returns, or throws `std::runtime_error`. Port 0 takes any free one.
    explicit HttpFront(Service& service, const std::string& host = "127.0.0.1", int port = 0,
                       std::chrono::milliseconds deadline = request_deadline);
    /// Finishes the requests under way.
    ~HttpFront();

    [[nodiscard]] int port() const { return port_; }
    /// The base address for the game, such as "http://127.0.0.1:47820/".
    [[nodiscard]] std::string url() const;

private:
    class Loop;

    std::string host_;
    int port_;
    std::unique_ptr<Loop> loop_;
};

}  // namespace td::server
