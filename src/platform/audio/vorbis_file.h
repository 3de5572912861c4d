#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/audio/sound_stream.h"

namespace td {

/// A sound stored as Ogg Vorbis, as the music is, decoded as it is read. Its length is the one the encoder wrote, less
/// the decoder's priming and padding, so a loop meets its own beginning on the very sample. Reading on from where the
/// last read ended costs no seek.
class VorbisFile final : public SoundStream {
public:
    explicit VorbisFile(const std::filesystem::path& path);
    ~VorbisFile() override;

    std::int64_t length() const override { return length_; }
    int channels() const override { return channels_; }

private:
    void read_stored(std::int64_t first, std::span<std::int16_t> samples) override;
    /// Fills `samples`, a channel after the other, and returns how many it filled: fewer where the file is damaged.
    std::size_t decode(std::span<std::int16_t> samples);

    OggVorbis_File file_{};
    bool open_ = false;
    int channels_ = 1;
    std::int64_t length_ = 1;
};

}  // namespace td
