#pragma once

#include "platform/disk_files.h"
#include "platform/openal_mixer.h"
#include "platform/render/renderer.h"
#include "platform/window/window.h"

namespace td {

/// A real window that shows what a sitting draws, tick by tick, as fast as the sitting plays, and real speakers that
/// play what it asks to be heard. It takes no input: the autopilot plays on, and a look at the window (or at the memory
/// it costs) is all it is for.
class WindowScreen {
public:
    /// At the size that the game's window first opens at, unless given another.
    explicit WindowScreen(std::optional<SDL_Point> size = std::nullopt);

    Typefaces& typefaces() { return typefaces_; }
    Mixer& mixer() { return mixer_; }
    /// Shows a tick's picture, and hands the mixer what the tick asked of it, as the game does once a frame.
    void show(const DrawList& list);
    /// The most pages that one frame since the last call waited for, one after another.
    int most_pages_waited_for() { return renderer_.pictures().take_most_pages_waited_for(); }

private:
    const std::filesystem::path assets_ = asset_folder();
    Typefaces typefaces_{assets_};
    // Waiting for the display would hold the run to real time: ten minutes for a hundred floors.
    Window window_{assets_, false};
    Renderer renderer_{window_.device(), typefaces_, assets_};
    OpenAlMixer mixer_{assets_ / "sound"};
};

}  // namespace td
