#pragma once

#include <array>

#include "frame/passage.h"
#include "frame/screen.h"
#include "runtime/timer.h"

namespace td {

/// The card that shows one gun: its picture, grade, stats, special rule and story. It swings in over whichever screen
/// asked for it, stays until the next press, and swings out.
class ui_guninfo final : public par_info {
public:
    explicit ui_guninfo(int gun) : gunid(gun) {}

    const int gunid;

    void on_create() override;
    void run_timers() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    enum class State { turning_in, open, turning_out };

    /// The card fades in while `alpha` rises to 1, and its texts while it goes on to 2.
    double text_alpha() const { return alpha - 1; }
    void aim_rays();

    void draw_window(Canvas& canvas) const;
    void draw_badge(Canvas& canvas) const;
    void draw_ticket(Canvas& canvas) const;
    void draw_details(Canvas& canvas) const;
    void draw_name(Canvas& canvas) const;

    State pp = State::turning_in;
    Passage special_;

    double clock_ = 0;
    double inner_ring_angle_ = 0;
    double outer_ring_angle_ = 0;

    Timer badge_timer_;  ///< The resistance badge flies apart, along `rays_`, each time this nears its end.
    std::array<Vec2, 3> rays_;
    double badge_alpha_ = 0;
};

/// Opens a gun's card over everything, with the gun's reload sound.
ui_guninfo& open_gun_card(int gun);

}  // namespace td
