/*
 * Walks the chunks of a WAV file once, in the constructor, to learn the channels, the length and
 * where the samples start, so that a read is one seek and one copy.
 */
#include "platform/audio/wave_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

namespace td {
namespace {

static_assert(std::endian::native == std::endian::little, "samples and sizes are read as they lie in the file");

constexpr int riff_header_bytes = 12;
constexpr int bytes_per_sample = 2;

struct ChunkHeader {
    std::array<char, 4> name;
    std::uint32_t bytes;

    bool is(std::string_view wanted) const { return std::ranges::equal(name, wanted); }
};

struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
};

template <class T>
bool read_into(std::istream& file, T* values, std::size_t count = 1) {
    return file.read(reinterpret_cast<char*>(values), static_cast<std::streamsize>(sizeof(T) * count)).good();
}

}  // namespace

WaveFile::WaveFile(const std::filesystem::path& path) : file_(path, std::ios::binary) {
    file_.seekg(riff_header_bytes);
    for (ChunkHeader chunk{}; read_into(file_, &chunk);) {
        const std::streamoff start = file_.tellg();
        if (Format format{}; chunk.is("fmt ") && read_into(file_, &format)) channels_ = format.channels == 2 ? 2 : 1;
        if (chunk.is("data")) {
            samples_start_ = start;
            // The format must have come before, as the frame size depends on it: 1000 bytes of
            // stereo are 1000 / (2 * 2) = 250 frames. An empty chunk still counts as one frame.
            length_ = std::max<std::int64_t>(chunk.bytes / (channels_ * bytes_per_sample), 1);
            return;
        }
        // Chunks are padded to an even size: one of 5 bytes starting at 20 is followed by the next
        // at 26.
        file_.seekg(start + chunk.bytes + chunk.bytes % 2);
    }
}

void WaveFile::read_stored(std::int64_t first, std::span<std::int16_t> samples) {
    std::ranges::fill(samples, 0);  // What a file cut short lacks.
    file_.seekg(samples_start_ + first * channels_ * bytes_per_sample);
    read_into(file_, samples.data(), samples.size());
}

}  // namespace td
