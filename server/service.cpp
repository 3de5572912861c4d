/*
 * Turns a request into a call of one handler inside one database transaction, and its outcome into
 * a status and JSON. `handle` checks size, path and method, parses the form and picks the handler
 * before it takes the lock, so a request that fails there never waits for the database. `transact`
 * then runs the work under the mutex, for requests and operator's commands alike. A `Refusal` from
 * any of these steps becomes an answer, while other exceptions go on to the caller.
 */
#include "server/service.h"

#include <algorithm>
#include <array>

#include "server/configuration.h"
#include "server/journal.h"
#include "server/leagues.h"
#include "server/mailbox.h"
#include "server/players.h"
#include "server/saves.h"
#include "server/schema.h"
#include "server/scores.h"

namespace td::server {
namespace {

using Handler = Json (*)(const Context&, const Form&);

/// One command carries five things, told apart by `type`. It numbers the modes otherwise than the leagues do.
enum SubmitType : int {
    // Here 2 is speed and 3 is arcade, while `Mode` has them the other way round, so a type must
    // go through the switch in `submit` and never be cast to a `Mode`.
    submit_normal = 1,
    submit_speed = 2,
    submit_arcade = 3,
    submit_signature = 5,
    submit_name = 6,
};

Json submit(const Context& context, const Form& form) {
    switch (form.number<int>("type")) {
        case submit_normal: return submit_score(context, form, Mode::normal);
        case submit_speed: return submit_score(context, form, Mode::speed);
        case submit_arcade: return submit_score(context, form, Mode::arcade);
        case submit_signature: return set_signature(context, form);
        case submit_name: return rename_player(context, form);
        default: throw Form::bad_value("type");
    }
}

// Routes that share a path must share a method too, since `read_form` checks the method of the
// first route it finds for the path.
struct Route {
    std::string_view method;
    std::string_view path;
    std::string_view command;  ///< The form's `cmd`.
    Handler handler;
};

// clang-format off
constexpr auto routes = std::to_array<Route>({
    {"GET",  "/register/", "",         register_player},
    {"GET",  "/config",    "",         configuration},
    {"GET",  "/timestamp", "",         timestamp},
    {"GET",  "/rank/",     "",         ranking},
    {"GET",  "/item/",     "",         collect_mail},
    {"GET",  "/log/",      "",         keep_play_log},
    {"GET",  "/bug/",      "",         keep_feedback},
    {"POST", "/user/",     "score",    own_scores},
    {"POST", "/user/",     "submit",   submit},
    {"POST", "/user/",     "upload",   upload_save},
    {"POST", "/user/",     "download", download_save},
    {"POST", "/league/",   "signup",   league_sign_up},
    {"POST", "/league/",   "query",    own_leagues},
    {"POST", "/league/",   "status",   league_status},
    {"POST", "/league/",   "submit",   league_submit},
    {"POST", "/league/",   "rank",     league_ranking},
});
// clang-format on

std::string_view path_of(std::string_view target) { return target.substr(0, target.find('?')); }

std::string_view query_of(std::string_view target) {
    const std::size_t mark = target.find('?');
    // "/rank/?key=score" gives "key=score". Without a '?' the form is read from an empty text.
    return mark == std::string_view::npos ? std::string_view{} : target.substr(mark + 1);
}

Form read_form(std::string_view method, std::string_view target, std::string_view body) {
    if (target.size() > Service::max_target_size || body.size() > Service::max_body_size) {
        throw Refusal(Refusal::too_large, "request too large");
    }
    const auto route = std::ranges::find(routes, path_of(target), &Route::path);
    if (route == routes.end()) throw Refusal(Refusal::not_found, "no such path");
    if (route->method != method) throw Refusal(Refusal::wrong_method, "wrong method");
    return Form(method == "POST" ? body : query_of(target));
}

Handler find_handler(std::string_view path, std::string_view command) {
    for (const Route& route : routes) {
        // GET routes have an empty command, so a GET whose query holds a non-empty `cmd` matches
        // none of them and is refused.
        if (route.path == path && route.command == command) return route.handler;
    }
    throw Form::bad_value("cmd");
}

}  // namespace

Service::Service(const std::string& database_path, Surroundings surroundings)
    : surroundings_(std::move(surroundings)), database_(std::make_unique<Database>(database_path)) {
    prepare_schema(*database_);
}

// Defined here because the header only declares `Database`, and a `unique_ptr` needs the whole
// type to delete it.
Service::~Service() = default;

// The lock comes first, as all threads share one database. The clock is read once, so everything
// in a call happens at the same moment. Leagues that are due end before the work runs, so it sees
// them already ended. If the work throws, the commit is skipped and their ending is undone too;
// the next call does it again.
void Service::transact(const auto& work) {
    const std::scoped_lock lock(mutex_);
    Transaction transaction(*database_);
    const Context context{*database_, surroundings_.clock(), surroundings_.random};
    end_due_leagues(context);
    work(context);
    transaction.commit();
}

Answer Service::handle(std::string_view method, std::string_view target, std::string_view body) {
    try {
        const Form form = read_form(method, target, body);
        const Handler handler = find_handler(path_of(target), form.text_or_empty("cmd"));
        std::string answer;
        // The answer is made into text before the commit, so a failure to write it leaves the
        // database unchanged.
        transact([&](const Context& context) { answer = handler(context, form).dump(); });
        return {200, std::move(answer)};
    } catch (const Refusal& refusal) {
        return {refusal.status, Json{{"error", refusal.what()}}.dump()};
    }
}

void Service::send_gift(std::string_view player_name, const Gift& gift, std::string_view message) {
    // The name is looked up in the transaction that sends the mail, so an unknown name throws
    // before anything is committed.
    transact([&](const Context& context) { send_mail(context, player_named(context, player_name), gift, message); });
}

std::string Service::issue_transfer_code(std::string_view player_name) {
    std::string code;
    transact([&](const Context& context) {
        code = new_transfer_code(context, player_named(context, player_name), transfer_code_life);
    });
    return code;
}

}  // namespace td::server
