#pragma once

#include <array>
#include <map>

#include "assets/sounds.h"
#include "platform/audio/sound_card.h"

namespace td {

/// Streams loops from disk on one shared clock, a second or so ahead of the ear. They are only ever started all
/// together and fed the same amount, so they stay on the same sample, even across a stall that lets them run dry.
class LoopDeck {
public:
    /// The loop is heard from the next `update`.
    void start(Sound sound, const std::filesystem::path& path);
    bool holds(Sound sound) const { return loops_.contains(sound); }
    void set_gain(Sound sound, double gain);

    /// In frames. It moves only in `update`, so loops that are in step read exactly alike.
    std::int64_t position(Sound sound) const;
    void seek(Sound sound, std::int64_t frame);

    void update();

private:
    static constexpr int block_frames = 8192;
    static constexpr int blocks_ahead = 8;

    struct Loop {
        WaveFile file;
        ALuint source = 0;
        std::array<ALuint, blocks_ahead> blocks{};
        std::int64_t lead = 0;  ///< Added to the clock, it gives the place in the track.
    };

    void top_up();
    void restart_together();
    static void queue_block(Loop& loop, ALuint block, std::int64_t time);

    std::map<Sound, Loop> loops_;
    std::int64_t clock_ = 0;        ///< Frames played.
    std::int64_t queue_start_ = 0;  ///< The clock's reading at the oldest block still queued.
    bool rearranged_ = false;       ///< What is queued is no longer what should be heard.
};

}  // namespace td
