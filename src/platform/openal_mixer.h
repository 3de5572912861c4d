#pragma once

#include <filesystem>
#include <memory>

#include "runtime/devices.h"

namespace td {

/// The game's sound, through OpenAL Soft.
class OpenAlMixer final : public Mixer {
public:
    /// `sound_folder` holds the baked bank: `asset_folder() / "sound"`. Throws std::runtime_error if a sound is
    /// missing.
    explicit OpenAlMixer(const std::filesystem::path& sound_folder);
    ~OpenAlMixer() override;

    /// Hands the sound card what the game has asked for. Call it once a frame, after the ticks.
    void update();

    void play(Sound sound, double pitch) override;
    void loop(Sound sound) override;
    bool is_playing(Sound sound) override;
    void fade(Sound sound, double gain, double seconds) override;
    double gain(Sound sound) override;
    double position(Sound loop) override;
    void seek(Sound loop, double seconds) override;
};

}  // namespace td
