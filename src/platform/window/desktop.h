#pragma once

#include "platform/advertisements.h"
#include "platform/curl_http.h"
#include "platform/disk_files.h"
#include "platform/openal_mixer.h"
#include "platform/render/renderer.h"
#include "platform/system_clock.h"
#include "platform/window/input_reader.h"
#include "platform/window/prompt_overlay.h"
#include "platform/window/window.h"

namespace td {

class World;

/// Every real device, and the loop that runs a world on them. Making one throws a line for the player if there is no
/// display or an asset is missing.
class Desktop {
public:
    Devices devices() { return {files_, mixer_, http_, prompts_, ads_, clock_, typefaces_, window_}; }

    /// Returns when the window is closed or the game leaves.
    void run(World& world);

private:
    void read_events();
    void draw(const World& world);

    const std::filesystem::path assets_ = asset_folder();
    Typefaces typefaces_{assets_};
    Window window_{assets_};
    Renderer renderer_{window_.device(), typefaces_, assets_};
    OpenAlMixer mixer_{assets_ / "sound"};
    DiskFiles files_{user_data_folder(), assets_};
    CurlHttp http_;
    PromptOverlay prompts_;
    InstantAdvertisements ads_;
    SystemClock clock_;
    InputReader input_;
};

}  // namespace td
