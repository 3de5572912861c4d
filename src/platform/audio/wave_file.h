#pragma once

#include <fstream>

#include "platform/audio/sound_stream.h"

namespace td {

/// A sound stored as 16-bit PCM in a WAV file, as the short effects are.
class WaveFile final : public SoundStream {
public:
    explicit WaveFile(const std::filesystem::path& path);

    std::int64_t length() const override { return length_; }
    int channels() const override { return channels_; }

private:
    void read_stored(std::int64_t first, std::span<std::int16_t> samples) override;

    std::ifstream file_;
    int channels_ = 1;
    std::streamoff samples_start_ = 0;
    std::int64_t length_ = 1;
};

}  // namespace td
