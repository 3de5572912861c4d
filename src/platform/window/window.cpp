#include "platform/window/window.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_syswm.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "platform/links.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_device.h"
#include "platform/render/software_device.h"

namespace td {
namespace {

constexpr SDL_Point first_size{540, 960};
constexpr SDL_Point smallest_size{180, 320};
constexpr int title_bar_height = 40;

/// Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
const char* desktop_drivers() {
    if (const char* const chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
    return SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "wayland,x11" : "x11";
}

Owned<SDL_Window> open_hidden_window() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return own(SDL_CreateWindow("高塔对决", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first_size.x, first_size.y,
                                SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
               "can't open a window");
}

/// Whether OpenGL has a graphics card to run on here. A display that offers it none, as a virtual one, leaves it to an
/// emulation in software, which costs a 2D game more memory and time than the game's own rasteriser.
bool has_graphics_card(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) == SDL_FALSE || system.subsystem != SDL_SYSWM_X11) return true;
    int opcode = 0, event = 0, error = 0;
    return std::ranges::any_of(std::array{"DRI3", "DRI2", "NV-GLX"}, [&](const char* extension) {
        return XQueryExtension(system.info.x11.display, extension, &opcode, &event, &error) != 0;
    });
}

/// The device that draws in the window, and a line that says which it is.
std::pair<std::unique_ptr<Device>, std::string> open_device(SDL_Window* window, bool waits_for_display) {
    // A renderer that SDL is told to use is used, whatever the display.
    std::string why_not_ours;
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && !has_graphics_card(window)) {
        try {
            return {std::make_unique<SoftwareDevice>(window), "drawing with the game's own rasteriser"};
        } catch (const std::runtime_error& failure) {
            // As on a display of 30 bits a pixel, whose surface SDL can't lay out. Its renderer draws there.
            why_not_ours = fmt::format(", since the game's own rasteriser {}", failure.what());
        }
    }
    auto device = std::make_unique<SdlDevice>(window, waits_for_display ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device->sdl(), &info);
    return {std::move(device), fmt::format("drawing with SDL's renderer ({}){}", info.name, why_not_ours)};
}

}  // namespace

Window::Window(const std::filesystem::path& asset_folder, bool waits_for_display)
    : video_(desktop_drivers()), window_(open_hidden_window()) {
    std::tie(device_, drawing_) = open_device(window_.get(), waits_for_display);
    if (const Owned<SDL_Surface> icon{IMG_Load((asset_folder / "atlas/icon.png").c_str())}) {
        SDL_SetWindowIcon(window_.get(), icon.get());
    }
    SDL_SetWindowMinimumSize(window_.get(), smallest_size.x, smallest_size.y);
    set_window_size(first_size.x, first_size.y);
    SDL_StopTextInput();
}

Vec2 Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

bool Window::minimised() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::present() {
    // Not before there is a picture, so that a failure to start doesn't flash an empty window, nor say more than why.
    if (!std::exchange(shown_, true)) {
        log(drawing_);
        SDL_ShowWindow(window_.get());
    }
    device_->present();
}

void Window::set_text_field(const std::optional<Box>& field) {
    if (field.has_value() == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!field) return SDL_StopTextInput();

    const Box area = letterbox(whole(size().x), whole(size().y));
    const double scale = area.width() / screen_width;
    const SDL_Rect rect{whole(area.left + field->left * scale), whole(area.top + field->top * scale),
                        whole(field->width() * scale), whole(field->height() * scale)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&rect);
}

void Window::set_window_size(int width, int height) {
    // The game repeats its setting after the splash, which must not undo the player's moving of the window.
    if (width == asked_size_.x && height == asked_size_.y) return;
    asked_size_ = {width, height};

    const int display = std::max(SDL_GetWindowDisplayIndex(window_.get()), 0);
    SDL_Rect desktop{0, 0, width, height + title_bar_height};
    SDL_GetDisplayUsableBounds(display, &desktop);
    const double room_below_title = desktop.h - title_bar_height;
    const double scale = std::min({1.0, static_cast<double>(desktop.w) / width, room_below_title / height});
    const SDL_Point fitted{whole(width * scale), whole(height * scale)};

    SDL_RestoreWindow(window_.get());
    SDL_SetWindowSize(window_.get(), fitted.x, fitted.y);
    SDL_SetWindowPosition(window_.get(), desktop.x + (desktop.w - fitted.x) / 2,
                          desktop.y + (desktop.h + title_bar_height - fitted.y) / 2);
}

void Window::open_link(std::string_view url) {
    if (!open_web_link(url)) log("a link could not be opened");
}

void Window::log(std::string_view line) { fmt::print(stderr, "towerduel: {}\n", line); }

}  // namespace td
