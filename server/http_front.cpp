/*
 * Serves HTTP with one thread that waits on the sockets and a pool of workers that compute
 * answers. The loop thread gathers a request until its framing says it is whole, then hands the
 * bytes to a worker, which runs them through the HTTP library over an in-memory stream. The
 * finished answer comes back through a locked list and an eventfd, and the loop thread writes it
 * out. Connections belong to the loop thread alone; workers know them only by id. Each connection
 * carries one request and is then closed.
 */
#include "server/http_front.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>
#include <httplib.h>

#include "server/request_framing.h"
#include "server/service.h"

namespace td::server {
namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;
using HandlerResponse = httplib::Server::HandlerResponse;
using SteadyClock = std::chrono::steady_clock;

/// Longer than any real path. The library routes with `std::regex`, which recurses once for every character.
constexpr std::size_t max_routed_path = 64;

void send(const Answer& answer, Response& response) {
    response.status = answer.status;
    response.set_content(answer.body, "application/json; charset=utf-8");
}

// An exception becomes a plain 500 here: its text goes to the operator's error output and not to
// the client.
Answer answer(Service& service, const Request& request, std::string_view body) {
    try {
        return service.handle(request.method, request.target, body);
    } catch (const std::exception& error) {
        fmt::print(stderr, "towerduel-server: {}\n", error.what());
        return {500, R"({"error":"internal error"})"};
    }
}

/// Reads the body itself: left to the library, a form may not pass 8 KB and a compressed one has no limit.
Answer answer_post(Service& service, const Request& request, const ContentReader& read) {
    std::string body;
    const bool is_whole = !request.is_multipart_form_data() && read([&](const char* bytes, std::size_t size) {
        body.append(bytes, size);
        // Appends first and compares afterwards, so a body that stops the reading is longer than
        // the limit. That is how it is told apart below from one that could not be read.
        return body.size() <= Service::max_body_size;
    });
    const bool is_too_large = body.size() > Service::max_body_size;
    if (!is_whole && !is_too_large) return {400, R"({"error":"unreadable body"})"};
    return answer(service, request, body);
}

void route_everything(httplib::Server& server, Service& service) {
    server.set_pre_routing_handler([&service](const Request& request, Response& response) {
        // `Unhandled` lets the library go on to the POST route, which can read a body. Everything
        // else, a POST with an overlong path included, is answered here with an empty body and
        // never meets the regex.
        if (request.method == "POST" && request.path.size() <= max_routed_path) return HandlerResponse::Unhandled;
        send(answer(service, request, {}), response);
        return HandlerResponse::Handled;
    });
    // `[\s\S]` also matches line breaks, which `.` does not, and a decoded path may contain them.
    server.Post(R"([\s\S]*)", [&service](const Request& request, Response& response, const ContentReader& read) {
        send(answer_post(service, request, read), response);
    });
}

/// A request that has arrived whole, as the library reads it, and the answer that it writes.
class HeldExchange final : public httplib::Stream {
public:
    // Keeps only a view, so the request's bytes must outlive the exchange.
    explicit HeldExchange(std::string_view request) : request_(request) {}

    [[nodiscard]] bool is_readable() const override { return true; }
    [[nodiscard]] bool is_writable() const override { return true; }

    // Returns 0 once the request is used up, which the library takes for the end of the stream.
    ssize_t read(char* bytes, std::size_t size) override {
        const std::string_view taken = request_.substr(0, size);
        std::ranges::copy(taken, bytes);
        request_.remove_prefix(taken.size());
        return static_cast<ssize_t>(taken.size());
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        answer_.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    // Nothing that answers asks who is at either end.
    void get_remote_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    [[nodiscard]] socket_t socket() const override { return INVALID_SOCKET; }

    std::string& answer() { return answer_; }

private:
    std::string_view request_;
    std::string answer_;
};

/// The library's server without sockets of its own: it takes a whole request apart, routes it and writes the answer.
class Responder final : public httplib::Server {
public:
    explicit Responder(Service& service) { route_everything(*this, service); }

    // Workers call this at the same time on one `Responder`; what belongs to a single request
    // lives in the local exchange.
    std::string respond(std::string_view request) {
        HeldExchange exchange(request);
        bool is_closed = false;
        process_request(exchange, /*close_connection=*/true, is_closed, [](Request& /*request*/) {});
        return std::move(exchange.answer());
    }
};

constexpr std::string_view continue_line = "HTTP/1.1 100 Continue\r\n\r\n";

std::string_view reason_phrase(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 408: return "Request Timeout";
        case 413: return "Payload Too Large";
        case 414: return "URI Too Long";
        case 431: return "Request Header Fields Too Large";
        case 501: return "Not Implemented";
        default: return "Internal Server Error";
    }
}

/// An answer of the front's own, to a request that never reached the workers. The reason quotes nothing.
std::string refusal(int status, std::string_view reason) {
    // The reason is pasted in unescaped, so it must hold no quotes or backslashes. `request too
    // slow` makes a body of 28 bytes, which is the Content-Length sent.
    const std::string body = fmt::format(R"({{"error":"{}"}})", reason);
    return fmt::format(
        "HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Type: application/json; charset=utf-8\r\n"
        "Content-Length: {}\r\n\r\n{}",
        status, reason_phrase(status), body.size(), body);
}

// Reads `errno`, so it has to come straight after the call that failed.
bool would_block() { return errno == EAGAIN || errno == EWOULDBLOCK; }

/// Listens with room for many waiting connections: with only a few, a crowd of games that connect at once is partly
/// turned away, and each of those tries again only a second or more later.
int listen_on(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) == 0) {
        // A host name may resolve to several addresses; the first that can be both bound and
        // listened on is used.
        for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
            const int socket =
                ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol);
            if (socket < 0) continue;
            // Not SO_REUSEPORT, under which a second server would quietly take half of the requests.
            const int yes = 1;
            // Lets a restarted server bind although connections of the previous run still linger
            // in TIME_WAIT.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            if (bind(socket, address->ai_addr, address->ai_addrlen) == 0 && listen(socket, SOMAXCONN) == 0) {
                freeaddrinfo(found);
                return socket;
            }
            close(socket);
        }
        freeaddrinfo(found);
    }
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
}

// Asks the system instead of repeating the requested port, because port 0 means that the system
// picks one.
int port_of(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

}  // namespace

/// The thread that waits on every connection, and the workers that answer whole requests. A connection is read until
/// its request is whole, handed to a worker, written to once the worker has answered, and then drained of whatever
/// else the client sends until it closes, so that the answer is not lost to a reset.
class HttpFront::Loop {
public:
    Loop(Service& service, int listener, std::chrono::milliseconds deadline)
        : responder_(service),
          deadline_(deadline),
          listener_(listener),
          epoll_(epoll_create1(EPOLL_CLOEXEC)),
          wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
          workers_(std::max(2U, std::thread::hardware_concurrency())) {
        if (epoll_ < 0 || wake_ < 0) throw std::runtime_error("cannot wait on connections");
        add(listener_, listener_id, EPOLLIN);
        add(wake_, wake_id, EPOLLIN);
        // Started last: the thread uses the descriptors and members prepared above.
        thread_ = std::thread([this] { run(); });
    }
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    // The order matters. The flag is set before the wake, so the loop sees it on waking. The loop
    // is joined while the workers still run, because it stays until the answers under way are
    // written. The workers end before `wake_` is closed, because one may still be about to write
    // to it after its answer has been taken.
    ~Loop() {
        is_stopping_ = true;
        wake();
        thread_.join();
        workers_.shutdown();
        close(wake_);
        close(epoll_);
        close(listener_);
    }

private:
    static constexpr std::uint64_t listener_id = 0;
    static constexpr std::uint64_t wake_id = 1;
    static constexpr std::chrono::milliseconds accepting_pause{100};
    /// What is read from a connection before the others have their turn.
    using Piece = std::array<char, 16 * 1024>;
    // At most 4 × 16 KiB = 64 KiB a turn. The sockets are watched level-triggered, so epoll
    // reports what is left over in the next round.
    static constexpr int pieces_at_a_turn = 4;

    // Phases follow one another in this order, except that a request refused by its framing goes
    // from reading straight to writing.
    enum class Phase { reading, answering, writing, draining };

    // Does not close its socket when destroyed: `close_connection` does that.
    struct Connection {
        explicit Connection(int accepted) : socket(accepted) {}

        int socket;
        Phase phase = Phase::reading;
        SteadyClock::time_point deadline;
        std::string bytes;  ///< The request so far, and then its answer.
        std::size_t written = 0;
        RequestFraming framing{Service::max_body_size};
        bool has_sent_continue = false;
        // Whether epoll knows the socket, which decides between adding it and modifying it.
        bool is_watched = false;

        // The phases counted by `under_way_`. A change of phase into or out of these two has to
        // adjust that count, or stopping would end too early or never.
        [[nodiscard]] bool is_under_way() const { return phase == Phase::answering || phase == Phase::writing; }
    };

    /// When a connection's deadline falls. Every deadline is as far from when it was set, so they come in order.
    struct Due {
        SteadyClock::time_point when;
        std::uint64_t id;
    };

    struct Answered {
        std::uint64_t id;
        std::string answer;
    };

    void run() {
        std::array<epoll_event, 256> events{};
        // After the stop is asked for, the rounds go on until no answer is being worked out or
        // written.
        while (!is_stopping_ || under_way_ > 0) {
            const int count = epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), wait_time());
            for (int index = 0; index < count; ++index) {
                const std::uint64_t id = events[index].data.u64;
                if (id == listener_id) {
                    accept_all();
                } else if (id == wake_id) {
                    take_answers();
                } else if (const auto found = connections_.find(id); found != connections_.end()) {
                    on_ready(found->first, found->second);
                }
            }
            const auto now = SteadyClock::now();
            // Comes after the events, so a request completed in this round is not called late.
            expire(now);
            if (is_accepting_paused_ && now >= accepting_resumes_) resume_accepting();
            if (is_stopping_) stop_taking();
        }
    }

    [[nodiscard]] int wait_time() const {
        SteadyClock::time_point next = SteadyClock::time_point::max();
        // The front is the earliest, as the deadlines are in order. It may be out of date, which
        // costs one needless round.
        if (!dues_.empty()) next = dues_.front().when;
        if (is_accepting_paused_) next = std::min(next, accepting_resumes_);
        if (next == SteadyClock::time_point::max()) return -1;
        // Rounded up: with 0.4 ms left, rounding down would give 0 and the loop would spin until
        // the deadline. The clamp below keeps a deadline already past from turning into a negative
        // timeout, which means to wait without end.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - SteadyClock::now());
        return static_cast<int>(std::max<std::int64_t>(0, left.count()));
    }

    void accept_all() {
        for (;;) {
            const int socket = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket >= 0) {
                open(socket);
            } else if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // The waiting connections stay queued; looking at them again at once would only spin.
                return pause_accepting();
            } else if (errno != EINTR && errno != ECONNABORTED) {
                return;
            }
        }
    }

    void open(int socket) {
        const int yes = 1;
        // Sends small writes at once instead of holding them back to be joined with later ones.
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        const std::uint64_t id = next_id_++;
        Connection& connection = connections_.try_emplace(id, socket).first->second;
        watch(id, connection, EPOLLIN | EPOLLRDHUP);
        start_clock(id, connection);
    }

    // Any of these calls may close the connection, so the reference must not be used after they
    // return.
    void on_ready(std::uint64_t id, Connection& connection) {
        switch (connection.phase) {
            case Phase::reading: return read_request(id, connection);
            case Phase::writing: return write_answer(id, connection);
            case Phase::draining: return drain(id, connection);
            case Phase::answering: return;
        }
    }

    void read_request(std::uint64_t id, Connection& connection) {
        Piece piece;
        auto verdict = RequestFraming::Verdict::partial;
        bool has_ended = false;
        for (int turn = 0; turn < pieces_at_a_turn && verdict == RequestFraming::Verdict::partial && !has_ended;
             ++turn) {
            const ssize_t count = recv(connection.socket, piece.data(), piece.size(), 0);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0 && would_block()) break;
            // Zero means that the client has finished sending; any error left at this point ends
            // the connection as well.
            has_ended = count <= 0;
            connection.bytes.append(piece.data(), std::max<ssize_t>(count, 0));
            // The framing is given everything read so far, not just the new piece.
            verdict = connection.framing.take(connection.bytes);
        }
        // The verdict comes before `has_ended`, so a client that closes its sending side right
        // after a whole request still gets an answer.
        switch (verdict) {
            case RequestFraming::Verdict::whole: return hand_over(id, connection);
            case RequestFraming::Verdict::refused:
                return start_answer(id, connection, refusal(connection.framing.status(), connection.framing.reason()));
            case RequestFraming::Verdict::partial: break;
        }
        if (has_ended) return close_connection(id);
        if (connection.framing.expects_continue() && !connection.has_sent_continue) {
            // The first thing sent on the connection: it fits in the socket's buffer.
            ::send(connection.socket, continue_line.data(), continue_line.size(), MSG_NOSIGNAL);
            connection.has_sent_continue = true;
        }
    }

    void hand_over(std::uint64_t id, Connection& connection) {
        // Bytes beyond the framed request are dropped, as the connection gets one answer only.
        connection.bytes.resize(connection.framing.size());
        connection.phase = Phase::answering;
        // No entry in `dues_` can equal this, so the time a worker takes never expires the
        // connection.
        connection.deadline = SteadyClock::time_point::max();
        ++under_way_;
        unwatch(connection);
        // Captures the id and the bytes by value and no reference to the connection, so the worker
        // needs no lock on the connections.
        workers_.enqueue([this, id, request = std::move(connection.bytes), went_on = connection.has_sent_continue] {
            std::string answer;
            try {
                answer = responder_.respond(request);
            } catch (const std::exception& error) {
                fmt::print(stderr, "towerduel-server: {}\n", error.what());
            }
            // The client has been told to go on already.
            if (went_on && answer.starts_with(continue_line)) answer.erase(0, continue_line.size());
            // Every task has to deliver something: without an answer the connection would stay in
            // its phase with no deadline, and stopping would wait for it forever.
            if (answer.empty()) answer = refusal(500, "internal error");
            {
                const std::scoped_lock lock(answered_mutex_);
                answered_.push_back({id, std::move(answer)});
            }
            // Only after the answer is in the list. The other way round, the loop could wake, find
            // nothing and go back to sleep.
            wake();
        });
    }

    void take_answers() {
        std::uint64_t count = 0;
        // Resets the eventfd before the list is taken. If the list came first, an answer added
        // between the two steps would have its wake-up swallowed and would lie there until the
        // next one.
        [[maybe_unused]] const ssize_t read = ::read(wake_, &count, sizeof count);
        std::vector<Answered> answered;
        {
            const std::scoped_lock lock(answered_mutex_);
            // Takes the whole list in one swap, so that workers are not held up while answers are
            // written to sockets.
            answered.swap(answered_);
        }
        for (Answered& each : answered) {
            if (const auto found = connections_.find(each.id); found != connections_.end()) {
                start_answer(each.id, found->second, std::move(each.answer));
            }
        }
    }

    void start_answer(std::uint64_t id, Connection& connection, std::string answer) {
        // An answer from a worker was counted when its request was handed over; a refusal comes
        // straight from reading and is counted here.
        if (!connection.is_under_way()) ++under_way_;
        connection.phase = Phase::writing;
        connection.bytes = std::move(answer);
        connection.written = 0;
        start_clock(id, connection);
        // Tried at once; epoll is asked to report room only if the socket's buffer fills up.
        write_answer(id, connection);
    }

    void write_answer(std::uint64_t id, Connection& connection) {
        while (connection.written < connection.bytes.size()) {
            const std::size_t left = connection.bytes.size() - connection.written;
            const ssize_t count =
                ::send(connection.socket, connection.bytes.data() + connection.written, left, MSG_NOSIGNAL);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0 && would_block()) return watch(id, connection, EPOLLOUT);
            if (count <= 0) return close_connection(id);
            // Progress does not renew the deadline: the whole answer has to be taken within the
            // one set in `start_answer`.
            connection.written += count;
        }
        // Tells the client that the answer is complete, while leaving the socket open for reading.
        shutdown(connection.socket, SHUT_WR);
        connection.phase = Phase::draining;
        connection.bytes = {};
        // Counted down by hand, since the phase has already changed and `close_connection` will
        // not do it for a draining connection.
        --under_way_;
        start_clock(id, connection);
        watch(id, connection, EPOLLIN | EPOLLRDHUP);
    }

    void drain(std::uint64_t id, Connection& connection) {
        Piece piece;
        for (int turn = 0; turn < pieces_at_a_turn; ++turn) {
            const ssize_t count = recv(connection.socket, piece.data(), piece.size(), 0);
            // What arrives is thrown away; only the end of the stream or an error leads on to the
            // close.
            if (count > 0 || (count < 0 && errno == EINTR)) continue;
            if (count < 0 && would_block()) return;
            return close_connection(id);
        }
    }

    void start_clock(std::uint64_t id, Connection& connection) {
        connection.deadline = SteadyClock::now() + deadline_;
        // Earlier entries for the same connection stay in the queue and are recognised as outdated
        // in `expire`.
        dues_.push_back({connection.deadline, id});
    }

    /// A request that is late is told so; an answer that is not taken, or a client that will not close, is left.
    void expire(SteadyClock::time_point now) {
        for (; !dues_.empty() && dues_.front().when <= now; dues_.pop_front()) {
            const auto found = connections_.find(dues_.front().id);
            // Skips entries whose connection is gone or has had its clock restarted. With a
            // deadline of 30 s, a connection opened at 0 whose answer starts at 10 has entries for
            // 30 and 40; at 30 its deadline reads 40, so the first entry is dropped and only the
            // second can close it.
            if (found == connections_.end() || found->second.deadline != dues_.front().when) continue;
            const Connection& connection = found->second;
            if (connection.phase == Phase::reading) {
                const std::string late = refusal(408, "request too slow");
                ::send(connection.socket, late.data(), late.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            close_connection(found->first);
        }
    }

    /// Once stopping: no new connections, and none that has not yet been handed to a worker.
    void stop_taking() {
        epoll_ctl(epoll_, EPOLL_CTL_DEL, listener_, nullptr);
        // Collected first, because closing erases from the map being walked.
        std::vector<std::uint64_t> idle;
        for (const auto& [id, connection] : connections_) {
            if (!connection.is_under_way()) idle.push_back(id);
        }
        for (const std::uint64_t id : idle) close_connection(id);
    }

    void pause_accepting() {
        // Left in epoll, the listener would be reported again at once for as long as connections
        // are queued.
        epoll_ctl(epoll_, EPOLL_CTL_DEL, listener_, nullptr);
        is_accepting_paused_ = true;
        accepting_resumes_ = SteadyClock::now() + accepting_pause;
    }

    void resume_accepting() {
        is_accepting_paused_ = false;
        // While stopping the listener stays out, as `stop_taking` has removed it.
        if (!is_stopping_) add(listener_, listener_id, EPOLLIN);
    }

    // The id must belong to an open connection: the lookup is not checked. Looks at the phase
    // before erasing, to keep `under_way_` right.
    void close_connection(std::uint64_t id) {
        const auto found = connections_.find(id);
        if (found->second.is_under_way()) --under_way_;
        // Closing the descriptor also takes it out of epoll.
        close(found->second.socket);
        connections_.erase(found);
    }

    void add(int socket, std::uint64_t id, std::uint32_t events) const {
        epoll_event event{.events = events, .data = {.u64 = id}};
        epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event);
    }

    void watch(std::uint64_t id, Connection& connection, std::uint32_t events) const {
        epoll_event event{.events = events, .data = {.u64 = id}};
        epoll_ctl(epoll_, connection.is_watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, connection.socket, &event);
        connection.is_watched = true;
    }

    /// While a worker answers there is nothing to wait for; a client that hangs up is found when the answer is written.
    void unwatch(Connection& connection) const {
        epoll_ctl(epoll_, EPOLL_CTL_DEL, connection.socket, nullptr);
        connection.is_watched = false;
    }

    // Called from the workers and the destructor as well as being harmless to repeat: the eventfd
    // adds the writes up, and one read clears them all.
    void wake() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
    }

    Responder responder_;
    std::chrono::milliseconds deadline_;
    int listener_;
    int epoll_;
    int wake_;
    std::unordered_map<std::uint64_t, Connection> connections_;
    // Starts at 2, past the ids of the listener and the eventfd.
    std::uint64_t next_id_ = wake_id + 1;
    std::deque<Due> dues_;
    std::size_t under_way_ = 0;  ///< Connections being answered or written to.
    bool is_accepting_paused_ = false;
    SteadyClock::time_point accepting_resumes_;
    // Atomic because the destructor sets it from another thread while the loop reads it.
    std::atomic<bool> is_stopping_ = false;

    httplib::ThreadPool workers_;
    // Guards `answered_`, the list that workers fill and the loop thread empties.
    std::mutex answered_mutex_;
    std::vector<Answered> answered_;
    std::thread thread_;
};

HttpFront::HttpFront(Service& service, const std::string& host, int port, std::chrono::milliseconds deadline)
    : host_(host) {
    const int listener = listen_on(host, port);
    port_ = port_of(listener);
    try {
        loop_ = std::make_unique<Loop>(service, listener, deadline);
    } catch (...) {
        // Until the `Loop` is fully built its destructor does not run, so the listener has to be
        // closed here.
        close(listener);
        throw;
    }
}

// Defined here, where `Loop` is a complete type that can be destroyed.
HttpFront::~HttpFront() = default;

std::string HttpFront::url() const {
    const bool is_ipv6 = host_.find(':') != std::string::npos;
    return fmt::format("http://{}:{}/", is_ipv6 ? fmt::format("[{}]", host_) : host_, port_);
}

}  // namespace td::server
