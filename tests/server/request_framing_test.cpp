/*
 * Checks where RequestFraming finds the end of an HTTP request and which requests it refuses.
 * take() is handed everything received so far, not just the new bytes, and answers partial, whole
 * or refused. After whole, size() tells where the request ends; after refused, status() and
 * reason() say why.
 */
#include "server/request_framing.h"

#include <gmock/gmock.h>

namespace td::server {
namespace {

using Verdict = RequestFraming::Verdict;

constexpr std::size_t max_body = 100;

// Adds the blank line that ends the head, so the fields passed in must each bring their own line
// end.
std::string head(const std::string& fields) { return "POST /user/ HTTP/1.1\r\nHost: a\r\n" + fields + "\r\n"; }

TEST(RequestFraming, FindsTheEndOfAWholeRequestHoweverItArrives) {
    struct Case {
        std::string request;
        bool expects_continue = false;
    };
    // Equal lengths count as one, so 5, 5 and 05 together mean 5. Chunk sizes are hexadecimal: A
    // announces the ten bytes 0123456789. An Expect field with an empty body asks for no go-ahead.
    const Case cases[] = {
        {"GET /timestamp HTTP/1.1\r\n\r\n"},
        {head("") + ""},
        {head("Content-Length: 5\r\n") + "cmd=a"},
        {head("content-length:5\r\n") + "cmd=a"},
        {head("Content-Length: 5, 5\r\nContent-Length: 05\r\n") + "cmd=a"},
        {head("Content-Length: 5\r\nExpect: 100-continue\r\n") + "cmd=a", true},
        {head("Content-Length: 0\r\nExpect: 100-continue\r\n")},
        {head("Transfer-Encoding: chunked\r\n") + "3\r\ncmd\r\n2;x=y\r\n=a\r\n0\r\n\r\n"},
        {head("Transfer-Encoding: Chunked\r\nExpect: 100-Continue\r\n") + "A \r\n0123456789\r\n0\r\nTrailer: z\r\n\r\n",
         true},
    };
    for (const Case& each : cases) {
        const std::string received = each.request + "GET / HTTP/1.1\r\n\r\n";  // Whatever follows is not read.
        RequestFraming at_once(max_body);
        EXPECT_EQ(at_once.take(received), Verdict::whole) << each.request;
        EXPECT_EQ(at_once.size(), each.request.size()) << each.request;

        RequestFraming a_byte_at_a_time(max_body);
        // One object sees ever longer beginnings of the request, and each that lacks even the last
        // byte must be partial; an early whole would leave the rest to be taken for the next
        // request.
        for (std::size_t size = 1; size < each.request.size(); ++size) {
            ASSERT_EQ(a_byte_at_a_time.take(received.substr(0, size)), Verdict::partial) << each.request << size;
        }
        EXPECT_EQ(a_byte_at_a_time.take(each.request), Verdict::whole) << each.request;
        EXPECT_EQ(a_byte_at_a_time.size(), each.request.size()) << each.request;
        EXPECT_EQ(a_byte_at_a_time.expects_continue(), each.expects_continue) << each.request;
    }
}

TEST(RequestFraming, RefusesAHeadThatCouldBeReadTwoWaysOrABodyTooLarge) {
    struct Case {
        int status;
        std::string received;
    };
    const std::string too_much = std::to_string(max_body + 1);
    // With a limit of 100, a length of 101 is refused from the head alone. Chunks are added up:
    // 0x60 is 96 bytes, and 0x10 more makes 112, refused before the second chunk's data. A length
    // too big for an integer is too large, not malformed. The endless row of zeros announces no
    // data, so there the bytes spent on chunking must be limited too.
    const Case cases[] = {
        {400, head("Content-Length: 5\r\nContent-Length: 6\r\n") + "cmd=ab"},
        {400, head("Content-Length: 5, 6\r\n") + "cmd=ab"},
        {400, head("Content-Length: five\r\n")},
        {400, head("Content-Length: -5\r\n")},
        {400, head("Content-Length:\r\n")},
        {400, head("Content-Length: 5\r\nTransfer-Encoding: chunked\r\n") + "0\r\n\r\n"},
        {400, head("Content-Length : 5\r\n") + "cmd=a"},
        {400, head("X-Note: a\r\n Content-Length: 5\r\n") + "cmd=a"},
        {400, head("X-Note: a\nContent-Length: 6\r\nContent-Length: 5\r\n") + "cmd=ab"},
        {400, "POST /user/ HTTP/1.1\nHost: a\nContent-Length: 5\n\ncmd=a"},
        {501, head("Transfer-Encoding: gzip, chunked\r\n") + "0\r\n\r\n"},
        {501, head("Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n") + "0\r\n\r\n"},
        {400, head("Transfer-Encoding: chunked\r\n") + "x\r\n"},
        {400, head("Transfer-Encoding: chunked\r\n") + "3\r\ncmdX\r\n"},
        {413, head("Content-Length: " + too_much + "\r\n")},
        {413, head("Content-Length: 99999999999999999999999999\r\n")},
        {413, head("Transfer-Encoding: chunked\r\n") + "60\r\n" + std::string(0x60, 'a') + "\r\n10\r\n"},
        {413,
         head("Transfer-Encoding: chunked\r\n") + std::string(RequestFraming::max_chunking_size + max_body + 1, '0')},
        {431, head("X-Note: " + std::string(RequestFraming::max_head_size, 'a') + "\r\n")},
        {414, "GET /" + std::string(RequestFraming::max_head_size, 'a')},
    };
    for (const Case& each : cases) {
        RequestFraming framing(max_body);
        EXPECT_EQ(framing.take(each.received), Verdict::refused) << each.received.substr(0, 100);
        EXPECT_EQ(framing.status(), each.status) << each.received.substr(0, 100);
        EXPECT_FALSE(framing.reason().empty());
    }
}

}  // namespace
}  // namespace td::server
