#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/device.h"
#include "runtime/devices.h"
#include "runtime/geometry.h"

namespace td {

/// The game's window, and through it the desktop.
class Window final : public Host {
public:
    /// Throws if there is no display. Presenting a frame waits for the display's refresh if `waits_for_display`.
    explicit Window(const std::filesystem::path& asset_folder, bool waits_for_display = true);

    Device& device() { return *device_; }
    /// In the desktop's units, which on a high-density display are larger than pixels.
    Vec2 size() const;
    bool minimised() const;
    void present();

    /// Turns the input method on, next to a text field on the design screen. Without a field it is turned off, or it
    /// would take the space bar for itself.
    void set_text_field(const std::optional<Box>& field);
    void set_frame_rates(FrameRates rates) { rates_ = rates; }
    void close() { closed_ = true; }
    bool closed() const { return closed_; }

    /// Smaller, with the same shape, if the desktop has no room for that.
    void set_window_size(int width, int height) override;
    FrameRates frame_rates() override { return rates_; }
    void open_link(std::string_view url) override;
    void g_exit(std::string_view, int) override { close(); }
    void log(std::string_view line) override;

private:
    SdlVideo video_;
    Owned<SDL_Window> window_;
    std::unique_ptr<Device> device_;
    std::string drawing_;  ///< Which device draws, said once the window is first shown.
    FrameRates rates_;
    SDL_Point asked_size_{};
    bool shown_ = false;
    bool closed_ = false;
};

}  // namespace td
