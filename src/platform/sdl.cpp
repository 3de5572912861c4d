#include "platform/sdl.h"

#ifdef __SANITIZE_ADDRESS__
// The OpenGL driver keeps some memory for life. Once the driver is unloaded, the leak checker would report that as
// ours.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace td {

SdlVideo::SdlVideo(const char* drivers) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) sdl_failed("no display to open a window on");
}

SdlVideo::~SdlVideo() { SDL_Quit(); }

}  // namespace td
