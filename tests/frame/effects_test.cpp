/*
 * Checks how long effects live, where they move and what they draw, from particles and flashes to
 * numbers, casings and markers. The fixture starts each test in an empty room. A test then spawns
 * effects, sets the shared game speed or the tower's offset, runs the clock, and inspects either
 * the instances or the last tick's draw list. Speed must be set before the ticks it should govern,
 * and drawing can be inspected only after a tick, unless a test draws by hand.
 */
#include <gmock/gmock.h>

#include "assets/pictures.h"
#include "assets/sounds.h"
#include "frame/app.h"
#include "frame/effects/back_draw.h"
#include "frame/effects/particles.h"
#include "frame/effects/spawners.h"
#include "frame/texts/texts.h"
#include "harness/drawn.h"
#include "harness/sitting.h"
#include "run/controller.h"
#include "run/hero/player.h"
#include "runtime/canvas.h"

namespace td {
namespace {

struct Dummy final : Actor {
    void on_create() override { digy = -40; }
};

/// The running app, with its room cleared and the last particles gone.
struct Effects : testing::Test, Sitting {
    Effects() {
        skip_tutorial();
        launch_to_title();
        world().change_room([] {});
        // Particles outlive a change of room, so those left from the title need time to run out
        // before pictures can be counted.
        tick(300);
    }

    // Takes a handle because it turns false once the instance is gone, where a reference would
    // dangle.
    int ticks_until_gone(Handle<Instance> effect) {
        const long start = ticks_played;
        tick_until([&] { return !effect; });
        return static_cast<int>(ticks_played - start);
    }

    int flash_opacity() const {
        for (const auto& box : drawn<DrawList::RoundBox>()) {
            if (box.paint.colour == colours::teal) return box.paint.alpha;
        }
        // A flash that draws nothing counts as opacity 0, which is what the switched-off setting
        // is compared with.
        return 0;
    }

    static constexpr Vec2 spot{300, 700};
};

TEST_F(Effects, APauseFreezesWorldAndBackdropParticlesButNotATapStar) {
    emit(_p_OBJ, _p_gold_t, spot);
    emit(_p_back, _p_bg_star, spot);
    tick();
    const float gold_x = drawn(Pic::shape_star).at(0).at.x;
    pause_particles(true);

    tap(spot);
    EXPECT_EQ(drawn(Pic::p_tap_star).size(), 1);
    // Long enough for the tap star to run out, while the paused gold particle has not moved at
    // all. After the pause both remaining kinds finish within 300 ticks.
    tick(400);
    EXPECT_TRUE(drawn(Pic::p_tap_star).empty());
    EXPECT_EQ(drawn(Pic::shape_star).at(0).at.x, gold_x);
    EXPECT_EQ(drawn(Pic::p_sky_star).size(), 1);

    pause_particles(false);
    tick(300);
    EXPECT_TRUE(drawn(Pic::shape_star).empty() && drawn(Pic::p_sky_star).empty());
}

TEST_F(Effects, RecolouringTakesNewParticlesOnlyAndParticlesOutliveTheRoom) {
    recolour(_p_bl_t, colours::red);
    emit(_p_OBJ, _p_bl_t, spot);
    recolour(_p_bl_t, colours::blue);
    emit(_p_OBJ, _p_bl_t, spot);
    // Both particles were emitted in the old room. They must still be drawn in the new one, in the
    // order of emission, each with the colour that was set when it was emitted.
    world().change_room([] {});
    tick(2);
    EXPECT_EQ(drawn(Pic::p_dust).at(0).paint.colour, colours::red);
    EXPECT_EQ(drawn(Pic::p_dust).at(1).paint.colour, colours::blue);
}

TEST_F(Effects, TheStoredBulletDistinctionDimsCriticalTrailsFromTheStart) {
    store("config_alpha", 1);
    // The fixture has already launched once, so a second launch is needed for the newly stored
    // setting to be read at the start.
    launch_to_title();
    emit(_p_OBJ, _p_cir_t, spot);
    tick();
    EXPECT_NEAR(drawn(Pic::p_sparkle).at(0).paint.alpha, 0.2 * 255, 5);
}

TEST_F(Effects, LightsFollowTheTimeScaleAndLabelsIgnoreIt) {
    struct Case {
        const char* name;
        // A function instead of a finished effect, so that each one is made only after the game
        // speed for its run is set.
        Handle<Instance> (*make)();
        int ticks, ticks_at_half_speed;
    };
    using Made = Handle<Instance>;
    // Half speed does not exactly double each life: the flash goes from 10 to 20 ticks, but the
    // glow from 5 to 8 and the blur from 11 to 21. The last four last equally long at both speeds.
    for (const Case& effect : std::to_array<Case>({
             {"flash", []() -> Made { return c_ef_falsh(colours::white, 1); }, 10, 20},
             {"glow", []() -> Made { return c_ef_glow(spot, 0.5); }, 5, 8},
             {"blur", []() -> Made { return c_ef_blured(spot, 0.5); }, 11, 21},
             {"muzzle", []() -> Made { return c_ef_fire(spot, 0.5, 0); }, 2, 4},
             {"damage", []() -> Made { return c_ef_num(spot, 7); }, 51, 51},
             {"gain", []() -> Made { return c_ef_num(spot, 7, efn_gain); }, 68, 68},
             {"label", []() -> Made { return ef_text(spot, "!"); }, 51, 51},
             {"banner", []() -> Made { return c_ef_item(spot, 1); }, 90, 90},
         })) {
        game().GAME_SPEED = 1;
        EXPECT_EQ(ticks_until_gone(effect.make()), effect.ticks) << effect.name;
        game().GAME_SPEED = 0.5;
        EXPECT_EQ(ticks_until_gone(effect.make()), effect.ticks_at_half_speed) << effect.name;
    }
}

TEST_F(Effects, AFlashOfTheSameColourIsRestartedNotDoubled) {
    c_ef_falsh(colours::red, 1);
    tick(5);
    c_ef_falsh(colours::white, 1);
    // Joins the red flash that has already run for 5 ticks, leaving one red and one white. It then
    // lasts 100 ticks at rate 0.1, ten times the 10 ticks of rate 1, so both its strength and its
    // rate were set anew.
    const ef_flash& red = c_ef_falsh(colours::red, 0.1);
    EXPECT_EQ(count<ef_flash>(), 2);
    EXPECT_EQ(ticks_until_gone(red), 100);
}

TEST_F(Effects, TheHitEffectSettingDimsFlashesAndSplatterAsTheyAreMade) {
    struct Case {
        FlashStrength setting;
        bool full_strength;
        double flash, splatter;
    };
    // With time standing still the flash does not fade in the tick that draws it, so its opacity
    // is the one it was made with.
    game().GAME_SPEED = 0;
    for (const Case& c : {Case{flash_high, false, 0.7, 1},
                          {flash_low, false, 0.14, 0.7},
                          {flash_off, false, 0, 0.4},
                          {flash_off, true, 1, 0.4}}) {
        // Removes the previous case's flash and splatter, which would otherwise be found first in
        // the draw list.
        world().destroy_transients();
        app().hit_ef = c.setting;
        c_ef_falsh(colours::teal, 1).sp_flag = c.full_strength;
        c_ef_blood(spot, 0.1, 5, 0);
        // Back to the strongest setting before anything is drawn. A flash that looked up the
        // setting while drawing would come out at 0.7 in the dimmed cases.
        app().hit_ef = flash_high;
        tick();
        EXPECT_NEAR(flash_opacity(), c.flash * 255, 1);
        EXPECT_NEAR(drawn(Pic::splat).at(0).paint.alpha, c.splatter * 255, 1);
    }
}

TEST_F(Effects, ACasingComesToRestOnItsFloorAndSinksWithTheTower) {
    const o_shell& shell = eject_shell(spot, 0, 800);
    tick(150);
    const Vec2 resting = shell.position();
    EXPECT_LT(resting.x, spot.x);
    // The floor was given as 800, and the casing rests one below it.
    EXPECT_EQ(resting.y, 801);

    game().gy += 100;
    tick();
    EXPECT_EQ(shell.position(), (resting + Vec2{0, 100}));
    // Together with the earlier 100 this would carry the casing from 801 to 1301, and it is
    // removed in the next tick.
    game().gy += 400;
    EXPECT_EQ(ticks_until_gone(shell), 1);
}

TEST_F(Effects, CrowdsOfCasingsAndSplatterThinOutSooner) {
    for (int i = 0; i < 260; ++i) c_ef_blood(spot, 0.1, 5, 0);
    tick(10);
    // Of 260 drops only 200 are left after ten ticks.
    EXPECT_EQ(count<obj_point>(), 200);

    game().GAME_SPEED = 0;  // Casings expire even in a pause.
    EXPECT_EQ(ticks_until_gone(eject_shell(spot, 0)), 610);
    for (int i = 0; i < 29; ++i) eject_shell(spot, 0);
    // The thirtieth casing, with 29 others lying about, goes after 160 ticks instead of the 610
    // that a lone one gets.
    EXPECT_EQ(ticks_until_gone(eject_shell(spot, 0)), 160);
}

TEST_F(Effects, AGunIsFlungTowardTheMiddle) {
    // Pins the boundary: a gun at exactly 360 flies right, one at 361 flies left. The sign of
    // xscale mirrors the picture to match.
    const o_gun& from_the_middle = c_ef_gun({360, 700}, 0, 0.25, Pic::casing);
    const o_gun& from_the_right = c_ef_gun({361, 700}, 0, 0.25, Pic::casing);
    tick(5);
    EXPECT_TRUE(from_the_middle.x > 360 && from_the_middle.xscale > 0);
    EXPECT_TRUE(from_the_right.x < 360 && from_the_right.xscale < 0);
}

TEST_F(Effects, HomingSplatterReachesItsTargetFromAnySide) {
    // Twelve drops stand on a circle of radius 300 around the target, 30 degrees apart, so an
    // error in turning toward it from one particular side would leave a drop behind.
    for (int bearing = 0; bearing < 360; bearing += 30) {
        obj_point& drop = c_ef_blood(spot + polar(300, bearing), 0.1, 5, 0);
        drop.alpha = 100;
        drop.target = spot;
        drop.homing_timer.set(10);
    }
    tick(120);
    EXPECT_FALSE(exists<obj_point>());
}

TEST_F(Effects, ATwinkleRidesOnItsOwnerAndOutlivesIt) {
    auto& owner = create<Dummy>(spot);
    const o_ef_star& star = s_ef_star({5, -20}, owner);
    owner.x += 100;
    // Waits until the star is visible before removing its owner. Its place is then the moved
    // owner's plus the offset, 100 + 5 = 105 to the right, and it stays there until it ends by
    // itself.
    ASSERT_TRUE(tick_until([&] { return star.alpha > 0; }));
    owner.destroy();
    tick(5);
    EXPECT_EQ(star.position(), (spot + Vec2{105, -20}));
    EXPECT_TRUE(tick_until_no<o_ef_star>());
}

TEST_F(Effects, EachKindOfNumberReadsAsItShould) {
    for (const auto& [kind, text] : {std::pair{efn_damage, "-12"},
                                     {efn_head_hit, ""},
                                     {efn_head_kill, "X12"},
                                     {efn_air_hit, "SP HIT!"},
                                     {efn_damage_strong, "-12!"},
                                     {efn_score, "+12"},
                                     {efn_gain, "+12"}}) {
        ef_num& number = c_ef_num(spot, 12, kind);
        // Draws into a list of its own without a tick, so the list holds this number's characters
        // and nothing else on the screen.
        DrawList list;
        Canvas canvas(list, {});
        number.draw(canvas);
        EXPECT_EQ(list.characters, text);
    }
}

TEST_F(Effects, GainsMakeRoomForEachOtherWhileDamageFollowsTheTower) {
    ef_num& first = c_ef_num(spot, 1, efn_gain);
    ef_num& second = c_ef_num(spot, 2, efn_gain);
    first.COL_FLAG = second.COL_FLAG = true;
    const ef_num& damage = c_ef_num(spot, 3);
    // Moves the tower down by 50. The damage number must move along, while the two gains part
    // sideways and keep their height.
    game().gy += 50;
    tick(20);
    EXPECT_GT(second.x - first.x, 0.59 * text_width(Font::Shadow_Font, "+1"));
    EXPECT_TRUE(first.y == spot.y && second.y == spot.y);
    EXPECT_NEAR(distance(damage.position(), spot + Vec2{0, 50}), 0, tolerance);
}

TEST_F(Effects, BannersNameTheirItemsAndSpreadOut) {
    const std::array banners{&c_ef_item(spot, 1), &c_ef_item(spot, 2), &c_ef_item(spot, 3)};
    tick(10);
    EXPECT_TRUE(shows(s_get_str(txt_item_name, 3)));
    // The remainder closes the circle, comparing 0 with 1, 1 with 2 and 2 with 0, so each pair is
    // measured once.
    for (int i = 0; i < 3; ++i) EXPECT_GT(distance(banners[i]->position(), banners[(i + 1) % 3]->position()), 49.9);
}

TEST_F(Effects, AScoreCountsOnlyOnceItReachesTheCounter) {
    const system& controller = create<system>();
    // The score number travels to its counter even while the game stands still. The total stays 0
    // on the way and becomes 25 by the time the number is gone.
    game().GAME_SPEED = 0;
    c_ef_num(spot, 25, efn_score).alpha = 2;
    tick(60);
    EXPECT_EQ(controller.m_game_score, 0);
    ASSERT_TRUE(tick_until_no<ef_num>());
    EXPECT_EQ(controller.m_game_score, 25);
}

TEST_F(Effects, AGainOfNothingBurstsWithoutANumber) {
    fake.mixer.played.clear();
    // With nothing gained there is no number to return, hence the null, but the particles and the
    // sound still come.
    EXPECT_EQ(SEF_cure(create<Dummy>(spot), 0), nullptr);
    tick();
    EXPECT_EQ(drawn(Pic::p_heal).size(), 20);
    EXPECT_EQ(fake.mixer.played.size(), 1);
}

TEST_F(Effects, AMarkerWaitsOutAPauseThenShowsItsGainOverTheReceiver) {
    const auto& receiver = create<Dummy>(spot);
    const ef_to_point& marker = ef_tp({600, 200}, receiver, tp_gold, colours::yellow, 40);
    game().GAME_SPEED = 0;
    tick(30);
    // Thirty ticks at speed 0 leave the marker invisible. It sets off only once the speed rises
    // above zero.
    EXPECT_EQ(marker.alpha, 0);

    game().GAME_SPEED = 0.3;
    ASSERT_TRUE(tick_until(exists<ef_num>));
    tick(3);
    EXPECT_TRUE(shows("+40"));
    EXPECT_LT(distance(find<ef_num>()->position(), receiver.body_point() - Vec2{0, 100}), 3);
    EXPECT_TRUE(tick_until_no<ef_to_point>());
}

TEST_F(Effects, AMarkerWhoseReceiverHasGonePopsWithoutAGain) {
    auto& receiver = create<Dummy>(spot);
    const ef_to_point& marker = ef_tp({600, 200}, receiver, tp_life, colours::red, 5);
    // Lets the marker get under way before its receiver vanishes. It must then end within a few
    // ticks and without a number.
    tick(15);
    receiver.destroy();
    EXPECT_LE(ticks_until_gone(marker), 6);
    EXPECT_FALSE(exists<ef_num>());
}

TEST_F(Effects, PaidStarsFlyFromTheCornerOfTheViewAndRingAtTheirGoal) {
    // Moves the view down so that its corner, (0, 640), differs from the room's origin.
    view().top = 640;
    EXPECT_EQ(ef_create_cost(spot).position(), (Vec2{0, 640}));
    ASSERT_TRUE(tick_until_no<ef_cost>());
    EXPECT_EQ(drawn(Pic::p_ring).at(0).at.x, spot.x);
}

TEST_F(Effects, TheDodgeBubbleGrowsOnlyInTheSlowMotionOfANearMiss) {
    create<system>();
    player& hero = exists<player>() ? *find<player>() : create<player>();
    hero.pp = player::phase_climb;
    DrawList list;
    Canvas canvas(list, {});
    back_draw layer;
    // Draws the layer directly, once per counted tick, so the bubble's size follows from the
    // number of draws and the speed alone.
    const auto size_after = [&](int ticks, double game_speed) {
        game().GAME_SPEED = game_speed;
        for (; ticks > 0; --ticks) layer.draw(canvas);
        return hero.avoidtt;
    };

    // Traced draw by draw: growth is 1 a draw up to a cap of 30, so 40 draws give 30. At speed 0.3
    // it shrinks by 3 a draw: 30 to 24 after two, and to 0 after eight more. From 1 a single step
    // reaches -2, and the next draw brings it back to 0.
    EXPECT_EQ(size_after(40, 0.1), 30);
    EXPECT_EQ(size_after(2, 0.3), 24);
    EXPECT_EQ(size_after(8, 0.3), 0);
    EXPECT_EQ(size_after(1, 0.1), 1);
    EXPECT_EQ(size_after(1, 0.3), -2) << "it overshoots for a tick";
    EXPECT_EQ(size_after(1, 0.3), 0);
    // With avoidtime set, even 20 draws in slow motion do not make the bubble grow.
    hero.avoidtime = 10;
    EXPECT_EQ(size_after(20, 0.1), 0);
}

}  // namespace
}  // namespace td
