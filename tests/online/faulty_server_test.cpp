/*
 * Launches the game against a server that answers each request with the same broken reply, sent
 * through a real CurlHttp and a loopback socket. The faults are the test parameters: break_server
 * puts the current one behind the fake's server hook, so it must run before the launch under test.
 * One test compares the whole settings text before and after and then starts a fight; the other
 * checks that a first launch registers nobody.
 */
#include "harness/every_request.h"
#include "online/connected.h"

namespace td {
namespace {

struct Fault {
    const char* name;
    std::string reply;        ///< All that the server says before it hangs up.
    bool has_notice = false;  ///< A configuration is an object with a notice, whatever that holds.
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

std::string with_body(const std::string& body) { return reply_of("200 OK", body); }

// The value is pasted in as raw JSON, so "null" gives {"code":null,"uuid":null,...}. Each key adds
// a comma in front, and substr(1) drops the first.
std::string every_key_as(const std::string& value) {
    std::string object;
    for (const char* key : {"code", "uuid", "name", "notice", "datetime", "score", "score2", "time", "save", "savetime",
                            "state", "endtime", "hero", "bossline", "leagueid1", "item"}) {
        object += ",\"" + std::string(key) + "\":" + value;
    }
    return "{" + object.substr(1) + "}";
}

// The cut at 55 bytes keeps the 39 bytes of headers and 16 of the 35 body bytes that
// Content-Length promises.
const std::vector<Fault> faults = {
    {"silence", ""},
    {"half_an_answer", with_body(R"({"code":"ok","score":0,"notice":""})").substr(0, 55)},
    {"an_error_status", reply_of("503 Busy", R"({"code":"ok","score":0,"notice":""})")},
    {"an_error_object", with_body(R"({"error":"oops"})")},
    {"a_web_page", with_body("<html>Sign in to this network</html>")},
    {"arrays_for_values", with_body(every_key_as("[1]")), true},
    {"nulls_for_values", with_body(every_key_as("null")), true},
    {"a_list_of_scraps", with_body("[1,null,[]," + every_key_as("true") + "]")},
    {"a_huge_body", with_body('"' + std::string(3'000'000, 'x') + '"')},
    {"deep_nesting", with_body(std::string(400'000, '[') + std::string(400'000, ']'))},
};

class FaultyServer : public Connected, public testing::WithParamInterface<Fault> {
protected:
    void break_server() {
        fake.http.server = [](HttpRequest request) {
            const bool silent = GetParam().reply.empty();
            // The end mark includes the body, so the server has read the whole request before it
            // replies and hangs up.
            const OneReplyServer faulty(GetParam().reply, "\r\n\r\n" + request.body);
            // The silent server never accepts, so that case can only end by timeout and gets 5 ms;
            // the others get ample time.
            CurlHttp client({.to_answer = std::chrono::milliseconds(silent ? 5 : 20'000)});
            request.url = faulty.url;
            client.send(request);
            return next_answer(client);
        };
    }

    void decline_every_box() {
        for (close_boxes(); exists<ui_info>(); close_boxes()) answer_box(box_no);
    }
};

TEST_P(FaultyServer, LeavesTheSaveUnharmedAndTheGamePlaysOn) {
    skip_tutorial();
    launch_to_title();
    SC_INI_W("d_score1", 5000);
    // These two change without the server's say, or on any answer.
    SC_INI_W("kav_num", 1);
    SC_INI_STR_W("d_detail", "嗨");
    const std::string save = settings().whole_text();
    // The saved text holds 1 here, so the comparison below also requires the game to put it back.
    SC_INI_W("kav_num", 0);

    break_server();
    launch_to_title();
    send_every_request();
    decline_every_box();
    EXPECT_EQ(settings().whole_text(), save);
    EXPECT_EQ(online().netisok, GetParam().has_notice);
    EXPECT_FALSE(fake.host.exited);

    tap(start_band);
    await_fight();
    EXPECT_TRUE(exists<player>());
}

TEST_P(FaultyServer, RegistersNobody) {
    break_server();
    launch_without_closing_boxes();
    EXPECT_THAT(boxes(), testing::ElementsAre(HasSubstr("点击取消离线进行游戏")));
    EXPECT_FALSE(s_netisok());
}

INSTANTIATE_TEST_SUITE_P(With, FaultyServer, testing::ValuesIn(faults),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace td
