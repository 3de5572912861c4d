#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/openal_mixer.h"
#include "platform/scratch_folder.h"

namespace td {
namespace {

using enum Sound;
using Signal = std::vector<float>;  ///< The left channel; full scale is 1.

const std::filesystem::path bank = TOWERDUEL_ASSET_DIR "/sound";
constexpr std::array layers{snd_bgm1, snd_bgm2, snd_bgm3, snd_bgm4};
constexpr int frames_per_tick = frames_per_second / 60;

/// The baked file itself, in whichever form the baker chose.
std::unique_ptr<SoundStream> file_of(Sound sound) {
    const std::filesystem::path name = bank / sound_names[std::size_t(sound)];
    const std::filesystem::path compressed = std::filesystem::path(name).concat(".ogg");
    return open_sound(std::filesystem::exists(compressed) ? compressed : std::filesystem::path(name).concat(".wav"));
}

/// The sum of the files themselves.
Signal score_of(std::span<const Sound> sounds, std::int64_t first, std::size_t length) {
    Signal sum(length);
    std::vector<StereoFrame> frames(length);
    for (const Sound sound : sounds) {
        file_of(sound)->read(first, frames);
        for (std::size_t i = 0; i < length; ++i) sum[i] += frames[i].left / 32768.0F;
    }
    return sum;
}

float peak(std::span<const float> signal) {
    return std::abs(std::ranges::max(signal, {}, [](float s) { return std::abs(s); }));
}

/// The worst sample's error, at whichever small delay of the limiter fits best.
float departure(const Signal& heard, const Signal& expected) {
    constexpr std::size_t longest_delay = 128;
    float best = 1;
    for (std::size_t delay = 0; delay < longest_delay; ++delay) {
        float worst = 0;
        for (std::size_t i = longest_delay; i + delay < heard.size() && worst < best; ++i) {
            worst = std::max(worst, std::abs(heard[i + delay] - expected[i]));
        }
        best = std::min(best, worst);
    }
    return best;
}

constexpr float inaudible = 0.0005F;

/// Listens to the real mix of the real bank through OpenAL's loopback device.
class Listening : public testing::Test {
protected:
    Signal hear_without_update(int frames) {
        std::vector<std::array<float, 2>> stereo(frames);
        alcRenderSamplesSOFT(device, stereo.data(), frames);
        Signal left;
        for (const auto& frame : stereo) left.push_back(frame[0]);
        return left;
    }

    Signal hear(
        int ticks, const std::function<void()>& each_tick = [] {}) {
        Signal heard;
        for (; ticks > 0; --ticks) {
            each_tick();
            mixer.update();
            std::ranges::copy(hear_without_update(frames_per_tick), std::back_inserter(heard));
        }
        return heard;
    }

    void start_music() {
        for (const Sound layer : layers) mixer.loop(layer);
    }
    void move_music_to(double seconds) {
        for (const Sound layer : layers) mixer.seek(layer, seconds);
    }
    std::int64_t music_frame() { return std::llround(mixer.position(snd_bgm1) * frames_per_second); }

    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    OpenAlMixer mixer{bank,
                      device,
                      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                       frames_per_second}};
};

TEST_F(Listening, TheLayersPlaySampleLockedThroughTheLoopPointHoweverOftenTheyAreAligned) {
    const std::int64_t length = file_of(snd_bgm1)->length();
    for (const Sound layer : layers) ASSERT_EQ(file_of(layer)->length(), length);
    start_music();
    move_music_to(static_cast<double>(length) / frames_per_second - 2);
    const std::int64_t first = music_frame();

    const Signal heard = hear(240, [&] { move_music_to(mixer.position(snd_bgm1)); });

    EXPECT_GT(peak(heard), 0.1);
    EXPECT_LT(departure(heard, score_of(layers, first, heard.size())), inaudible);
    EXPECT_NEAR(mixer.position(snd_bgm4), 2, 0.02);
}

TEST_F(Listening, TheMusicGoesOnInStepAfterAStall) {
    start_music();
    hear(30);
    hear_without_update(3 * frames_per_second);
    mixer.update();
    const std::int64_t first = music_frame();

    const Signal heard = hear(120);
    EXPECT_LT(departure(heard, score_of(layers, first, heard.size())), inaudible);
}

TEST_F(Listening, ALayerThatJoinsLateCanBePulledIntoStep) {
    mixer.loop(snd_bgm1);
    hear(100);
    mixer.loop(snd_bgm2);
    mixer.seek(snd_bgm2, mixer.position(snd_bgm1));
    const std::int64_t first = music_frame();

    const Signal heard = hear(60);
    EXPECT_LT(departure(heard, score_of(std::span(layers).first(2), first, heard.size())), inaudible);
}

TEST_F(Listening, AFadeRisesEvenlyFromSilenceAndEndsOnItsTarget) {
    mixer.loop(snd_bgm1);
    mixer.fade(snd_bgm1, 0, 0);
    mixer.fade(snd_bgm1, 0.9, 1);

    const Signal heard = hear(90);

    Signal expected = score_of(std::span(layers).first(1), 0, heard.size());
    for (int i = 0; i < std::ssize(expected); ++i) {
        expected[i] *= 0.9F * std::clamp(static_cast<float>(i - frames_per_tick) / frames_per_second, 0.0F, 1.0F);
    }
    EXPECT_LT(departure(heard, expected), peak(expected) / 60);
    EXPECT_EQ(mixer.gain(snd_bgm1), 0.9);
}

TEST_F(Listening, AnEffectIsHeardAtItsBakedLevelTimesItsGainAndEndsSoonerAtAHigherPitch) {
    const std::int64_t length = file_of(coin)->length();
    const int ticks = static_cast<int>(length / frames_per_tick);
    mixer.fade(coin, 0.5, 0);
    mixer.play(coin, 1);
    EXPECT_NEAR(peak(hear(ticks)), peak(score_of(std::array{coin}, 0, length)) / 2, 0.005);
    EXPECT_TRUE(mixer.is_playing(coin));

    mixer.play(coin, 2);
    hear(ticks / 2 + 2);
    EXPECT_FALSE(mixer.is_playing(coin));
}

TEST_F(Listening, WhenVoicesRunOutTheOldestEffectGivesWayAndNeverTheMusic) {
    start_music();
    for (const Sound effect : {black_hole, ev_gun_1, coin}) mixer.fade(effect, 0, 0);
    mixer.play(black_hole, 1);
    for (int shot = 0; shot < 300; ++shot) mixer.play(ev_gun_1, 1);
    mixer.play(coin, 1);

    EXPECT_FALSE(mixer.is_playing(black_hole));
    EXPECT_TRUE(mixer.is_playing(coin));
    const Signal heard = hear(30);
    EXPECT_LT(departure(heard, score_of(layers, 0, heard.size())), inaudible);
}

TEST_F(Listening, TheBusiestFightDoesNotClip) {
    start_music();
    const float loudest = peak(hear(120, [&] {
        for (int bullet = 0; bullet < 4; ++bullet) {
            for (const Sound effect : {ev_gun_5, hit_crack, fall_head}) mixer.play(effect, 1.5);
        }
    }));
    EXPECT_GT(loudest, 0.7);
    EXPECT_LE(loudest, 1.001);
}

TEST(Mixer, PlaysOnInSilenceWithoutASoundCard) {
    OpenAlMixer mixer(bank, nullptr, {});
    mixer.play(coin, 1);
    mixer.loop(snd_bgm1);
    mixer.seek(snd_bgm1, mixer.position(snd_bgm1) + 1);
    mixer.fade(snd_bgm1, 0.5, 1);
    mixer.update();
    EXPECT_EQ(mixer.gain(snd_bgm1), 0.5);
}

TEST(Mixer, AMissingSoundCardIsWorthOneLine) {
    // In a new process, since OpenAL chooses its drivers only once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto start_without_a_card = [] {
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        const OpenAlMixer mixer(bank);
        std::_Exit(EXIT_SUCCESS);
    };
    EXPECT_EXIT(start_without_a_card(), testing::ExitedWithCode(EXIT_SUCCESS), "^towerduel: no sound card[^\n]*\n$");
}

TEST(Mixer, RefusesToStartWithoutItsSounds) {
    const ScratchFolder empty;
    EXPECT_THROW(OpenAlMixer{empty.path}, std::runtime_error);
}

}  // namespace
}  // namespace td
