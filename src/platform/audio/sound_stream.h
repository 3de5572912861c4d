#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace td {

/// Every sound of the bank is baked at this rate.
inline constexpr int frames_per_second = 44100;

struct StereoFrame {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

/// A sound of the bank, read from disk a piece at a time, whatever form it was stored in: mono, as the effects are, or
/// stereo, as the music is. A damaged file reads as silence.
class SoundStream {
public:
    SoundStream() = default;
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;
    virtual ~SoundStream() = default;

    /// In frames; never 0.
    virtual std::int64_t length() const = 0;
    /// 1 or 2.
    virtual int channels() const = 0;
    /// Fills `frames` from `first` on, mono widened to stereo. After the sound's end comes its beginning again.
    void read(std::int64_t first, std::span<StereoFrame> frames);

private:
    void read_widened(std::int64_t first, std::span<StereoFrame> frames);
    /// Fills `samples`, a whole number of frames from `first` on, all of which lie before the end.
    virtual void read_stored(std::int64_t first, std::span<std::int16_t> samples) = 0;
};

/// The sound stored at `path`, a WAV or an Ogg Vorbis file by its extension.
std::unique_ptr<SoundStream> open_sound(const std::filesystem::path& path);

}  // namespace td
