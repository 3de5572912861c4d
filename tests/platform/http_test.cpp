/*
 * Sends real requests with CurlHttp to small loopback servers and checks what next_answer brings
 * back. A whole HTTP answer arrives with its status, even an error; anything else arrives as
 * incomplete and without a body. Each server handles one request, so each exchange has its own.
 */
#include <gmock/gmock.h>

#include "platform/loopback.h"

namespace td {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

HttpRequest get(std::string url) { return {HttpRequest::Method::get, std::move(url), {}, ""}; }

TEST(Http, APostArrivesWholeAndBypassesAProxyOnLoopback) {
    // With nothing to say, this server never answers: a request that went through the proxy would
    // time out.
    const OneReplyServer proxy;
    setenv("http_proxy", proxy.url.c_str(), 1);
    // The end mark is the end of the posted text; the default one would stop reading after the
    // headers.
    OneReplyServer server(reply_of("200 OK", "好的"), "完");
    CurlHttp http;

    const RequestId id = http.send({HttpRequest::Method::post, server.url + "a?b=%26", {"X-Game: duel"}, "tip=完"});
    const HttpAnswer answer = next_answer(http);
    unsetenv("http_proxy");

    EXPECT_EQ(std::tie(answer.id, answer.complete, answer.status, answer.body), std::tuple(id, true, 200, "好的"));
    EXPECT_THAT(server.request(), AllOf(HasSubstr("POST /a?b=%26 "), HasSubstr("X-Game: duel"), HasSubstr("\ntip=完")));
    EXPECT_TRUE(http.poll().empty());
}

TEST(Http, AnErrorOrARedirectionIsHandedOnAsItsStatus) {
    // The second status smuggles in a Location header. The redirection must not be followed, and
    // stoi reads just the leading 302.
    for (const std::string status : {"500 Oops", "302 Found\r\nLocation: http://127.0.0.1:1/"}) {
        const OneReplyServer server(reply_of(status, ""));
        CurlHttp http;
        http.send(get(server.url));
        EXPECT_EQ(next_answer(http).status, std::stoi(status));
    }
}

TEST(Http, WhateverIsNotAWholeAnswerFailsAndBringsNoBody) {
    // 44 bytes are the 39 of the headers and 5 of the 10 promised.
    const OneReplyServer half(reply_of("200 OK", "0123456789").substr(0, 44));
    const OneReplyServer huge(reply_of("200 OK", std::string(1001, 'x')));
    // No length is announced, so the limit must act on the bytes as they arrive.
    const OneReplyServer endless("HTTP/1.1 200 OK\r\n\r\n" + std::string(100'000, 'x'));
    const OneReplyServer babbling("this is not HTTP\r\n\r\n");
    // The temporary server is gone at the end of this line, which leaves an address where nobody
    // listens.
    const std::string gone = OneReplyServer().url;
    CurlHttp http({.answer_bytes = 1000});

    for (const std::string& url : std::initializer_list<std::string>{half.url, huge.url, endless.url, babbling.url,
                                                                     gone, "file:///etc/passwd", ""}) {
        const RequestId id = http.send(get(url));
        const HttpAnswer answer = next_answer(http);
        EXPECT_EQ(std::tie(answer.id, answer.complete, answer.body), std::tuple(id, false, "")) << url;
    }
}

TEST(Http, ASilentServerTimesOut) {
    const OneReplyServer silent;
    CurlHttp http({.to_answer = 50ms});
    http.send(get(silent.url));
    EXPECT_FALSE(next_answer(http).complete);
}

TEST(Http, ASilentServerHoldsUpNeitherOtherRequestsNorTheEnd) {
    const OneReplyServer silent;
    const OneReplyServer prompt(reply_of("200 OK", ""));
    // With an hour to wait, the test ends soon only if the client's destructor abandons the open
    // request.
    CurlHttp http({.to_answer = 1h});
    http.send(get(silent.url));
    const RequestId id = http.send(get(prompt.url));
    EXPECT_EQ(next_answer(http).id, id);
}

}  // namespace
}  // namespace td
