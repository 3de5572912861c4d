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

/// A source whose channels go straight to the speakers, without being placed in a room.
ALuint make_source();
ALint source_value(ALuint source, ALenum property);
bool is_sounding(ALuint source);
void fill_buffer(ALuint buffer, std::span<const StereoFrame> frames);

}  // namespace td
