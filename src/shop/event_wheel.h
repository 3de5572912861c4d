#pragma once

#include <vector>

#include "frame/buttons.h"
#include "frame/ids.h"
#include "runtime/instance.h"
#include "runtime/timer.h"
#include "shop/offer.h"

namespace td {

/// The ring of shops from which the player picks one after a boss. Mostly the plain shop is the only one; then the
/// wheel is never seen, and leaves that shop waiting for the climbing hero.
class sys_event final : public Instance {
public:
    int offgun = gun::starter;  ///< The gun that the boss threw away, if it is any better than this.

    /// The shops on offer, by slot. The plain one is always the first.
    const std::vector<ShopType>& shops() const { return shops_; }
    /// On the design screen.
    Vec2 slot_at(int slot) const { return buttons_.at(slot); }
    bool takes_input() const;

    void on_create() override;
    void run_timers() override;
    void step() override;
    void draw(Canvas& canvas) override;
    void on_destroy() override;

private:
    int btn_num() const { return static_cast<int>(shops_.size()); }
    void lay_out();
    void unfold();
    void fade_out();
    void wheel_pick(int slot);

    double slot_scale(int slot) const;
    void draw_slot(Canvas& canvas, int slot) const;

    std::vector<ShopType> shops_;
    Buttons buttons_{{.rest = 1, .pressed = 1.1}};
    Timer skip_;
    bool closing_ = false;

    int anit = 0;        ///< Ticks of popping in.
    double size_ = 1;    ///< Shrinks the slots as the wheel closes.
    double atime = 0;    ///< The clock of the icons' swing,
    double atimesp = 0;  ///< and its speed.
    double angle = 0;    ///< Of the rings.
};

}  // namespace td
