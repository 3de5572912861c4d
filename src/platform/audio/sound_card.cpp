#include "platform/audio/sound_card.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace td {
namespace {

/// Discards what is written to stderr for as long as it lives.
class MutedStderr {
public:
    MutedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (real_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr() {
        dup2(real_, STDERR_FILENO);
        close(real_);
    }

private:
    int real_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

/// OpenAL tries one driver after another, and each complains in its own way, even if a later one works.
ALCdevice* open_quietly() {
    const MutedStderr muted;
    return alcOpenDevice(nullptr);
}

}  // namespace

ALCdevice* open_usual_card() {
    ALCdevice* const device = open_quietly();
    if (device == nullptr) fmt::print(stderr, "towerduel: no sound card; playing in silence\n");
    return device;
}

SoundCard::SoundCard(ALCdevice* device, std::vector<ALCint> attributes) : device_(device) {
    if (device_ == nullptr) return;
    // The context keeps a pool of a few hundred voices, each with room for sends to effects that the game never uses:
    // without them, it holds 0.75 MiB less.
    attributes.insert(attributes.end(),
                      {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
    context_ = alcCreateContext(device_, attributes.data());
    alcMakeContextCurrent(context_);
}

SoundCard::~SoundCard() {
    if (context_ != nullptr) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_ != nullptr) alcCloseDevice(device_);
}

double SoundCard::seconds() const {
    ALCint64SOFT nanoseconds = 0;
    if (works()) alcGetInteger64vSOFT(device_, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
    return static_cast<double>(nanoseconds) * 1e-9;
}

ALuint make_source() {
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // The last resampler is the finest. The usual one dulls the treble wherever the card's rate is not ours.
    alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    return source;
}

ALint source_value(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

bool is_sounding(ALuint source) { return source_value(source, AL_SOURCE_STATE) == AL_PLAYING; }

void fill_buffer(ALuint buffer, std::span<const StereoFrame> frames) {
    alBufferData(buffer, AL_FORMAT_STEREO16, frames.data(), static_cast<ALsizei>(frames.size_bytes()),
                 frames_per_second);
}

}  // namespace td
