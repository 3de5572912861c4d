#pragma once

#include "platform/render/renderer.h"

namespace td {

/// Which device draws: the game's own rasteriser, as on a machine without a graphics card, or SDL's renderer, which
/// offscreen has OpenGL emulated in software.
enum class Drawing : std::uint8_t { own_rasteriser, sdl_renderer };

/// The real renderer without a window, for screenshots, tests and benchmarks. It needs no display.
class OffscreenDisplay {
public:
    OffscreenDisplay(int width, int height, const std::filesystem::path& asset_folder,
                     Drawing drawing = Drawing::own_rasteriser);

    Typefaces& typefaces() { return typefaces_; }
    Device& device() { return *device_; }
    Renderer& renderer() { return renderer_; }

    /// What has been drawn: three bytes to a pixel, red first.
    Owned<SDL_Surface> capture();
    Colour pixel(int x, int y);
    void save_png(const std::filesystem::path& file);

private:
    SdlVideo video_{"offscreen"};
    Owned<SDL_Window> window_;
    std::unique_ptr<Device> device_;
    Typefaces typefaces_;
    Renderer renderer_;
};

}  // namespace td
