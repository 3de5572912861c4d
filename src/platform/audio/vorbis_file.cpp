/*
 * Decodes an Ogg Vorbis sound through vorbisfile: the constructor settles channels and length
 * once, and each read then moves the decoder to its frame, decodes what it can and leaves silence
 * for the rest.
 */
#include "platform/audio/vorbis_file.h"

#include <algorithm>
#include <bit>

namespace td {
namespace {

static_assert(std::endian::native == std::endian::little, "the decoder is asked for samples in the machine's order");

constexpr int little_endian = 0;
constexpr int bytes_per_sample = 2;
constexpr int signed_samples = 1;

}  // namespace

VorbisFile::VorbisFile(const std::filesystem::path& path) : open_(ov_fopen(path.c_str(), &file_) == 0) {
    if (!open_) return;
    const vorbis_info* const info = ov_info(&file_, -1);
    const ogg_int64_t length = ov_pcm_total(&file_, -1);
    // A file refused here keeps the defaults, one channel and one frame, so its length is still
    // not 0 and `read_stored` gives silence without asking the decoder.
    if (info == nullptr || info->channels < 1 || info->channels > 2 || length <= 0) return;
    channels_ = info->channels;
    length_ = length;
}

VorbisFile::~VorbisFile() {
    if (open_) ov_clear(&file_);
}

void VorbisFile::read_stored(std::int64_t first, std::span<std::int16_t> samples) {
    std::size_t decoded = 0;
    if (length_ > 1 && (ov_pcm_tell(&file_) == first || ov_pcm_seek(&file_, first) == 0)) decoded = decode(samples);
    std::fill(samples.begin() + static_cast<std::ptrdiff_t>(decoded), samples.end(), 0);
}

std::size_t VorbisFile::decode(std::span<std::int16_t> samples) {
    std::size_t filled = 0;
    // One call of `ov_read` may give far less than was asked, so this goes on until the span is
    // full or the stream ends or fails.
    while (filled < samples.size()) {
        int section = 0;
        const long bytes = ov_read(&file_, reinterpret_cast<char*>(&samples[filled]),
                                   static_cast<int>((samples.size() - filled) * bytes_per_sample), little_endian,
                                   bytes_per_sample, signed_samples, &section);
        if (bytes == OV_HOLE) continue;  // A page went missing: what follows still plays.
        if (bytes <= 0) break;
        filled += static_cast<std::size_t>(bytes) / bytes_per_sample;
    }
    return filled;
}

}  // namespace td
