/*
 * Draws with a hidden window's renderer or a software device of the same size, and reads the
 * result back as a whole picture, a single pixel or a PNG file.
 */
#include "platform/render/offscreen_display.h"

#include <SDL2/SDL_image.h>

#include "platform/render/sdl_device.h"
#include "platform/render/software_device.h"

namespace td {

namespace {

std::unique_ptr<Device> open_device(SDL_Window* window, SDL_Point size, Drawing drawing) {
    if (drawing == Drawing::sdl_renderer) return std::make_unique<SdlDevice>(window, 0);
    return std::make_unique<SoftwareDevice>(size);
}

}  // namespace

// The order of the members matters: the device may draw on the window, and the renderer uses both
// device and typefaces, so each is made before what needs it and destroyed after.
OffscreenDisplay::OffscreenDisplay(int width, int height, const std::filesystem::path& asset_folder, Drawing drawing)
    : window_(own(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN), "can't make an offscreen window")),
      device_(open_device(window_.get(), {width, height}, drawing)),
      typefaces_(asset_folder),
      renderer_(*device_, typefaces_, asset_folder) {}

Owned<SDL_Surface> OffscreenDisplay::capture() {
    const SDL_Point size = device_->output_size();
    auto pixels = own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), "can't capture");
    device_->read_pixels({0, 0, size.x, size.y}, pixels->pixels, pixels->pitch);
    return own(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGB24, 0), "can't capture");
}

Colour OffscreenDisplay::pixel(int x, int y) {
    // Starts at zero, so that a pixel off the output, which `read_pixels` leaves alone, comes back
    // black.
    SDL_Color found{};
    device_->read_pixels({x, y, 1, 1}, &found, sizeof found);
    return {found.r, found.g, found.b};
}

void OffscreenDisplay::save_png(const std::filesystem::path& file) {
    if (IMG_SavePNG(capture().get(), file.c_str()) != 0) sdl_failed("can't write " + file.string());
}

}  // namespace td
