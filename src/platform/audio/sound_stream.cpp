#include "platform/audio/sound_stream.h"

#include <algorithm>

#include "platform/audio/vorbis_file.h"
#include "platform/audio/wave_file.h"

namespace td {

void SoundStream::read(std::int64_t first, std::span<StereoFrame> frames) {
    for (first %= length(); !frames.empty(); first = 0) {
        const auto count = std::min<std::size_t>(frames.size(), length() - first);
        read_straight(first, frames.first(count));
        frames = frames.subspan(count);
    }
}

std::unique_ptr<SoundStream> open_sound(const std::filesystem::path& path) {
    if (path.extension() == ".ogg") return std::make_unique<VorbisFile>(path);
    return std::make_unique<WaveFile>(path);
}

}  // namespace td
