/*
 * Plays loops in step by queueing equal blocks for all of them against one clock. The game's calls
 * only gather orders, which `update` hands over under a lock and the next feeding takes. A feeding
 * then either refills the blocks that have been played or, after a change or a stall, rebuilds all
 * queues and starts them together. The clock goes back the other way, and the game sees it move
 * only in `update`.
 */
#include "platform/audio/loop_deck.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace td {
namespace {

/// A block lasts 186 ms, and eight are queued: looking in this often, the feeder is never near running dry.
constexpr auto feeding_interval = std::chrono::milliseconds(20);

}  // namespace

LoopDeck::LoopDeck(Feeding feeding) {
    if (feeding == Feeding::in_update) return;
    feeder_ = std::jthread([this](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(feeding_interval)) feed();
    });
    pthread_setname_np(feeder_.native_handle(), "music feeder");  // So that a profiler tells it from OpenAL's own.
}

LoopDeck::~LoopDeck() = default;

void LoopDeck::start(Sound sound, const std::filesystem::path& path) {
    // A loop that is already held keeps its source and stream, and is only moved back to its
    // start.
    if (!holds(sound)) {
        Loop loop{open_sound(path), make_source()};
        alGenBuffers(blocks_ahead, loop.blocks.data());
        heard_[sound] = {loop.source, loop.stream->length()};
        orders_.arriving.emplace(sound, std::move(loop));
        orders_.rearranged = true;
    }
    seek(sound, 0);
}

void LoopDeck::set_gain(Sound sound, double gain) {
    if (holds(sound)) alSourcef(heard_.at(sound).source, AL_GAIN, static_cast<float>(gain));
}

std::int64_t LoopDeck::position(Sound sound) const {
    if (!holds(sound)) return 0;
    const Heard& loop = heard_.at(sound);
    return (clock_heard_ + loop.lead) % loop.length;
}

void LoopDeck::seek(Sound sound, std::int64_t frame) {
    // Moving one loop restarts all of them, so a seek to where it already is must not count as a
    // change.
    if (!holds(sound) || frame == position(sound)) return;
    // With the clock at 500,000, a seek to 8,000 gives a lead of -492,000.
    orders_.leads[sound] = heard_.at(sound).lead = frame - clock_heard_;
    orders_.rearranged = true;
}

void LoopDeck::update() {
    {
        const std::scoped_lock lock(handing_);
        handed_.arriving.merge(orders_.arriving);
        // Overwrites a lead that the feeder hasn't taken yet, where a merge would keep the older
        // one.
        for (const auto& [sound, lead] : orders_.leads) handed_.leads[sound] = lead;
        handed_.rearranged = handed_.rearranged || orders_.rearranged;
    }
    orders_ = {};
    // Fed before the clock is read, so that the reading below is this frame's.
    if (!feeder_.joinable()) feed();
    clock_heard_ = clock_played_;
}

void LoopDeck::feed() {
    take_orders();
    if (loops_.empty()) return;
    if (rearranged_) {
        restart_together();
    } else if (std::ranges::all_of(loops_, [](const auto& entry) { return is_sounding(entry.second.source); })) {
        top_up();
    } else {
        clock_ = queue_start_ + blocks_ahead * block_frames;  // They ran dry: go on from where they fell silent.
        restart_together();
    }
    clock_played_ = clock_;
}

void LoopDeck::take_orders() {
    Orders taken;
    {
        const std::scoped_lock lock(handing_);
        taken = std::exchange(handed_, {});
    }
    // Before the leads, because a new loop's lead may come with it and `at` throws for a sound
    // that isn't there.
    loops_.merge(taken.arriving);
    for (const auto& [sound, lead] : taken.leads) loops_.at(sound).lead = lead;
    rearranged_ = rearranged_ || taken.rearranged;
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
            // With the queue starting at 0, the freed block gets the frames from 65,536 on, just
            // behind the last one queued. The start moves on to 8,192 only after each loop has had
            // its block.
            queue_block(loop, block, queue_start_ + blocks_ahead * block_frames);
        }
    }
    // The offset counts from the oldest block still queued, played or not, so it belongs to the
    // start as just moved.
    clock_ = queue_start_ + source_value(loops_.begin()->second.source, AL_SAMPLE_OFFSET);
}

void LoopDeck::restart_together() {
    std::vector<ALuint> sources;
    for (auto& [sound, loop] : loops_) {
        alSourceStop(loop.source);
        // Lets go of all queued blocks at once, which OpenAL allows only on a source that isn't
        // playing.
        alSourcei(loop.source, AL_BUFFER, AL_NONE);
        for (std::int64_t i = 0; i < blocks_ahead; ++i) queue_block(loop, loop.blocks[i], clock_ + i * block_frames);
        sources.push_back(loop.source);
    }
    // One call for all sources, so that they begin on the same sample.
    alSourcePlayv(static_cast<ALsizei>(sources.size()), sources.data());
    queue_start_ = clock_;
    rearranged_ = false;
}

void LoopDeck::queue_block(Loop& loop, ALuint block, std::int64_t time) {
    std::array<StereoFrame, block_frames> frames;
    loop.stream->read(time + loop.lead, frames);
    fill_buffer(block, frames);
    alSourceQueueBuffers(loop.source, 1, &block);
}

}  // namespace td
