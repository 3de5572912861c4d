#include "platform/render/offscreen_display.h"

#include <SDL2/SDL_image.h>

namespace td {

OffscreenDisplay::OffscreenDisplay(int width, int height, const std::filesystem::path& asset_folder)
    : window_(own(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN), "can't make an offscreen window")),
      sdl_(own(SDL_CreateRenderer(window_.get(), -1, 0), "can't draw offscreen")),
      typefaces_(asset_folder),
      renderer_(sdl(), typefaces_, asset_folder) {}

Owned<SDL_Surface> OffscreenDisplay::capture() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl(), &width, &height);
    auto picture = own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), "can't capture");
    SDL_RenderReadPixels(sdl(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch);
    return picture;
}

Colour OffscreenDisplay::pixel(int x, int y) {
    const SDL_Rect spot{x, y, 1, 1};
    SDL_Color found{};
    SDL_RenderReadPixels(sdl(), &spot, SDL_PIXELFORMAT_RGBA32, &found, sizeof found);
    return {found.r, found.g, found.b};
}

void OffscreenDisplay::save_png(const std::filesystem::path& file) {
    if (IMG_SavePNG(capture().get(), file.c_str()) != 0) sdl_failed("can't write " + file.string());
}

}  // namespace td
