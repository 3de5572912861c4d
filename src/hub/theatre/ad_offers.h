#pragma once

#include <string_view>

#include "frame/dialog.h"
#include "runtime/timer.h"

namespace td {

class sys_level;
struct Look;
enum AdKind : int;  // Declared beside the advertisements; an offer only carries one.

/// A reward for watching an advertisement, to be had a few times a day and with a pause between them. The online
/// controller grants the reward and counts it.
struct AdOffer {
    static constexpr double ad_time_max = 30;  ///< The pause, in seconds.

    std::string_view title;
    std::string_view question;
    Callback callback;
    std::string_view advertisement;
    AdKind kind;
    std::string_view time_key;   ///< When it was last watched.
    std::string_view count_key;  ///< How often it was rewarded today.

    /// An offer never watched is dated long ago, so that it is ready at once.
    void date_if_never_watched() const;
    /// By the device's clock, so the pause runs on while the theatre is closed.
    double seconds_left() const;
    bool ready() const { return seconds_left() <= 0; }
    /// What the countdown shows: the seconds left, rounded.
    int shown_seconds() const;
    /// Asks whether to watch. During the pause nothing happens.
    void create_iap(const sys_level& hub) const;
    void watch() const;
};

/// The theatre's two daily offers: stars, and a free draw of the show.
extern const AdOffer free_stars_offer;
extern const AdOffer free_show_offer;

/// The free show's button, with its countdown.
void draw_gift_button(Canvas& canvas, const Look& look);

/// The free stars' poster on the notice board. Every few seconds it rolls on to a fresh copy of itself.
class OfferPoster {
public:
    OfferPoster() { slide_timer_.set(120); }

    /// A finger went down and came up again at these points of the room.
    void tap(Vec2 pressed_at, Vec2 released_at, const sys_level& hub);
    void tick();
    void draw(Canvas& canvas) const;

private:
    Timer slide_timer_;
    bool change_to = false;  ///< It is rolling,
    double change_px = 0;    ///< and has come this far.
};

}  // namespace td
