/*
 * Talks to a running score server over real loopback connections, to check what the HTTP layer
 * adds around the service: decoding, body lengths, deadlines, limits and concurrency. Ordinary
 * requests go through the httplib client, while Wire sends raw bytes where a test needs a
 * malformed, unfinished or slow request. The fixture's server and the extra ones with their own
 * deadlines share one service, so a result can also be checked by asking the service directly.
 */
#include "server/http_front.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

#include <httplib.h>

#include "tests/server/served.h"

namespace td::server {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr const char* form_type = "application/x-www-form-urlencoded";

/// A connection that sends what the test says, when it says, and reads what comes back, waiting 5 s at most.
class Wire {
public:
    explicit Wire(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot connect");
        }
        // Without this limit a server that never answers would hang the test. When it runs out,
        // recv() fails and some() returns an empty string, just as when the server has closed.
        const timeval patience{.tv_sec = 5, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    // The destructor closes the descriptor, so a copy would close it twice.
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;
    ~Wire() { close(socket_); }

    // The server may have closed already. MSG_NOSIGNAL turns that into an error, which is ignored
    // here, instead of a signal that would end the test program.
    void send(std::string_view bytes) const { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// What has come so far, waiting for something if nothing has.
    [[nodiscard]] std::string some(int flags = 0) const {
        char piece[4096];
        const ssize_t count = recv(socket_, piece, sizeof piece, flags);
        return count > 0 ? std::string(piece, count) : "";
    }

    /// Everything, once the server closes.
    [[nodiscard]] std::string rest() const {
        std::string all;
        for (std::string piece = some(); !piece.empty(); piece = some()) all += piece;
        return all;
    }

    /// Whether the server has said something or closed.
    [[nodiscard]] bool has_heard() const {
        char letter = 0;
        // Peeking leaves the byte for rest() to read, and the call does not wait. A count of 0
        // means closed, and an error other than "nothing yet", such as a reset, counts as heard as
        // well.
        const ssize_t count = recv(socket_, &letter, 1, MSG_PEEK | MSG_DONTWAIT);
        return count >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    int socket_;
};

/// The head of a request to the score server, with whatever else the test gives it.
std::string head(std::string_view fields) {
    return fmt::format("POST /user/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: {}\r\n{}\r\n", form_type, fields);
}

class OverHttp : public Served {
protected:
    // A request that got no answer at all gives -1, which matches no HTTP status.
    static int status_of(const httplib::Result& result) { return result ? result->status : -1; }

    // The order matters: the client needs the port of a front that already exists.
    HttpFront front{service};
    httplib::Client client{"127.0.0.1", front.port()};
    const std::string ann = enrol("Ann");
};

TEST_F(OverHttp, ValuesAreDecodedExactlyOnce) {
    // The client would otherwise encode the path itself, and the server would see other bytes than
    // those written here.
    client.set_url_encode(false);
    const auto answer = client.Get("/register/?name=%E5%A1%94%2541%26%2B&mac=");
    ASSERT_EQ(status_of(answer), 200);
    // %2541 becomes %41 after one decoding and would become A after two. The encoded & and +
    // belong to the name, and must not split it or turn into a space.
    EXPECT_EQ(Json::parse(answer->body).at("name"), "塔%41&+");
}

TEST_F(OverHttp, ALargeSaveArrivesWhole) {
    const std::string save(300'000, 'A');
    EXPECT_EQ(status_of(client.Post("/user/", "cmd=upload&uuid=" + ann + "&save=" + save, form_type)), 200);
    // Compared inside EXPECT_TRUE so that a failure does not print 300,000 letters.
    EXPECT_TRUE(post("/user/", "cmd=download&uuid=0&sid={}", service.issue_transfer_code("Ann")).at("save") == save);

    // In chunks of a length of their own.
    const std::string other_save(300'000, 'B');
    const std::string body = "cmd=upload&uuid=" + ann + "&save=" + other_save;
    const auto chunked = client.Post(
        "/user/",
        [&, sent = std::size_t{0}](std::size_t /*offset*/, httplib::DataSink& sink) mutable {
            const std::string_view piece = std::string_view(body).substr(sent, 7000);
            sent += piece.size();
            if (piece.empty()) {
                sink.done();
            } else {
                sink.write(piece.data(), piece.size());
            }
            return true;
        },
        form_type);
    EXPECT_EQ(status_of(chunked), 200);
    EXPECT_TRUE(post("/user/", "cmd=download&uuid=0&sid={}", service.issue_transfer_code("Ann")).at("save") ==
                other_save);
}

TEST_F(OverHttp, ABodyWhoseLengthCouldBeReadTwoWaysGetsA400) {
    const std::string body = "cmd=score&uuid=" + ann;
    for (const std::string& fields : {
             // 15 is the length of the body up to and including "uuid=", so a reader trusting the
             // second length would cut off the id and take it for the start of another request.
             fmt::format("Content-Length: {}\r\nContent-Length: 15\r\n", body.size()),
             fmt::format("Content-Length: {}\r\nTransfer-Encoding: chunked\r\n", body.size()),
         }) {
        const Wire wire(front.port());
        wire.send(head(fields) + body);
        const std::string answer = wire.rest();
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 400 ")) << fields;
        EXPECT_THAT(answer, HasSubstr(R"({"error":)")) << fields;
    }
}

TEST_F(OverHttp, AClientThatWaitsToBeToldToSendItsBodyIsToldOnce) {
    const std::string body = "cmd=score&uuid=" + ann;
    const Wire wire(front.port());
    wire.send(head(fmt::format("Content-Length: {}\r\nExpect: 100-continue\r\n", body.size())));
    EXPECT_EQ(wire.some(), "HTTP/1.1 100 Continue\r\n\r\n");
    wire.send(body);
    // A second "100 Continue" would come first here and fail the check for 200.
    const std::string answer = wire.rest();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200 "));
    EXPECT_THAT(answer, HasSubstr(R"("time":-1)"));
}

TEST_F(OverHttp, SlowClientsHoldNothingButTheirOwnConnections) {
    // A deadline of a minute keeps the slow connections open for the whole test, so the server
    // cannot pass by dropping them.
    const HttpFront patient(service, "127.0.0.1", 0, std::chrono::minutes{1});
    std::vector<std::unique_ptr<Wire>> slow;
    for (int each = 0; each < 40; ++each) {
        slow.push_back(std::make_unique<Wire>(patient.port()));
        // One kind stops 4 bytes into a body of 100, the other before the blank line that ends its
        // head.
        slow.back()->send(head("Content-Length: 100\r\n") + "cmd=");
        slow.push_back(std::make_unique<Wire>(patient.port()));
        slow.back()->send("GET /timestamp HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    httplib::Client game("127.0.0.1", patient.port());
    game.set_read_timeout(std::chrono::seconds{5});
    EXPECT_EQ(status_of(game.Get("/timestamp")), 200);
    EXPECT_EQ(status_of(game.Post("/user/", "cmd=score&uuid=" + ann, form_type)), 200);
    // Still neither answered nor closed, so the quick requests were served beside the slow ones.
    EXPECT_FALSE(slow.front()->has_heard());
}

TEST_F(OverHttp, ARequestNotWholeByItsDeadlineIsDroppedHoweverItTrickles) {
    const HttpFront hasty(service, "127.0.0.1", 0, std::chrono::milliseconds{200});
    const Wire stalled(hasty.port());
    stalled.send("GET /timestamp HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    const Wire trickling(hasty.port());
    trickling.send(head("Content-Length: 100\r\n"));
    int bytes_sent = 0;
    // At 50 ms a byte the body would take 5 s, while no pause comes near 200 ms. A limit on
    // silence alone would let it through; the deadline has to cover the whole request.
    for (; bytes_sent < 100 && !trickling.has_heard(); ++bytes_sent) {
        trickling.send("a");
        std::this_thread::sleep_for(std::chrono::milliseconds{50});
    }
    EXPECT_LT(bytes_sent, 100);
    for (const Wire* wire : {&stalled, &trickling}) {
        const std::string answer = wire->rest();
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 408 "));
        // The stalled request named its path but never ended its head, so it must not be served as
        // if it were whole.
        EXPECT_THAT(answer, Not(HasSubstr("timestamp")));
    }
}

TEST_F(OverHttp, HostileRequestsGetA4xx) {
    // 9,001 characters are too long for a path, while the 8,001 of the next request still fit and
    // merely lead nowhere.
    EXPECT_EQ(status_of(client.Get("/" + std::string(9000, 'x'))), 414);
    EXPECT_EQ(status_of(client.Post("/" + std::string(8000, 'x'))), 404);
    EXPECT_EQ(status_of(client.Delete("/user/")), 405);
    EXPECT_EQ(status_of(client.Post("/user/", httplib::MultipartFormDataItems{{"cmd", "score", "", ""}})), 400);

    // The save alone is as long as a body may be, so the fields before it push the whole over the
    // limit.
    const std::string oversized = "cmd=upload&uuid=" + ann + "&save=" + std::string(Service::max_body_size, 'A');
    EXPECT_EQ(status_of(client.Post("/user/", oversized, form_type)), 413);
    client.set_compress(true);  // Small on the wire, too large once unpacked.
    EXPECT_EQ(status_of(client.Post("/user/", oversized, form_type)), 413);

    // The same server still answers after everything above.
    EXPECT_EQ(status_of(client.Get("/timestamp")), 200);
}

TEST_F(OverHttp, AMailGoesToJustOneOfSeveralSimultaneousRequests) {
    service.send_gift("Ann", {Gift::Kind::stars, 1}, "");
    std::vector<std::future<std::size_t>> requests(4);
    for (auto& request : requests) {
        // Each request has a thread and a client of its own, so that they can really overlap.
        request = std::async(std::launch::async, [this] {
            const auto answer = httplib::Client("127.0.0.1", front.port()).Get("/item/?uuid=" + ann);
            return Json::parse(answer ? answer->body : "").size();
        });
    }
    std::size_t mails = 0;
    for (auto& request : requests) mails += request.get();
    // A mail handed out twice would make the sum 2, and a lost one 0.
    EXPECT_EQ(mails, 1U);
}

TEST_F(OverHttp, ASecondServerCannotShareThePort) {
    EXPECT_THROW(HttpFront(service, "127.0.0.1", front.port()), std::runtime_error);
}

}  // namespace
}  // namespace td::server
