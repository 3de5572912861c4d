/*
 * Listens to a fake mixer to check which sounds play, at what pitch and how loud. One-off effects
 * are read from the list of played sounds. Music is four layers that loop together, and a music
 * message changes their gains, while stopped or drifting layers are brought back in step. The two
 * volumes are stored before the launch that reads them.
 */
#include "frame/sound.h"

#include <gmock/gmock.h>

#include "frame/app.h"
#include "frame/ids.h"
#include "harness/sitting.h"

namespace td {
namespace {

using enum Sound;
using testing::DoubleEq;
using testing::Each;
using testing::ElementsAre;
using testing::Pair;
using testing::Pointwise;

class Hearing : public testing::Test, public Sitting {
protected:
    Hearing() {
        store("sound_gain", 0.25);
        store("music_gain", 0.5);
        launch_to_title();
        fake.mixer.played.clear();
    }

    // Needs at least one sound since the list was cleared, which is why the coin test checks for
    // an empty list first.
    FakeMixer::Played last() const { return fake.mixer.played.at(fake.mixer.played.size() - 1); }
    std::array<double, 4> layer_gains() {
        return {fake.mixer.gain(snd_bgm1), fake.mixer.gain(snd_bgm2), fake.mixer.gain(snd_bgm3),
                fake.mixer.gain(snd_bgm4)};
    }
};

TEST_F(Hearing, EffectsFollowTheEffectsVolumeAndLeaveTheMusicAlone) {
    snd_play(UiSound::window_opens);
    EXPECT_EQ(fake.mixer.gain(ui_open), 0.25);
    app().sound_gain = 0;
    snd_play(UiSound::window_opens);
    EXPECT_EQ(fake.mixer.gain(ui_open), 0);
    // Only the base layer sounds at the title, at the stored music volume of 0.5, whatever happens
    // to the effects.
    EXPECT_THAT(layer_gains(), ElementsAre(0.5, 0, 0, 0));
}

TEST_F(Hearing, AGunSpeaksWithItsOwnABorrowedOrThePlainVoice) {
    // Pitch is checked as a range because it may vary from shot to shot. The ids 56 and -1 belong
    // to no gun and get the plain voice.
    const struct {
        int gun_id;
        GunSound kind;
        Sound sound;
        double lowest, highest;
    } cases[] = {
        {gun::peerless, sfx_shot, ev_gun_12, 1.6, 1.8},
        {gun::peerless, sfx_reload, ev_reload_12, 1.4, 1.6},
        {gun::succubus_heart, sfx_shot, shot_gaze, 3, 3.2},
        {gun::devil_fish, sfx_reload, reload_charged, 1.5, 1.7},
        {56, sfx_shot, ev_gun_1, 1.6, 1.8},
        {-1, sfx_reload, ev_reload_1, 1.4, 1.4},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.gun_id);
        snd_play(expected.gun_id, expected.kind);
        EXPECT_EQ(last().sound, expected.sound);
        EXPECT_GE(last().pitch, expected.lowest);
        EXPECT_LE(last().pitch, expected.highest);
    }
}

TEST_F(Hearing, OnlyTheStarterSoundsLikeTheStarter) {
    // Starts after the starter, so a gun that falls back to the plain voice for either sound is
    // reported by its id.
    for (int gun_id = gun::wasp; gun_id <= gun_count; ++gun_id) {
        sound_gun(gun_id);
        EXPECT_NE(last().sound, ev_gun_1) << gun_id;
        sound_gunre(gun_id);
        EXPECT_NE(last().sound, ev_reload_1) << gun_id;
    }
}

TEST_F(Hearing, AStreamOfCoinsClimbsToTheTopPitchAndStartsOverAfterALull) {
    std::vector<double> pitches;  // 0 for a silent tick.
    // One coin is requested per tick. Some requests stay silent, and the pitch climbs by 0.04 from
    // 0.8 until it stops at 1.2.
    for (int i = 0; i < 60; ++i, tick()) {
        fake.mixer.played.clear();
        snd_play(sfx_coin);
        pitches.push_back(fake.mixer.played.empty() ? 0 : last().pitch);
    }
    EXPECT_THAT(std::span(pitches).first(7), Pointwise(DoubleEq(), {0.8, 0.0, 0.84, 0.84, 0.0, 0.88, 0.88}));
    EXPECT_EQ(pitches.back(), 1.2);

    tick(27);
    fake.mixer.played.clear();
    // Ten coins in the same tick make one sound, back at the lowest pitch after the lull of 27
    // ticks.
    for (int i = 0; i < 10; ++i) snd_play(sfx_coin);
    EXPECT_EQ(fake.mixer.played.size(), 1);
    EXPECT_EQ(last().pitch, 0.8);
}

TEST_F(Hearing, SlowMotionKeepsTheBossLayerOnlyIfItWasThere) {
    BGM_MSG(bgm_shop);
    EXPECT_THAT(layer_gains(), ElementsAre(0.5, 0.5, 0, 0.5));
    BGM_MSG(bgm_slow);
    // Slow motion turns the base down to a tenth, 0.5 to 0.05, and silences the shop's layer. The
    // third layer stays at 0 here, but when the boss music came first it keeps playing at 0.4.
    EXPECT_THAT(layer_gains(), ElementsAre(0.05, 0.5, 0, 0));
    BGM_MSG(bgm_boss);
    BGM_MSG(bgm_slow);
    EXPECT_THAT(layer_gains(), ElementsAre(0.05, 0.5, 0.4, 0));
}

TEST_F(Hearing, AStoppedLayerComesBackSilentAndInStep) {
    BGM_MSG(bgm_battle);
    fake.mixer.loops[snd_bgm1] = 12;
    // Simulates a layer that stopped by itself. It must be looping again at the base's position,
    // 12, without being heard.
    fake.mixer.loops.erase(snd_bgm2);
    BGM_MSG(bgm_start);
    EXPECT_EQ(fake.mixer.loops.size(), 4);
    EXPECT_THAT(fake.mixer.loops, Each(Pair(testing::_, 12)));
    EXPECT_THAT(layer_gains(), ElementsAre(0.5, 0, 0, 0));
}

TEST_F(Hearing, EveryTenSecondsTheLayersArePulledBackToTheBase) {
    fake.mixer.loops[snd_bgm1] = 12;
    tick(600);
    EXPECT_THAT(fake.mixer.loops, Each(Pair(testing::_, 12)));

    // With the base itself missing, it must come back at the position the other layers share, not
    // at the beginning.
    fake.mixer.loops.erase(snd_bgm1);
    tick(600);
    EXPECT_EQ(fake.mixer.position(snd_bgm1), 12);
}

}  // namespace
}  // namespace td
