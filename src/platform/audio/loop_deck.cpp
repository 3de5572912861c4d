#include "platform/audio/loop_deck.h"

#include <algorithm>

namespace td {

void LoopDeck::start(Sound sound, const std::filesystem::path& path) {
    if (!holds(sound)) {
        Loop& loop = loops_.emplace(sound, Loop{WaveFile(path), make_source()}).first->second;
        alGenBuffers(blocks_ahead, loop.blocks.data());
        rearranged_ = true;
    }
    seek(sound, 0);
}

void LoopDeck::set_gain(Sound sound, double gain) {
    if (holds(sound)) alSourcef(loops_.at(sound).source, AL_GAIN, static_cast<float>(gain));
}

std::int64_t LoopDeck::position(Sound sound) const {
    if (!holds(sound)) return 0;
    const Loop& loop = loops_.at(sound);
    return (clock_ + loop.lead) % loop.file.length();
}

void LoopDeck::seek(Sound sound, std::int64_t frame) {
    if (!holds(sound) || frame == position(sound)) return;
    loops_.at(sound).lead = frame - clock_;
    rearranged_ = true;
}

void LoopDeck::update() {
    if (loops_.empty()) return;
    if (rearranged_) return restart_together();
    if (std::ranges::all_of(loops_, [](const auto& entry) { return is_sounding(entry.second.source); }))
        return top_up();

    clock_ = queue_start_ + blocks_ahead * block_frames;  // They ran dry: go on from where they fell silent.
    restart_together();
}

void LoopDeck::top_up() {
    // The card plays on while we ask, so count only the blocks that every loop has finished.
    int finished = blocks_ahead;
    for (const auto& [sound, loop] : loops_) {
        finished = std::min(finished, source_value(loop.source, AL_BUFFERS_PROCESSED));
    }
    for (; finished > 0; --finished, queue_start_ += block_frames) {
        for (auto& [sound, loop] : loops_) {
            ALuint block = 0;
            alSourceUnqueueBuffers(loop.source, 1, &block);
            queue_block(loop, block, queue_start_ + blocks_ahead * block_frames);
        }
    }
    clock_ = queue_start_ + source_value(loops_.begin()->second.source, AL_SAMPLE_OFFSET);
}

void LoopDeck::restart_together() {
    std::vector<ALuint> sources;
    for (auto& [sound, loop] : loops_) {
        alSourceStop(loop.source);
        alSourcei(loop.source, AL_BUFFER, AL_NONE);
        for (std::int64_t i = 0; i < blocks_ahead; ++i) queue_block(loop, loop.blocks[i], clock_ + i * block_frames);
        sources.push_back(loop.source);
    }
    alSourcePlayv(static_cast<ALsizei>(sources.size()), sources.data());
    queue_start_ = clock_;
    rearranged_ = false;
}

void LoopDeck::queue_block(Loop& loop, ALuint block, std::int64_t time) {
    std::array<StereoFrame, block_frames> frames;
    loop.file.read(time + loop.lead, frames);
    fill_buffer(block, frames);
    alSourceQueueBuffers(loop.source, 1, &block);
}

}  // namespace td
