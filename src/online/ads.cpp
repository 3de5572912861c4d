/*
 * Shows advertisements through the device and hands out what they earn. The kind given to `g_ad`
 * comes back in the result as a reward code, which `net::on_ad` reads and passes to one of the
 * grant functions. Daily limits are kept as counts and flags in the settings, where the offers
 * look them up.
 */
#include "online/ads.h"

#include <fmt/core.h>

#include "frame/app.h"
#include "frame/slots.h"
#include "hub/theatre/theatre.h"
#include "online/net.h"
#include "online/revive.h"
#include "run/run_end.h"
#include "shop/shop.h"

namespace td {
namespace {

constexpr int code_not_clicked = 9999;
constexpr int echo_ticks = 60;

/// The number that a text's digits form, whatever stands between them.
int reward_code(std::string_view text) {
    double code = 0;
    // "a1b2" gives 12, and a text without digits gives 0, which `on_ad` matches to no reward.
    for (const char letter : text) {
        if (letter >= '0' && letter <= '9') code = code * 10 + (letter - '0');
    }
    return whole(code);
}

void count_watched(std::string_view key) { SC_INI_W(key, SC_INI_R(key, 0) + 1); }
void confirm_reward() { s_call_info(info_message, "成功领取广告奖励"); }

void grant_gold() {
    if (sys_choose* const shop = find<sys_choose>()) shop->grant_ad_gold();
    confirm_reward();
}

void grant_revive() {
    if (get_player_die()) revive_for_free();
}

void grant_stars() {
    const auto together = settings().together();  // The stars and the count of the day's offers.
    change_stars(ad_free_stars_amount);
    confirm_reward();
    count_watched("free_ad_gift_num");
}

void grant_draw() {
    sys_level* const theatre = find<sys_level>();
    // With the theatre gone there is no show to grant, so the day's count stays as it was.
    if (!theatre) return;
    theatre->grant_free_show();
    count_watched("free_ad_gift_num_1");
    confirm_reward();
}

/// Ends the running show as its skip button does, and marks the day's free skip as used.
void grant_skip() {
    sys_level* const theatre = find<sys_level>();
    // A fight that ended while the advertisement ran leaves the day's free skip unused.
    if (!theatre || !theatre->shows.fighting()) return;
    theatre->grant_free_skip();
    SC_INI_W("ad_is_see", 1);
}

void grant_extra_stars() {
    const int stars = whole(online().stargetmore);
    change_stars(stars);
    s_call_info(info_message, fmt::format("成功领取额外{}星星", stars));
    leave_run();
}

}  // namespace

bool ad_isopen() { return app().noad != ads_closed; }
// True means that advertisements may be shown: the setting of the same name must still be 0.
bool iap_noad() { return app().noad != ads_free && SC_INI_R("iap_noad", 0) == 0; }
bool free_revive_on_offer() { return ad_isopen() && SC_INI_R("free_ad_gift_num_2", 0) == 0; }

void g_ad(std::string_view name, AdKind kind) { devices().ads.g_ad(name, kind); }

void show_unrewarded_ad(std::string_view name, AdKind kind) {
    if (iap_noad()) g_ad(name, kind);
}

void net::on_ad(const AdResult& result) {
    if (ad_time > 0 || result.type != "AD") return;
    const int code = reward_code(result.code);
    // A positive code, even for an unclicked advertisement, makes further results be dropped while
    // `ad_time` is above zero. A code of 0 starts no such wait.
    if (code > 0) ad_time = echo_ticks;

    switch (code) {
        case ad_free_gold: return grant_gold();
        case ad_revive: return grant_revive();
        case ad_free_stars: return grant_stars();
        case ad_free_draw: return grant_draw();
        case ad_skip_show: return grant_skip();
        case ad_extra_stars: return grant_extra_stars();
        case code_not_clicked: s_call_info(info_message, "广告奖励领取失败#需要点击广告才能领取"); return;
        default: return;
    }
}

}  // namespace td
