#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <numeric>
#include <optional>
#include <thread>
#include <tuple>

#include "platform/openal_mixer.h"
#include "platform/scratch_folder.h"

namespace td {
namespace {

using enum Sound;
using Signal = std::vector<float>;  ///< The left channel; full scale is 1.

const std::filesystem::path bank = TOWERDUEL_ASSET_DIR "/sound";
constexpr std::array layers{snd_bgm1, snd_bgm2, snd_bgm3, snd_bgm4};
constexpr int frames_per_tick = frames_per_second / 60;

std::unique_ptr<SoundStream> file_of(Sound sound) { return open_sound(baked_file(bank, sound)); }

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

/// How the heard mix lines up with what was expected of it.
struct Fit {
    std::size_t delay;  ///< The limiter's, in frames: the heard mix runs this far behind.
    float departure;    ///< The worst sample's error, at that delay.
};

/// The small delay of the limiter that fits best.
Fit fit(const Signal& heard, const Signal& expected, std::size_t longest_delay = 128) {
    Fit best{0, 1};
    for (std::size_t delay = 0; delay < longest_delay; ++delay) {
        float worst = 0;
        for (std::size_t i = longest_delay; i + delay < heard.size() && worst < best.departure; ++i) {
            worst = std::max(worst, std::abs(heard[i + delay] - expected[i]));
        }
        if (worst < best.departure) best = {delay, worst};
    }
    return best;
}

float departure(const Signal& heard, const Signal& expected) { return fit(heard, expected).departure; }

/// The sharpest bend in the signal between two places. Music at this rate bends gently from sample to sample; a splice
/// of two places that do not belong together bends sharply.
float sharpest_bend(const Signal& signal, std::size_t from, std::size_t to) {
    float sharpest = 0;
    for (std::size_t i = from; i < to; ++i) {
        sharpest = std::max(sharpest, std::abs(signal[i + 1] - 2 * signal[i] + signal[i - 1]));
    }
    return sharpest;
}

/// Whether the signal bends at `place` far more sharply than it did in the three milliseconds before.
bool jumps_at(const Signal& signal, std::size_t place) {
    constexpr std::size_t close = 4;
    constexpr std::size_t before = 128;
    return sharpest_bend(signal, place - close, place + close) >
           2 * sharpest_bend(signal, place - before, place - close);
}

constexpr float inaudible = 0.0005F;

const std::vector<ALCint> loopback_attributes{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                              ALC_FLOAT_SOFT,           ALC_FREQUENCY,   frames_per_second};

/// What the loopback device plays next in each speaker, without a word to the mixer.
std::array<Signal, 2> hear_both_on(ALCdevice* device, int frames) {
    std::vector<std::array<float, 2>> stereo(frames);
    alcRenderSamplesSOFT(device, stereo.data(), frames);
    std::array<Signal, 2> speakers;
    for (const auto& frame : stereo) {
        speakers[0].push_back(frame[0]);
        speakers[1].push_back(frame[1]);
    }
    return speakers;
}

Signal hear_on(ALCdevice* device, int frames) { return hear_both_on(device, frames)[0]; }

/// Listens to the real mix of the real bank through OpenAL's loopback device.
class Listening : public testing::Test {
protected:
    Signal hear_without_update(int frames) { return hear_on(device, frames); }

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

    /// Both speakers, with an update a tick.
    std::array<Signal, 2> hear_both(int ticks) {
        std::array<Signal, 2> heard;
        for (; ticks > 0; --ticks) {
            mixer.update();
            const std::array<Signal, 2> speakers = hear_both_on(device, frames_per_tick);
            for (const int speaker : {0, 1}) std::ranges::copy(speakers[speaker], std::back_inserter(heard[speaker]));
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
    OpenAlMixer mixer{bank, device, loopback_attributes};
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

TEST_F(Listening, TheMixedLayersRunOnAcrossTheSeamWithoutAJump) {
    for (const Sound layer : layers) ASSERT_EQ(file_of(layer)->length(), music_frames);
    start_music();
    move_music_to(static_cast<double>(music_frames) / frames_per_second - 0.5);
    const std::int64_t first = music_frame();

    const Signal heard = hear(60);
    const Fit heard_as = fit(heard, score_of(layers, first, heard.size()));
    const std::size_t seam = music_frames - first + heard_as.delay;
    EXPECT_LT(heard_as.departure, inaudible);
    EXPECT_FALSE(jumps_at(heard, seam));

    // A decoder that dropped a block of frames at the end, as padding or priming could, would be heard there.
    Signal short_of_a_block(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(seam));
    short_of_a_block.insert(short_of_a_block.end(), heard.begin() + static_cast<std::ptrdiff_t>(seam) + 1024,
                            heard.end());
    EXPECT_TRUE(jumps_at(short_of_a_block, seam));
}

TEST_F(Listening, AfterAnHourOfTicksTheLayersAreStillInStepToTheSample) {
    constexpr int hour = 60 * 60 * 60;
    constexpr int realigned_every = 600;  // As the app controller does.
    start_music();
    for (int tick = 0; tick < hour; ++tick) {
        if (tick % realigned_every == 0) move_music_to(mixer.position(snd_bgm1));
        mixer.update();
        hear_without_update(frames_per_tick);
    }
    mixer.update();
    const std::int64_t first = music_frame();
    EXPECT_EQ(first, std::int64_t{hour} * frames_per_tick % music_frames);

    const Signal heard = hear(60);
    EXPECT_LT(departure(heard, score_of(layers, first, heard.size())), inaudible);
}

TEST_F(Listening, TheMusicGoesOnInStepAfterAStall) {
    start_music();
    hear(30);
    hear_without_update(8 * frames_per_second);  // The longest the game's thread is known to be held up.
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

/// Every speaker of a loopback device with `speakers` of them, for `ticks` ticks with an update a tick.
std::vector<Signal> hear_every_speaker(OpenAlMixer& mixer, ALCdevice* device, int speakers, int ticks) {
    std::vector<Signal> heard(speakers);
    std::vector<float> frames(static_cast<std::size_t>(speakers * frames_per_tick));
    for (; ticks > 0; --ticks) {
        mixer.update();
        alcRenderSamplesSOFT(device, frames.data(), frames_per_tick);
        for (std::size_t i = 0; i < frames.size(); ++i) heard[i % speakers].push_back(frames[i]);
    }
    return heard;
}

double decibels(const Signal& heard, const Signal& expected) {
    const auto power = [](const Signal& signal) {
        return std::transform_reduce(signal.begin(), signal.end(), 0.0, std::plus{}, [](float s) { return s * s; });
    };
    return 10 * std::log10(power(heard) / power(expected));
}

/// How far the heard signal departs from the expected one, `delay` frames behind it, at its worst sample.
float departure_at(const Signal& heard, const Signal& expected, std::size_t delay) {
    float worst = 0;
    for (std::size_t i = delay; i < heard.size(); ++i)
        worst = std::max(worst, std::abs(heard[i] - expected[i - delay]));
    return worst;
}

// An effect is stored as mono. Panned as mono, how loud it would be depends on how many speakers there are; widened to
// stereo it comes out of the front pair as it was made, at its gain, whatever else the card has. Each effect of the
// bank is heard to its end on each layout, sample by sample.
TEST(Speakers, EveryMonoEffectIsHeardInTheFrontPairAsWidenedToStereoTimesItsGainOnEveryLayout) {
    struct Effect {
        Sound sound;
        int ticks;                         ///< Enough to hear it to its end.
        std::vector<StereoFrame> widened;  ///< As it is read for the card.
    };
    std::vector<Effect> effects;
    for (std::size_t index = 0; index < effect_count; ++index) {
        const auto sound = static_cast<Sound>(index);
        const std::unique_ptr<SoundStream> stored = file_of(sound);
        ASSERT_EQ(stored->channels(), 1) << sound_names[index];
        Effect& effect =
            effects.emplace_back(Effect{sound, static_cast<int>(stored->length() / frames_per_tick) + 2, {}});
        effect.widened.resize(stored->length());
        stored->read(0, effect.widened);
    }
    // A voice faded as it plays is heard at its new gain. The effects take these in turn.
    constexpr std::array<std::pair<double, double>, 3> gains{{{1.0, 1.0}, {1.0, 0.4}, {0.5, 0.5}}};

    for (const auto& [layout, speakers, name] : {std::tuple{ALC_STEREO_SOFT, 2, "stereo"},
                                                 {ALC_QUAD_SOFT, 4, "quad"},
                                                 {ALC_5POINT1_SOFT, 6, "5.1"},
                                                 {ALC_7POINT1_SOFT, 8, "7.1"}}) {
        ALCdevice* const device = alcLoopbackOpenDeviceSOFT(nullptr);
        OpenAlMixer mixer{
            bank,
            device,
            {ALC_FORMAT_CHANNELS_SOFT, layout, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, frames_per_second}};
        std::optional<std::size_t> delay;  // The limiter's, the same for every voice.
        for (std::size_t index = 0; index < effects.size(); ++index) {
            const auto& [sound, ticks, widened] = effects[index];
            const auto [played_at, faded_to] = gains[index % gains.size()];
            SCOPED_TRACE(testing::Message()
                         << name << ", " << sound_names[index] << ", " << played_at << " then " << faded_to);
            mixer.fade(sound, played_at, 0);
            mixer.play(sound, 1);
            mixer.fade(sound, faded_to, 0);
            const std::vector<Signal> heard = hear_every_speaker(mixer, device, speakers, ticks);
            for (int speaker = 0; speaker < speakers; ++speaker) {
                if (speaker >= 2) {
                    EXPECT_LT(peak(heard[speaker]), inaudible) << speaker;
                    continue;
                }
                Signal expected(heard[speaker].size());  // And silence after it.
                for (std::size_t i = 0; i < widened.size(); ++i) {
                    const StereoFrame frame = widened[i];
                    expected[i] = static_cast<float>((speaker == 0 ? frame.left : frame.right) * faded_to / 32768);
                }
                if (!delay) delay = fit(heard[speaker], expected).delay;
                EXPECT_LT(departure_at(heard[speaker], expected, *delay), inaudible) << speaker;
                EXPECT_NEAR(decibels(heard[speaker], expected), 0, 0.25) << speaker;
            }
        }
    }
}

TEST_F(Listening, AnEffectEndsSoonerAtAHigherPitch) {
    const int ticks = static_cast<int>(file_of(coin)->length() / frames_per_tick);
    mixer.play(coin, 1);
    hear(ticks / 2 + 2);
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

TEST(Mixer, FedByItsOwnThreadTheMusicPlaysOnThroughATickFarLaterThanAllThatIsQueued) {
    ALCdevice* const device = alcLoopbackOpenDeviceSOFT(nullptr);
    OpenAlMixer mixer{bank, device, loopback_attributes, LoopDeck::Feeding::own_thread};
    for (const Sound layer : layers) mixer.loop(layer);
    mixer.update();

    // The feeder starts the loops in its own time; until then the card plays silence and the loops stand still.
    Signal heard = hear_on(device, 128);
    for (int waited = 0; waited < 5000 && peak(heard) == 0; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        heard = hear_on(device, 128);
    }
    // Eight seconds without a tick, over five times what the card holds, at the pace that a card plays.
    const auto began = std::chrono::steady_clock::now();
    for (int tick = 1; tick <= 8 * 60; ++tick) {
        std::this_thread::sleep_until(began + tick * std::chrono::microseconds(16'667));
        std::ranges::copy(hear_on(device, frames_per_tick), std::back_inserter(heard));
    }
    EXPECT_GT(peak(heard), 0.1);
    EXPECT_LT(fit(heard, score_of(layers, 0, heard.size()), 256).departure, inaudible);
}

TEST(StoredSounds, AMonoSoundReadsAsStereoOrAsStoredInEitherFormAndAfterItsEndComesItsBeginning) {
    constexpr std::int64_t half_a_second = frames_per_second / 2;
    std::vector<StereoFrame> stored(half_a_second);
    open_sound(TONE_FIXTURE ".wav")->read(0, stored);

    for (const char* form : {".wav", ".ogg"}) {
        SCOPED_TRACE(form);
        const std::unique_ptr<SoundStream> tone = open_sound(std::string(TONE_FIXTURE) + form);
        ASSERT_EQ(tone->length(), half_a_second);
        std::vector<StereoFrame> across_the_end(200);
        std::vector<StereoFrame> whole(half_a_second);
        tone->read(half_a_second - 100, across_the_end);
        tone->read(0, whole);
        for (std::int64_t i = 0; i < half_a_second; ++i) {
            ASSERT_EQ(whole[i].left, whole[i].right) << i;
            ASSERT_NEAR(whole[i].left, stored[i].left, 300) << i;
        }
        for (std::int64_t i = 0; i < 200; ++i) {
            ASSERT_EQ(across_the_end[i].left, whole[(half_a_second - 100 + i) % half_a_second].left) << i;
        }
        EXPECT_EQ(tone->channels(), 1);
    }
}

TEST(StoredSounds, ADamagedFileReadsAsAMomentOfSilence) {
    const ScratchFolder folder;
    std::ifstream music(bank / "snd_bgm1.ogg", std::ios::binary);
    std::string start_of_the_music(4096, '\0');
    music.read(start_of_the_music.data(), std::ssize(start_of_the_music));

    for (const auto& [name, bytes] : {std::pair{"noise.ogg", std::string(5000, 'x')},
                                      {"noise.wav", "RIFF"},
                                      {"cut_short.ogg", start_of_the_music}}) {
        SCOPED_TRACE(name);
        std::ofstream(folder.path / name, std::ios::binary) << bytes;
        const std::unique_ptr<SoundStream> sound = open_sound(folder.path / name);
        std::vector<StereoFrame> frames(100, {1, 1});
        sound->read(0, frames);
        EXPECT_EQ(sound->length(), 1);
        EXPECT_TRUE(std::ranges::all_of(frames, [](StereoFrame frame) { return frame.left == 0; }));
    }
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
