/*
 * Sends the game's requests to the score and league servers and brings each answer back to whoever
 * asked. The public senders build an address and a body, and `send` files the id of the request
 * with the functions that wait for it. `receive` finds that entry by id, removes it and runs one
 * of its two functions.
 */
#include "online/exchange.h"

#include <algorithm>

#include <fmt/core.h>

#include "build_settings.h"
#include "online/net.h"
#include "online/wire/form.h"
#include "online/wire/json.h"

namespace td {
namespace {

constexpr double server_error_code = 10210;

void open_network_error_box() { online().recall = s_call_info(info_message, "请检查网络,保证网络畅通后启动游戏"); }

// An incomplete answer or a failed status gives an empty `Json`, which `receive` treats as a
// failure.
Json decode(const HttpAnswer& answer) {
    return answer.complete && within(answer.status, 200, 299) ? Json::parse(answer.body) : Json{};
}

/// Never the body, which may hold the player's id and save.
void log(const HttpAnswer& answer) {
    devices().host.log(fmt::format("request {}: status {}, {} bytes", answer.id, answer.status, answer.body.size()));
}

}  // namespace

void report_network_error() {
    if (!online().recall) open_network_error_box();
}

void Exchange::get(std::string_view target, Awaited awaited) {
    send(HttpRequest::Method::get, fmt::format("{}{}", score_server_address, target), "", std::move(awaited));
}

void Exchange::post_user(const Form& form, Awaited awaited) {
    send(HttpRequest::Method::post, fmt::format("{}user/", score_server_address), form.text(), std::move(awaited));
}

void Exchange::post_league(const Form& form, Awaited awaited) {
    send(HttpRequest::Method::post, std::string(league_server_address), form.text(), std::move(awaited));
}

void Exchange::send(HttpRequest::Method method, std::string url, std::string body, Awaited awaited) {
    if (awaited.kind != RequestKind::getitem) {
        // Only the waiting entry is dropped. The earlier request still runs, and its answer later
        // finds no entry in `receive`.
        std::erase_if(pending_, [&](const Pending& earlier) { return earlier.awaited.kind == awaited.kind; });
    }
    const HttpRequest request{
        method, std::move(url), {"Content-Type: application/x-www-form-urlencoded"}, std::move(body)};
    pending_.push_back({devices().http.send(request), std::move(awaited)});
}

void Exchange::receive(const HttpAnswer& answer) {
    if (answer.complete) log(answer);
    const Json json = decode(answer);
    // Such an answer is still valid JSON, so a waiting `net_suc_do` runs as well.
    if (json["code"].number() == server_error_code) open_network_error_box();

    const auto found = std::ranges::find(pending_, answer.id, &Pending::id);
    // Nobody waits for this one any more, so its content is ignored and only a failure is
    // reported.
    if (found == pending_.end()) {
        if (!json.present()) report_network_error();
        return;
    }

    // Taken out first, since acting on an answer often sends the next request.
    const Awaited awaited = std::move(found->awaited);
    pending_.erase(found);
    json.present() ? awaited.net_suc_do(json) : awaited.net_fail_do();
}

}  // namespace td
