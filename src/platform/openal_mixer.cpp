#include "platform/openal_mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace td {
namespace {

constexpr int voice_count = 32;
/// The card is asked to mix this often each second, so that a shot is heard with its flash.
constexpr int mixes_per_second = 90;

/// The bank is checked first, so that a missing sound stops the game at its start and not in a fight.
ALCdevice* open_card_for(const std::filesystem::path& folder) {
    for (std::size_t i = 0; i < sound_count; ++i) {
        const std::filesystem::path path = baked_file(folder, static_cast<Sound>(i));
        if (!std::filesystem::exists(path)) throw std::runtime_error("missing asset: " + path.string());
    }
    return open_usual_card();
}

}  // namespace

std::filesystem::path baked_file(const std::filesystem::path& folder, Sound sound) {
    const auto index = static_cast<std::size_t>(sound);
    const std::filesystem::path name = folder / sound_names.at(index);
    std::filesystem::path compressed = std::filesystem::path(name).concat(".ogg");
    if (index >= effect_count || std::filesystem::exists(compressed)) return compressed;
    return std::filesystem::path(name).concat(".wav");
}

OpenAlMixer::OpenAlMixer(const std::filesystem::path& sound_folder)
    : OpenAlMixer(sound_folder, open_card_for(sound_folder), {ALC_REFRESH, mixes_per_second},
                  LoopDeck::Feeding::own_thread) {}

OpenAlMixer::OpenAlMixer(std::filesystem::path sound_folder, ALCdevice* device, std::vector<ALCint> attributes,
                         LoopDeck::Feeding feeding)
    : card_(device, std::move(attributes)),
      folder_(std::move(sound_folder)),
      loops_(card_.works() ? feeding : LoopDeck::Feeding::in_update) {
    if (!card_.works()) return;
    for (int i = 0; i < voice_count; ++i) voices_.push_back({make_source(), {}});
}

void OpenAlMixer::update() {
    const double now = card_.seconds();
    advance_fades(now - std::exchange(updated_at_, now));
    loops_.update();
}

void OpenAlMixer::play(Sound sound, double pitch) {
    if (!card_.works()) return;
    Voice& voice = take_voice();
    voice.sound = sound;
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer_of(sound)));
    alSourcef(voice.source, AL_PITCH, static_cast<float>(pitch));
    alSourcef(voice.source, AL_GAIN, static_cast<float>(gain(sound)));
    alSourcePlay(voice.source);
}

void OpenAlMixer::loop(Sound sound) {
    if (!card_.works()) return;
    loops_.start(sound, baked_file(folder_, sound));
    loops_.set_gain(sound, gain(sound));
}

bool OpenAlMixer::is_playing(Sound sound) {
    const auto plays_it = [sound](const Voice& voice) { return voice.sound == sound && is_sounding(voice.source); };
    return loops_.holds(sound) || std::ranges::any_of(voices_, plays_it);
}

void OpenAlMixer::fade(Sound sound, double gain, double seconds) {
    Track& fading = track(sound);
    fading.target = gain;
    if (seconds <= 0 || !card_.works()) return set_gain(sound, gain);
    fading.gain_per_second = std::abs(gain - fading.gain) / seconds;
}

double OpenAlMixer::position(Sound loop) { return static_cast<double>(loops_.position(loop)) / frames_per_second; }

void OpenAlMixer::seek(Sound loop, double seconds) {
    loops_.seek(loop, std::llround(std::max(seconds, 0.0) * frames_per_second));
}

ALuint OpenAlMixer::buffer_of(Sound sound) {
    Track& loaded = track(sound);
    if (loaded.buffer == AL_NONE) {
        // Widened to stereo, so that it goes straight to the two front speakers as the music does. Played as mono,
        // OpenAL would pan it to the middle, and how much softer that leaves it depends on the speakers: 4.5 dB in
        // each of two, 3 dB on four, nearly 6 dB on 5.1. The card doesn't say which it has.
        const std::unique_ptr<SoundStream> stream = open_sound(baked_file(folder_, sound));
        std::vector<StereoFrame> frames(static_cast<std::size_t>(stream->length()));
        stream->read(0, frames);
        alGenBuffers(1, &loaded.buffer);
        fill_buffer(loaded.buffer, frames);
    }
    return loaded.buffer;
}

/// An idle voice, or else the oldest: what is left of its sound is the least missed.
OpenAlMixer::Voice& OpenAlMixer::take_voice() {
    auto taken = std::ranges::find_if_not(voices_, is_sounding, &Voice::source);
    if (taken == voices_.end()) taken = voices_.begin();
    std::rotate(taken, taken + 1, voices_.end());
    return voices_.back();
}

void OpenAlMixer::set_gain(Sound sound, double gain) {
    if (std::exchange(track(sound).gain, gain) == gain) return;
    loops_.set_gain(sound, gain);
    for (const Voice& voice : voices_) {
        if (voice.sound == sound) alSourcef(voice.source, AL_GAIN, static_cast<float>(gain));
    }
}

/// The card glides from each gain to the next, so a step a frame is heard as a smooth fade.
void OpenAlMixer::advance_fades(double seconds) {
    for (std::size_t i = 0; i < sound_count; ++i) {
        const Track& fading = tracks_[i];
        const double reach = fading.gain_per_second * std::max(seconds, 0.0);
        set_gain(static_cast<Sound>(i), std::clamp(fading.target, fading.gain - reach, fading.gain + reach));
    }
}

}  // namespace td
