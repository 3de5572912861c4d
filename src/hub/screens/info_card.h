#pragma once

#include <vector>

#include "frame/passage.h"
#include "frame/screen.h"
#include "hub/screens/card_stars.h"
#include "hub/screens/portrait.h"
#include "hub/screens/tilt_filter.h"

namespace td {

/// The card that shows an outfit set, a boss or a treasure on a pedestal, between two panels of text. The little stage
/// turns with the mouse, or with the device where it can be tilted. A tap closes it.
class ui_3dinfo final : public par_info {
public:
    enum class Kind { outfit, boss, item };

    ui_3dinfo(Kind shown, int id) : kind(shown), type(id) {}

    const Kind kind;
    const int type;  ///< The id of what is shown.

    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    enum class State { showing, closing };

    bool closing() const { return pp == State::closing; }

    void present_outfit();
    void present_boss();
    void present_item();
    void write_panels(std::string_view name, std::string_view rules, std::string_view story);

    void listen();
    void follow_pointer();
    void follow_tilt();

    void draw_stars(Canvas& canvas, bool near_ones) const;
    void draw_panels(Canvas& canvas) const;
    void draw_pedestal(Canvas& canvas) const;
    void draw_figure(Canvas& canvas) const;

    Colour cc;  ///< Of the panels, the name and the stars.
    Portrait portrait_;
    double add_s = 1;         ///< The portrait's scale.
    double bs_breath = 0.03;  ///< How deeply it breathes.
    std::string name_;
    Passage rules_;
    std::string story_;  ///< It brings its own line breaks.
    std::vector<ui_bg_star> stars_;

    Vec2 turn_;                  ///< From -1 to 1 on each axis.
    Vec2 lean_ = screen_centre;  ///< What the turn follows. It starts far out, so that the stage swings in.
    TiltFilter tilt_x;
    TiltFilter tilt_y;

    double anitime = 0;
    bool press = false;  ///< The pointer went down on the card, rather than on what opened it.
    State pp = State::showing;
};

// Each opens its card over everything, without a sound.

ui_3dinfo& open_outfit_card(int outfit);
ui_3dinfo& open_boss_card(int boss);
ui_3dinfo& open_item_card(int item);

}  // namespace td
