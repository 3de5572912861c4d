// What `net` does when the player answers one of its boxes.

#include "frame/app.h"
#include "frame/slots.h"
#include "online/ads.h"
#include "online/net.h"
#include "online/requests.h"
#include "online/revive.h"
#include "run/controller.h"
#include "run/run_end.h"
#include "run/snapshot/snapshot.h"

namespace td {
namespace {

// The box has two forms. Without a free revive, only OK pays with stars; with one, the first
// answer leads to the advertisement and the second pays. The offer is checked again here, so it
// must not change while the box is open.
void choose_revive(Answer answer) {
    if (!free_revive_on_offer()) {
        if (answer == answer_ok) revive_for_stars();
    } else if (answer == answer_first) {
        s_call_info(info_confirm, "是否观看广告免费复活？").answers_to(online(), back_ad_revive);
    } else if (answer == answer_second) {
        revive_for_stars();
    }
}

// The free revive is marked as used when the advertisement is requested, so `free_revive_on_offer`
// is false from here on. The revive itself waits for `net::on_ad`.
void watch_revive_ad() {
    g_ad("复活", ad_revive);
    SC_INI_W("free_ad_gift_num_2", 1);
    if (system* const run = find<system>()) run->free_reborn_num = true;
}

void continue_saved_run() {
    spend_a_continue();
    continue_game();
}

// Cleared in the settings and also in the live run, if there is one, which holds its own copy.
void forget_saved_run() {
    SC_INI_W("d_continue", 0);
    if (system* const run = find<system>()) run->d_continue = 0;
}

void settle_run() {
    if (system* const run = find<system>()) run->settle();
}

void decline_extra_stars() {
    if (get_player_die() || app().end_level) leave_run();
}

}  // namespace

// The first switch takes the boxes where a refusal also has an effect. The rest act only on OK, so
// a new callback that must react to a refusal belongs above the check.
void net::act_on(Reply reply) {
    const bool agreed = reply.answer == answer_ok;
    switch (reply.callback) {
        case back_register: return registration_.retry_or_play_offline(agreed);
        case back_revive: return choose_revive(reply.answer);
        case back_continue: return agreed ? continue_saved_run() : forget_saved_run();
        case back_ad_extra_stars: return agreed ? g_ad("额外星星", ad_extra_stars) : decline_extra_stars();
        default: break;
    }
    if (!agreed) return;

    switch (reply.callback) {
        case back_post_score: return net_post_score(get_v2s(slot_score));
        case back_post_time: return upload_speed_run();
        case back_post_arcade: return net_post_score3(get_v2s(slot_score));
        case back_abandon: return leave_run();
        case back_settle: return settle_run();
        case back_quit: return devices().host.g_exit("退出游戏", 0);
        case back_ad_revive: return watch_revive_ad();
        case back_ad_free_gold: return g_ad("免费金币", ad_free_gold);
        default: return;
    }
}

}  // namespace td
