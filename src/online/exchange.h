#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "runtime/devices.h"

namespace td {

class Form;
class Json;

/// Only the latest request of a kind is waited for.
enum class RequestKind {
    initial,
    initial_hide,
    getCenter,
    getCenter_hide,
    Time,
    getselfscore,
    postscore,
    postscore2,
    postscore3,
    hide_data,
    bug_data,
    putname,
    putdetail,
    getscore,
    getscore2,
    getscore3,
    postsave,
    getself,
    getitem,  ///< The exception: mail is handed out once, so every answer counts.
    battle_join,
    battle_query,
    battle_post_score,
    battle_rank,
    battle_get,
};

/// Opens the network-error box, unless it is open already.
void report_network_error();
inline void fail_silently() {}

/// What a request is waiting to do. The two functions carry whatever it was about (a league, a score, a name), so
/// that nothing depends on how the game stands when the answer comes.
struct Awaited {
    RequestKind kind;
    std::function<void(const Json&)> net_suc_do = [](const Json&) {};
    /// For no answer, a status outside 200 to 299, or a body that is not JSON.
    std::function<void()> net_fail_do = report_network_error;
};

/// The requests in flight. It sends them, and hands each answer to the one that waits for it.
class Exchange {
public:
    /// `target` is a path on the score server, with its query.
    void get(std::string_view target, Awaited awaited);
    void post_user(const Form& form, Awaited awaited);
    void post_league(const Form& form, Awaited awaited);

    void receive(const HttpAnswer& answer);
    bool awaits(RequestKind kind) const {
        return std::ranges::any_of(pending_, [kind](const Pending& pending) { return pending.awaited.kind == kind; });
    }

private:
    struct Pending {
        RequestId id;
        Awaited awaited;
    };

    void send(HttpRequest::Method method, std::string url, std::string body, Awaited awaited);

    std::vector<Pending> pending_;
};

}  // namespace td
