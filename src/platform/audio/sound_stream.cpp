/*
 * Reads any stretch of a track as stereo, going round at its end, whatever the file's format and
 * channels. `read` cuts the stretch at the track's end, and `read_widened` fills each piece and
 * doubles mono samples.
 */
#include "platform/audio/sound_stream.h"

#include <algorithm>

#include "platform/audio/vorbis_file.h"
#include "platform/audio/wave_file.h"

namespace td {

static_assert(sizeof(StereoFrame) == 4, "frames are filled as a plain run of samples");

void SoundStream::read(std::int64_t first, std::span<StereoFrame> frames) {
    // In a track of 100 frames, 25 from 90 are read as 10 from 90 and 15 from 0.
    for (first %= length(); !frames.empty(); first = 0) {
        const auto count = std::min<std::size_t>(frames.size(), length() - first);
        read_widened(first, frames.first(count));
        frames = frames.subspan(count);
    }
}

void SoundStream::read_widened(std::int64_t first, std::span<StereoFrame> frames) {
    const std::span<std::int16_t> samples(&frames.front().left, frames.size() * 2);
    // Mono samples fill only the first half of the space.
    read_stored(first, samples.first(frames.size() * channels()));
    if (channels() == 1) {
        // Widened in place from the back, so that no sample is overwritten before it is read.
        for (std::size_t i = frames.size(); i-- > 0;) frames[i] = {samples[i], samples[i]};
    }
}

std::unique_ptr<SoundStream> open_sound(const std::filesystem::path& path) {
    // The match is exact: any other extension, even ".OGG", is opened as a wave file.
    if (path.extension() == ".ogg") return std::make_unique<VorbisFile>(path);
    return std::make_unique<WaveFile>(path);
}

}  // namespace td
