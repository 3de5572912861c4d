#include "server/http_front.h"

#include <future>

#include <httplib.h>

#include "tests/server/served.h"

namespace td::server {
namespace {

constexpr const char* form_type = "application/x-www-form-urlencoded";

class OverHttp : public Served {
protected:
    static int status_of(const httplib::Result& result) { return result ? result->status : -1; }

    HttpFront front{service};
    httplib::Client client{"127.0.0.1", front.port()};
    const std::string ann = enrol("Ann");
};

TEST_F(OverHttp, ValuesAreDecodedExactlyOnce) {
    client.set_url_encode(false);
    const auto answer = client.Get("/register/?name=%E5%A1%94%2541%26%2B&mac=");
    ASSERT_EQ(status_of(answer), 200);
    EXPECT_EQ(Json::parse(answer->body).at("name"), "塔%41&+");
}

TEST_F(OverHttp, ALargeSaveArrivesWhole) {
    const std::string save(300'000, 'A');
    EXPECT_EQ(status_of(client.Post("/user/", "cmd=upload&uuid=" + ann + "&save=" + save, form_type)), 200);
    EXPECT_TRUE(post("/user/", "cmd=download&uuid=0&sid={}", service.issue_transfer_code("Ann")).at("save") == save);
}

TEST_F(OverHttp, HostileRequestsGetA4xx) {
    EXPECT_EQ(status_of(client.Get("/" + std::string(9000, 'x'))), 414);
    EXPECT_EQ(status_of(client.Post("/" + std::string(8000, 'x'))), 404);
    EXPECT_EQ(status_of(client.Delete("/user/")), 405);
    EXPECT_EQ(status_of(client.Post("/user/", httplib::MultipartFormDataItems{{"cmd", "score", "", ""}})), 400);

    const std::string oversized = "cmd=upload&uuid=" + ann + "&save=" + std::string(Service::max_body_size, 'A');
    EXPECT_EQ(status_of(client.Post("/user/", oversized, form_type)), 413);
    client.set_compress(true);  // Small on the wire, too large once unpacked.
    EXPECT_EQ(status_of(client.Post("/user/", oversized, form_type)), 413);

    EXPECT_EQ(status_of(client.Get("/timestamp")), 200);
}

TEST_F(OverHttp, AMailGoesToJustOneOfSeveralSimultaneousRequests) {
    service.send_gift("Ann", {Gift::Kind::stars, 1}, "");
    std::vector<std::future<std::size_t>> requests(4);
    for (auto& request : requests) {
        request = std::async(std::launch::async, [this] {
            const auto answer = httplib::Client("127.0.0.1", front.port()).Get("/item/?uuid=" + ann);
            return Json::parse(answer ? answer->body : "").size();
        });
    }
    std::size_t mails = 0;
    for (auto& request : requests) mails += request.get();
    EXPECT_EQ(mails, 1U);
}

TEST_F(OverHttp, ASecondServerCannotShareThePort) {
    EXPECT_THROW(HttpFront(service, "127.0.0.1", front.port()), std::runtime_error);
}

}  // namespace
}  // namespace td::server
