#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <span>
#include <vector>

#include "platform/audio/sound_stream.h"

namespace td {

/// An OpenAL device, set up to pass the baked stereo through as it is, with a limiter against clipping. Sources and
/// buffers made while it is open go with it.
class SoundCard {
public:
    /// Takes over `device`, which is null where there is none. `attributes` are added to our own.
    SoundCard(ALCdevice* device, std::vector<ALCint> attributes);
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;
    ~SoundCard();

    bool works() const { return context_ != nullptr; }
    /// How much the card has played since it was opened.
    double seconds() const;

private:
    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
};

/// The usual sound card, or null where there is none. Then it says so in one line, in place of the drivers' many.
ALCdevice* open_usual_card();

/// OpenAL pans a mono sound between the speakers by the -4.5 dB pan law, halfway between keeping the power and
/// keeping the sum: in the middle, each speaker hears it 4.5 dB softer. A voice that plays one makes this up, so that
/// an effect stored as mono is heard in both speakers just as it would be widened to stereo.
inline constexpr double mono_make_up = 1.6788040181225603;  // 10^(4.5 / 20)

/// A source whose channels go straight to the speakers, without being placed in a room, and whose mono is heard in the
/// middle.
ALuint make_source();
ALint source_value(ALuint source, ALenum property);
bool is_sounding(ALuint source);
void fill_buffer(ALuint buffer, std::span<const StereoFrame> frames);
/// With `samples` as stored: mono takes half the memory of the same sound widened to stereo.
void fill_buffer(ALuint buffer, std::span<const std::int16_t> samples, int channels);

}  // namespace td
