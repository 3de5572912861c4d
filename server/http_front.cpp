#include "server/http_front.h"

#include <stdexcept>

#include <fmt/core.h>
#include <httplib.h>

#include "server/service.h"

namespace td::server {
namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;
using HandlerResponse = httplib::Server::HandlerResponse;

/// Longer than any real path. The library routes with `std::regex`, which recurses once for every character.
constexpr std::size_t max_routed_path = 64;

void send(const Answer& answer, Response& response) {
    response.status = answer.status;
    response.set_content(answer.body, "application/json; charset=utf-8");
}

Answer answer(Service& service, const Request& request, std::string_view body) {
    try {
        return service.handle(request.method, request.target, body);
    } catch (const std::exception& error) {
        fmt::print(stderr, "towerduel-server: {}\n", error.what());
        return {500, R"({"error":"internal error"})"};
    }
}

/// Reads the body itself: left to the library, a form may not pass 8 KB and a chunked or compressed one has no limit.
Answer answer_post(Service& service, const Request& request, const ContentReader& read) {
    std::string body;
    const bool is_whole = !request.is_multipart_form_data() && read([&](const char* bytes, std::size_t size) {
        body.append(bytes, size);
        return body.size() <= Service::max_body_size;
    });
    const bool is_too_large = body.size() > Service::max_body_size;
    if (!is_whole && !is_too_large) return {400, R"({"error":"unreadable body"})"};
    return answer(service, request, body);
}

void route_everything(httplib::Server& server, Service& service) {
    server.set_pre_routing_handler([&service](const Request& request, Response& response) {
        if (request.method == "POST" && request.path.size() <= max_routed_path) return HandlerResponse::Unhandled;
        send(answer(service, request, {}), response);
        return HandlerResponse::Handled;
    });
    server.Post(R"([\s\S]*)", [&service](const Request& request, Response& response, const ContentReader& read) {
        send(answer_post(service, request, read), response);
    });
}

/// The library's default is SO_REUSEPORT, under which a second server would quietly take half of the requests.
void claim_port_alone(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

int bind_port(httplib::Server& server, const std::string& host, int port) {
    const int bound = port == 0 ? server.bind_to_any_port(host) : server.bind_to_port(host, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    return bound;
}

}  // namespace

HttpFront::HttpFront(Service& service, const std::string& host, int port)
    : server_(std::make_unique<httplib::Server>()), host_(host) {
    route_everything(*server_, service);
    server_->set_socket_options(claim_port_alone);
    server_->set_tcp_nodelay(true);
    // One request to a connection: an idle game then holds no thread, and an unread body is never taken for a request.
    server_->set_keep_alive_max_count(1);
    port_ = bind_port(*server_, host, port);

    listening_ = std::async(std::launch::async, [this] { return server_->listen_after_bind(); });
    // Until the loop runs, `stop` would be ignored and the destructor would wait for ever.
    while (!server_->is_running()) {
        if (listening_.wait_for(std::chrono::milliseconds{1}) == std::future_status::ready) {
            throw std::runtime_error("cannot accept connections");
        }
    }
}

HttpFront::~HttpFront() {
    server_->stop();
    listening_.wait();
}

std::string HttpFront::url() const {
    const bool is_ipv6 = host_.find(':') != std::string::npos;
    return fmt::format("http://{}:{}/", is_ipv6 ? fmt::format("[{}]", host_) : host_, port_);
}

}  // namespace td::server
