#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/device.h"
#include "platform/render/raster.h"

namespace td {

/// Draws frames with the game's own rasteriser into the window's surface, which reaches the screen without OpenGL.
/// Where OpenGL itself is emulated in software, it costs a 2D game more than it saves: a compiler for shaders that
/// the game never needs, held in memory, and general-purpose pixel loops for the few simple things the game asks of
/// them. The rasteriser does only those things: rectangles, mostly one texel to a pixel, rotated sprites, glyphs and
/// fans of triangles, drawn the way a graphics card draws them, so that frames look the same on both devices.
class SoftwareDevice final : public Device {
public:
    /// Draws into the window's surface. Throws if the window has none, or one whose pixels it can't make; should it
    /// lose it later, as a resized window may, frames are drawn unseen until it has one again.
    explicit SoftwareDevice(SDL_Window* window);
    /// Draws into a picture of its own, for tests, benchmarks and screenshots, with as many threads as it would in a
    /// window, or with one alone.
    enum class Threads : bool { as_in_a_window, one };
    explicit SoftwareDevice(SDL_Point size, Threads threads = Threads::as_in_a_window);
    ~SoftwareDevice() override;
    SoftwareDevice(const SoftwareDevice&) = delete;
    SoftwareDevice& operator=(const SoftwareDevice&) = delete;

    SDL_Point output_size() override;
    std::unique_ptr<Texture> make_texture(SDL_Point size, Filter filter) override;
    void update(Texture& texture, const SDL_Rect& area, const void* pixels, int pitch) override;
    /// Premultiplies them, in the layout of a pixel of ours.
    void make_ready(SDL_Surface& pixels) const override;
    std::unique_ptr<Texture> texture_of(Owned<SDL_Surface> pixels, Filter filter) override;
    std::unique_ptr<Texture> make_target(SDL_Point size) override;
    bool turns_targets_over() const override { return false; }

    void draw_on(Texture* target) override;
    void clip_to(const SDL_Rect* area) override;
    void clear(Colour colour) override;
    void fill(const SDL_Rect& area, Colour colour) override;
    void draw_triangles(const Texture* texture, Blend blend, std::span<const SDL_Vertex> vertices,
                        std::span<const int> indices) override;
    void show(const Texture& target, bool upside_down) override;

    void flush() override {}
    void present() override;
    void read_pixels(const SDL_Rect& area, void* pixels, int pitch) override;

private:
    class Crew;

    /// Where the frame goes: straight into the window's surface when its pixels are laid out as ours, or else into a
    /// picture of our own that is converted as it is presented. False if the window has no surface that can be shown.
    bool find_surface();
    SDL_Rect clip() const;
    /// A frame begins by painting the whole output, cleared or shown from a target. Decides from the frame before
    /// whether this one shares its large batches between threads.
    void begin_frame();
    /// A batch within the clip, by one thread or shared between several.
    void paint(const raster::Texels* texels, Blend blend, std::span<const SDL_Vertex> vertices,
               std::span<const int> indices, const SDL_Rect& within);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  ///< None without a window, or while the window has none to show.
    std::vector<raster::Pixel> own_pixels_;
    raster::Image output_;
    bool on_output_ = true;
    raster::Image canvas_;  ///< The output, or the target drawn on.
    std::optional<SDL_Rect> clip_;
    std::unique_ptr<Crew> crew_;  ///< None on a machine of one core.
    double work_ = 0;             ///< What this frame's batches have cost to paint so far.
    double work_before_ = 0;      ///< What the frame before cost.
    double painted_ = 0;          ///< What this frame's batches have cost so far on the canvas they are painted on.
    bool sharing_ = false;        ///< Because the frames before were heavy.
    std::vector<raster::Rasteriser> rasterisers_;  ///< One for each share of the rows.
};

}  // namespace td
