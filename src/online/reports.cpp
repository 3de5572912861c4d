// What the game tells the operators: run summaries, play logs and the player's own words.

#include "online/reports.h"

#include <fmt/format.h>

#include "frame/slots.h"
#include "online/net.h"
#include "online/requests.h"
#include "online/wire/form.h"
#include "online/wire/json.h"
#include "run/controller.h"
#include "run/hero/player.h"

namespace td {
namespace {

constexpr int first_spending_entry = 160;  ///< Of the hero's `shop`: gold spent on offers, then on refreshes.

/// "index,value|" for each entry from `first` up to, but not including, `end`, leaving out the negative ones.
std::string indexed(const auto& entries, int first, int end) {
    std::string text;
    for (int index = first; index < end; ++index) {
        if (entries[index] >= 0) text += fmt::format("{},{}|", index, entries[index]);
    }
    return text;
}

std::string purchases(int first_entry) {
    const player* const hero = find<player>();
    return hero ? indexed(hero->shop, first_entry, static_cast<int>(hero->shop.size())) : "";
}

std::string collection() {
    const player* const hero = find<player>();
    if (!hero) return "";
    return fmt::format(" db-gun:{} db-out:{}", indexed(hero->db_gun, 0, 48), indexed(hero->db_out, 0, 35));
}

std::string how_the_run_ended() {
    const system* const run = find<system>();
    const player* const hero = find<player>();
    return fmt::format("num:{} atk:{} hurt:{} die:{} gun:{} out:{},{}", current_floor(), get_v2s(slot_atk),
                       online().ck_hurt, run ? run->bosstxt : "无", game().g_gunid, hero ? hero->body_id : -1,
                       hero ? hero->head_id : -1);
}

std::string experience(char separator) {
    return fmt::format("kav_num:{}{}ability:{},", SC_INI_R("kav_num", 0), separator, fmt::join(online().ability, ","));
}

std::string play_log(double result) {
    return fmt::format(R"({{"score":{},"star":{},"shop":{},"pde":{},"pdi":{},"name":{},"pid":{},"mode":{}}})", result,
                       get_v2s(slot_star), json_quoted(purchases(0)), json_quoted(how_the_run_ended()),
                       json_quoted(experience(' ') + collection()), json_quoted(online().d_name),
                       json_quoted(online().d_net_id), static_cast<int>(game().g_mode));
}

}  // namespace

std::string socre_data() { return how_the_run_ended() + "|" + experience(',') + purchases(first_spending_entry); }

void net_post_data(double result) {
    SC_INI_W("kav_num", SC_INI_R("kav_num", 0) + 1);
    // The server expects no "&" between the two.
    const auto target = fmt::format("log/?uuid={}data={}", url_encode(online().d_net_id), url_encode(play_log(result)));
    online().exchange.get(target, {RequestKind::hide_data});
}

void net_post_bug(std::string_view text) {
    online().exchange.get("bug/?" + Form().add("name", online().d_name).add("bug", text).text(),
                          {RequestKind::bug_data});
}

}  // namespace td
