/*
 * Checks easing, button hits and panel fading by direct calls, without launching the game.
 */
#include <gtest/gtest.h>

#include "frame/buttons.h"
#include "frame/easing.h"
#include "frame/fading_panel.h"

namespace td {
namespace {

TEST(Easing, ApproachesFromEitherSideAndNeverOvershoots) {
    EXPECT_EQ(SC_VS_TO(0, 100), 10);
    // A tenth of the distance would be 0.5, but a step is at least 1, so 5 becomes 4.
    EXPECT_EQ(SC_VS_TO(5, 0), 4);
    EXPECT_EQ(SC_VS_TO(99.5, 100), 100);
    EXPECT_DOUBLE_EQ(E_VS_TO(0.05, 0), 0.04);
    EXPECT_EQ(SC_V_TO(3, 10, 0), 3);
    EXPECT_EQ(SC_V_TO(3, 10, 2), 5);
    EXPECT_EQ(SC_V_TO(9.5, 10, 1), 10);
}

TEST(Buttons, TheHighestIndexWinsUntilItIsSwitchedOff) {
    Buttons buttons;
    buttons.s_ui_btn_set(7, {100, 0}, 80);
    buttons.s_ui_btn_set(2, {0, 0}, 80);
    EXPECT_EQ(buttons.hit({50, 0}), 7);
    buttons.switch_off(7);
    EXPECT_EQ(buttons.hit({50, 0}), 2);
    // Exactly 80 from button 2 is already outside it, and button 7 is off.
    EXPECT_EQ(buttons.hit({80, 0}), std::nullopt);
}

TEST(FadingPanel, TakesItsTimeComingAndGoing) {
    FadingPanel panel(FadingPanel::content_then_panel);
    const auto ticks_until = [&](auto done) {
        int ticks = 0;
        // The cap of 100 ends the loop if the panel gets stuck.
        for (; !done() && ticks < 100; ++ticks) panel.step();
        return ticks;
    };
    EXPECT_EQ(ticks_until([&] { return panel.shown(); }), 20);
    // Content starts only after the panel's 20 ticks.
    EXPECT_EQ(ticks_until([&] { return panel.content_alpha() == 1; }), 10);
    panel.close();
    EXPECT_FALSE(panel.shown());
    EXPECT_EQ(ticks_until([&] { return panel.gone(); }), 20);
}

}  // namespace
}  // namespace td
