#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "assets/sounds.h"
#include "platform/audio/sound_card.h"

namespace td {

/// Streams loops from disk on one shared clock, a second or so ahead of the ear. They are only ever started all
/// together and fed the same amount, so they stay on the same sample, even across a stall that lets them run dry.
///
/// The game starts, moves and fades loops from its own thread, and calls `update` once a frame. Feeding the card,
/// which decodes, is done either in `update` itself or, on a real card, by a thread of the deck's own: then decoding
/// costs the frame nothing, and the music plays on through a frame however late. The two threads share only what is
/// handed over in `update`, so the game's calls never wait for the decoder.
class LoopDeck {
public:
    enum class Feeding { in_update, own_thread };

    explicit LoopDeck(Feeding feeding);
    LoopDeck(const LoopDeck&) = delete;
    LoopDeck& operator=(const LoopDeck&) = delete;
    ~LoopDeck();

    /// The loop is handed over at the next `update`, and heard from the feeding that follows it.
    void start(Sound sound, const std::filesystem::path& path);
    bool holds(Sound sound) const { return heard_.contains(sound); }
    void set_gain(Sound sound, double gain);

    /// In frames. It moves only in `update`, so loops that are in step read exactly alike.
    std::int64_t position(Sound sound) const;
    /// Takes effect at the next `update`.
    void seek(Sound sound, std::int64_t frame);

    /// Hands over what was asked since the last one, and reads the clock. Without a feeder, also feeds the card.
    void update();

private:
    static constexpr int block_frames = 8192;
    static constexpr int blocks_ahead = 8;

    /// What the feeder keeps of a loop.
    struct Loop {
        std::unique_ptr<SoundStream> stream;
        ALuint source = 0;
        std::array<ALuint, blocks_ahead> blocks{};
        std::int64_t lead = 0;  ///< Added to the clock, it gives the place in the track.
    };
    /// What the game's side keeps of a loop.
    struct Heard {
        ALuint source = 0;
        std::int64_t length = 1;
        std::int64_t lead = 0;
    };
    /// What the game's side asks of the feeder.
    struct Orders {
        std::map<Sound, Loop> arriving;
        std::map<Sound, std::int64_t> leads;
        bool rearranged = false;
    };

    // Run by the feeder alone.
    void feed();
    void take_orders();
    void top_up();
    void restart_together();
    static void queue_block(Loop& loop, ALuint block, std::int64_t time);

    // The game's side.
    std::map<Sound, Heard> heard_;
    std::int64_t clock_heard_ = 0;  ///< The clock as it read at the last `update`.
    Orders orders_;                 ///< Gathered until the next `update` hands them over.

    // Handed over.
    std::mutex handing_;
    Orders handed_;
    std::atomic<std::int64_t> clock_played_ = 0;

    // The feeder's.
    std::map<Sound, Loop> loops_;
    std::int64_t clock_ = 0;        ///< Frames played.
    std::int64_t queue_start_ = 0;  ///< The clock's reading at the oldest block still queued.
    bool rearranged_ = false;       ///< What is queued is no longer what should be heard.

    std::jthread feeder_;  ///< Last, so that it stops before anything it feeds from goes.
};

}  // namespace td
