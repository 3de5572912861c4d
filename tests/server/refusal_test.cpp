/*
 * Sends requests that must be refused straight to the service and checks, besides the status, what
 * reached the database. The service works on a file, and a second connection to that file watches
 * it: its revision shows whether anything was committed, and its queries show what was stored. One
 * registered player exists before each test begins, so a request can be right in all but one
 * respect.
 */
#include "server/database.h"
#include "tests/server/served.h"

namespace td::server {
namespace {

/// A service on a file, with a second connection that sees what it stores.
class Stored : protected ScratchFolder, public Served {
protected:
    // The folder is the first base, so it exists before the service opens its file in it and is
    // removed after the service has closed. The observer and Ann come later still, once the
    // service is running.
    Stored() : Served(*this / "server.db") {}

    /// Changes whenever the service commits a change.
    int revision() { return observer.value<int>("PRAGMA data_version").value(); }

    // SQLite's data_version moves for commits made through other connections, not for its own. The
    // observer therefore has to be separate from the service, and must not be used to write when
    // revisions are compared.
    Database observer{*this / "server.db"};
    const std::string ann = enrol("Ann");
};

TEST_F(Stored, ABadRequestGetsA4xxAndChangesNothing) {
    struct Case {
        int status;
        std::string method;
        std::string target;
        std::string body = {};
    };
    const std::string as_ann = "uuid=" + ann;
    // The oversized cases fill the whole limit with x or A, so the rest of the request takes them
    // past it. The log cases put data= right behind the id without an &, as that request is
    // written. A good score with a bad save must be refused as a whole.
    const Case cases[] = {
        {404, "GET", "/gift/?name=Ann"},
        {404, "GET", ""},
        {405, "HEAD", "/item/?" + as_ann},
        {405, "GET", "/user/?cmd=score&" + as_ann},
        {413, "GET", "/bug/?name=a&bug=" + std::string(Service::max_target_size, 'x')},
        {413, "POST", "/user/", as_ann + "&cmd=upload&save=" + std::string(Service::max_body_size, 'A')},
        {400, "GET", "/register/"},
        {400, "GET", "/register/?name"},
        {400, "GET", "/register/?name=a&name=b"},
        {400, "GET", "/register/?name=a%"},
        {400, "GET", "/register/?name=a%4"},
        {400, "GET", "/register/?name=a%4G"},
        {400, "GET", "/register/?name=a%00"},
        {400, "GET", "/register/?name=%C0%80"},
        {400, "GET", "/rank/?key=secret"},
        {400, "GET", "/log/?" + as_ann},
        {400, "GET", "/log/?" + as_ann + "data={"},
        {400, "GET", "/log/?" + as_ann + "data={\"a\":" + std::string(3000, '[') + std::string(3000, ']') + "}"},
        {400, "POST", "/user/", as_ann + "&cmd=signup&type=1"},
        {400, "POST", "/user/", as_ann + "&cmd=upload&save="},
        {400, "POST", "/user/", as_ann + "&cmd=submit&type=4&score=1"},
        {400, "POST", "/user/", as_ann + "&cmd=submit&type=1&score=nan"},
        {400, "POST", "/user/", as_ann + "&cmd=submit&type=1&score=1e300"},
        {400, "POST", "/user/", as_ann + "&cmd=submit&type=1&score=-1"},
        {400, "POST", "/user/", as_ann + "&cmd=submit&type=1&score=12x"},
        {400, "POST", "/user/", as_ann + "&cmd=submit&type=2&score=0"},
        {400, "POST", "/user/", as_ann + "&cmd=submit&type=1&score=12&save=not_a_save"},
        {400, "POST", "/user/", as_ann + "&cmd=submit&type=5&detail=" + std::string(51, 'x')},
        {400, "POST", "/league/", as_ann + "&cmd=signup&type=4"},
        {400, "POST", "/league/", as_ann + "&cmd=status&leagueid=99999999999999999999"},
    };
    const int before = revision();
    for (const auto& [status, method, target, body] : cases) {
        EXPECT_EQ(service.handle(method, target, body).status, status) << (target + " " + body).substr(0, 120);
    }
    EXPECT_EQ(revision(), before);

    // Shows that the revision does move when something is stored; without this, the equality above
    // could hold for a watcher that sees nothing.
    enrol("Bob");
    EXPECT_NE(revision(), before);
}

// The commands are well formed, so the id alone earns the 403, even where league 1 does not exist.
// Among the ids are a player's name in place of the id, and a real id short of its first
// character.
TEST_F(Stored, EveryCommandChecksTheId) {
    const std::pair<const char*, const char*> commands[] = {
        {"/user/", "cmd=score"},
        {"/user/", "cmd=upload&save=QQ=="},
        {"/user/", "cmd=submit&type=1&score=1"},
        {"/user/", "cmd=submit&type=5&detail=x"},
        {"/user/", "cmd=submit&type=6&name=x"},
        {"/league/", "cmd=signup&type=1"},
        {"/league/", "cmd=query"},
        {"/league/", "cmd=status&leagueid=1"},
        {"/league/", "cmd=submit&leagueid=1&score=1&type=1"},
        {"/league/", "cmd=rank&leagueid=1&type=1"},
    };
    for (const std::string& id : std::vector<std::string>{"", "1", "Ann", "'+OR+1--", ann.substr(1)}) {
        for (const auto& [path, command] : commands) {
            EXPECT_EQ(service.handle("POST", path, fmt::format("{}&uuid={}", command, id)).status, 403) << command;
        }
        EXPECT_EQ(service.handle("GET", "/item/?uuid=" + id).status, 403);
        EXPECT_EQ(service.handle("GET", "/log/?uuid=" + id + "data={}").status, 403);
    }
}

// The log arrives percent-encoded with the id under pid, and that entry is dropped before storing.
// The value of pde holds an escaped data=&, which must come through as text and not split the
// request.
TEST_F(Stored, LogsFeedbackAndSignaturesAreKeptWithoutTheId) {
    get(fmt::format("/log/?uuid={0}data=%7B%22pde%22%3A%22data%3D%26%22%2C%22pid%22%3A%22{0}%22%7D", ann));
    get("/bug/?name=Ann&bug=kav_QA%E4%B8%BA%E4%BD%95%3F");
    post("/user/", "cmd=submit&type=5&detail=%E7%99%BB%E5%A1%94&uuid={}", ann);

    EXPECT_EQ(observer.value<std::string>("SELECT log FROM play_logs"), R"({"pde":"data=&"})");
    EXPECT_EQ(observer.value<std::string>("SELECT message FROM feedback"), "kav_QA为何?");
    EXPECT_EQ(observer.value<std::string>("SELECT signature FROM players"), "登塔");
}

TEST_F(Stored, ADatabaseOfALaterVersionIsNotOpened) {
    // The version is kept in the database file, so the new service meets the number written here,
    // although the fixture's own service is already open.
    observer.script("PRAGMA user_version = 1000");
    EXPECT_THROW(Service{*this / "server.db"}, std::runtime_error);
}

}  // namespace
}  // namespace td::server
