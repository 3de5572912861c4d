/*
 * Runs the two advertisement offers and draws the button and the rolling poster that lead to them.
 * An offer is a constant; what changes lives in the settings under its two keys, so the countdowns
 * and `create_iap` go by the same pause. A tap raises a question, whose answer goes to the hub
 * under the offer's callback, while `watch` opens the advertisement and restarts the pause.
 */
#include "hub/theatre/ad_offers.h"

#include <cmath>

#include <fmt/format.h>

#include "assets/pictures.h"
#include "frame/easing.h"
#include "frame/game.h"
#include "frame/palette.h"
#include "hub/theatre/theatre.h"
#include "online/ads.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr Box poster_window{226, 1395, 666, 1745};
constexpr Vec2 poster_gift{450, 1580};
constexpr double poster_gift_reach = 100;
// Equals the window's width, 666 - 226, so two copies side by side leave no gap while rolling.
constexpr double poster_pitch = 440;
constexpr int slide_pause = 300;

double now() { return devices().clock.local_seconds(); }

constexpr double long_ago = 1'553'507'010;  // 25 March 2019, 9:43:30.

}  // namespace

constexpr AdOffer free_stars_offer{
    .title = "免费星星？",
    .question = "是否观看或点击广告领取200星星？",
    .callback = back_ad_free_stars,
    .advertisement = "免费星星",
    .kind = ad_free_stars,
    .time_key = "ad_time2",
    .count_key = "free_ad_gift_num",
};

constexpr AdOffer free_show_offer{
    .title = "免费礼包？",
    .question = "是否观看或点击广告免费抽取1次物品？",
    .callback = back_ad_free_draw,
    .advertisement = "免费抽奖",
    .kind = ad_free_draw,
    .time_key = "ad_time1",
    .count_key = "free_ad_gift_num_1",
};

void AdOffer::date_if_never_watched() const {
    if (SC_INI_R(time_key, 0) == 0) SC_INI_W(time_key, long_ago);
}

// Watched 12 seconds ago, 18 are left. The absolute value keeps a stored time in the future from
// blocking the offer: an hour ahead gives 30 - 3600, hence 0.
double AdOffer::seconds_left() const { return std::max(0.0, ad_time_max - std::abs(now() - SC_INI_R(time_key, 0))); }

int AdOffer::shown_seconds() const { return whole(std::round(seconds_left())); }

// The daily limit is tested first, so its message appears even during the pause.
void AdOffer::create_iap(const sys_level& hub) const {
    if (SC_INI_R(count_key, 0) >= ad_offers_per_day) {
        s_call_info(info_message, "今日次数已满");
    } else if (ready()) {
        s_call_info(info_ad_offer, std::string(question)).answers_to(hub, callback).text_title = title;
    }
}

void AdOffer::watch() const {
    g_ad(advertisement, kind);
    SC_INI_W(time_key, now());
}

void draw_gift_button(Canvas& canvas, const Look& look) {
    const Vec2 at = centre_of(HubButton::gift);
    const Box tag = Box::around(at + Vec2{0, 68}, 58, 62);
    canvas.rectangle(tag, {.colour = colours::ink, .alpha = 0.85, .corner = 16});
    draw_button(canvas, HubButton::gift, look, 3);
    const bool ready = free_show_offer.ready();
    canvas.text(ready ? "可以领取啦!" : fmt::format("{}秒", free_show_offer.shown_seconds()), at + Vec2{0, 110},
                {.scale = 0.55, .colour = ready ? col_yellow : colours::white, .fit = tag.width() - 10});
}

void OfferPoster::tap(Vec2 pressed_at, Vec2 released_at, const sys_level& hub) {
    if (!ad_isopen() || !poster_window.contains(pressed_at) || !poster_window.contains(released_at)) return;
    if (distance(released_at, poster_gift) < poster_gift_reach) return free_stars_offer.create_iap(hub);
    // A tap beside the gift makes the poster roll early.
    slide_timer_.set(2);
}

void OfferPoster::tick() {
    if (slide_timer_.tick()) {
        change_to = true;
        // Rearmed as the roll starts, so the pause includes the time spent rolling.
        slide_timer_.set(slide_pause);
    }
    if (change_to) change_px = SC_VS_TO(change_px, poster_pitch);
    // By now the second copy stands where the first began, so the jump back to 0 can't be seen.
    if (at_least(change_px, poster_pitch)) change_to = false, change_px = 0;
}

void OfferPoster::draw(Canvas& canvas) const {
    if (!ad_isopen()) return;
    const bool ready = free_stars_offer.ready();
    const std::string status =
        ready ? "可以领取礼包啦！" : fmt::format("{}秒后可以领取", free_stars_offer.shown_seconds());

    const auto window = canvas.clipped(poster_window);
    // With `change_px` at 100 the copies stand at -100 and 340.
    for (const double shift : {-change_px, poster_pitch - change_px}) {
        const double middle = poster_window.centre().x + shift;
        canvas.sprite(Pic::theatre_poster, {poster_window.left + shift, poster_window.top});
        canvas.text("免费星星礼包", {middle, 1428});
        canvas.text(status, {middle, 1715}, {.scale = 0.8, .colour = ready ? col_gold : colours::white});
    }
}

}  // namespace td
