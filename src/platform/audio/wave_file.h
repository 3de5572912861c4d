#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace td {

/// Every sound of the bank is baked at this rate.
inline constexpr int frames_per_second = 44100;

struct StereoFrame {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

/// A sound of the bank, read from disk a piece at a time. Mono reads as stereo, and a damaged file as silence.
class WaveFile {
public:
    explicit WaveFile(const std::filesystem::path& path);

    /// In frames; never 0.
    std::int64_t length() const { return length_; }
    /// Fills `frames` from `first` on. After the sound's end comes its beginning again.
    void read(std::int64_t first, std::span<StereoFrame> frames);

private:
    void read_straight(std::int64_t first, std::span<StereoFrame> frames);

    std::ifstream file_;
    int channels_ = 1;
    std::streamoff samples_start_ = 0;
    std::int64_t length_ = 1;
};

}  // namespace td
