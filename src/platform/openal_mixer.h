#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "assets/sounds.h"
#include "platform/audio/loop_deck.h"
#include "platform/audio/sound_card.h"
#include "runtime/devices.h"

namespace td {

/// The game's sound, through OpenAL Soft. An effect is loaded when it is first played and shares a few voices with the
/// others; loops are streamed on voices of their own, on a real card by a thread of their own. Without a sound card it
/// takes every call and stays silent.
class OpenAlMixer final : public Mixer {
public:
    /// Plays on the usual sound card. `sound_folder` holds the baked bank; a sound missing there is a runtime_error.
    explicit OpenAlMixer(const std::filesystem::path& sound_folder);
    /// Takes over another device, such as a loopback, with the context attributes that it needs. A loopback plays
    /// only when asked, so by default its loops are fed in `update`.
    OpenAlMixer(std::filesystem::path sound_folder, ALCdevice* device, std::vector<ALCint> attributes,
                LoopDeck::Feeding feeding = LoopDeck::Feeding::in_update);

    /// Advances the fades and hands the loops their orders. Call it once a frame, after the ticks.
    void update();

    void play(Sound sound, double pitch) override;
    void loop(Sound sound) override;
    bool is_playing(Sound sound) override;
    void fade(Sound sound, double gain, double seconds) override;
    double gain(Sound sound) override { return track(sound).gain; }
    double position(Sound loop) override;
    void seek(Sound loop, double seconds) override;

private:
    /// What is kept for each sound of the bank.
    struct Track {
        ALuint buffer = AL_NONE;  ///< The whole effect in stereo, once it has been played.
        double gain = 1;
        double target = 1;
        double gain_per_second = 0;
    };
    struct Voice {
        ALuint source;
        Sound sound;
    };

    Track& track(Sound sound) { return tracks_.at(static_cast<std::size_t>(sound)); }
    ALuint buffer_of(Sound sound);
    Voice& take_voice();
    void set_gain(Sound sound, double gain);
    void advance_fades(double seconds);

    SoundCard card_;
    std::filesystem::path folder_;
    std::array<Track, sound_count> tracks_;
    std::vector<Voice> voices_;  ///< The one that started longest ago comes first.
    LoopDeck loops_;
    double updated_at_ = 0;  ///< On the card's clock.
};

/// Where the bank in `folder` keeps a sound: the music as Ogg Vorbis, and an effect so too where it is long enough to
/// be worth compressing, else as WAV.
std::filesystem::path baked_file(const std::filesystem::path& folder, Sound sound);

}  // namespace td
