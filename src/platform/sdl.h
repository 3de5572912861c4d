#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace td {

struct SdlRelease {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlRelease>;

/// Throws the one line that the player will read: what failed, and SDL's word on why.
[[noreturn]] inline void sdl_failed(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

template <class T>
Owned<T> own(T* made, const std::string& otherwise) {
    if (made == nullptr) sdl_failed(otherwise);
    return Owned<T>(made);
}

/// Keeps SDL's video running for as long as it lives.
class SdlVideo {
public:
    /// Takes the first of SDL's `drivers` (names between commas) that works, and throws if none does.
    explicit SdlVideo(const char* drivers);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

}  // namespace td
