#pragma once

#include <vector>

#include "platform/render/device.h"

namespace td {

/// SDL's renderer, which hands the drawing to the graphics card.
class SdlDevice final : public Device {
public:
    /// Throws if SDL can't draw in the window.
    SdlDevice(SDL_Window* window, Uint32 flags);

    SDL_Renderer* sdl() { return sdl_.get(); }

    SDL_Point output_size() override;
    std::unique_ptr<Texture> make_texture(SDL_Point size, Filter filter) override;
    void update(Texture& texture, const SDL_Rect& area, const void* pixels, int pitch) override;
    std::unique_ptr<Texture> make_target(SDL_Point size) override;
    bool turns_targets_over() const override { return true; }
    void draw_on(Texture* target) override;
    void clip_to(const SDL_Rect* area) override;
    void clear(Colour colour) override;
    void fill(const SDL_Rect& area, Colour colour) override;
    void draw_triangles(const Texture* texture, Blend blend, std::span<const SDL_Vertex> vertices,
                        std::span<const int> indices) override;
    void show(const Texture& target, bool upside_down) override;
    void flush() override { SDL_RenderFlush(sdl()); }
    void present() override { SDL_RenderPresent(sdl()); }
    void read_pixels(const SDL_Rect& area, void* pixels, int pitch) override;

private:
    Owned<SDL_Renderer> sdl_;
    std::vector<int> sound_indices_;  ///< Those of a batch's triangles that SDL can be given, when some can't.
};

}  // namespace td
