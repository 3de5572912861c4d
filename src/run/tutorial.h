#pragma once

#include <optional>

#include "runtime/instance.h"

namespace td {

/// The values of `Game::g_guide`.
enum TutorialStep : int {
    tut_fire,
    tut_jump,
    tut_buy_stat,
    tut_buy_gun,
    tut_swap_gun,
    tut_refresh,
    tut_buy_head,
    tut_buy_body,
    tut_set_bonus,
    tut_boss_line,
    tut_boss_skills,
    tut_bag,
    tut_done,
};

/// Draws the hint of the current tutorial step: it dims all but one box and says what to do there. The hero, the enemy
/// and the shop know when a step is due and when it is done, and say so. It lasts as long as the app.
class sys_guide final : public Instance {
public:
    bool _guide_show = false;  ///< The hint is on screen.

    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    double atime = 0;  ///< Drives the pulse.
};

/// Shows a step's hint, if that step is the current one.
void guide_show(TutorialStep step);
/// Moves on from a step, if its hint is on screen.
void guide_pass(TutorialStep step);
/// Whether a hint is on screen.
bool guide_now();
/// Where on the design screen the hint asks for a tap, while one is shown.
std::optional<Box> guide_box();

}  // namespace td
