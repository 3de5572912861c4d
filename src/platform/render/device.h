#pragma once

#include <memory>
#include <span>

#include "platform/sdl.h"
#include "runtime/colour.h"
#include "runtime/draw_list.h"

namespace td {

/// How a texture is sampled where its texels don't meet the pixels one to one.
enum class Filter : std::uint8_t { nearest, linear };

/// Pixels that a device draws from, or onto. Made by a device, and used only with it.
class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Point size() const { return size_; }

protected:
    explicit Texture(SDL_Point size) : size_(size) {}

private:
    SDL_Point size_;
};

/// What frames are drawn with. Everything the renderer does comes down to these few calls, so that a frame looks the
/// same whichever device draws it: SDL's renderer, which hands the work to the graphics card, or the game's own
/// rasteriser, for machines whose OpenGL is an emulation of one in software.
///
/// Positions are in pixels of the target, with (0, 0) at the top left corner of its top left pixel. A triangle covers
/// the pixels whose centres lie inside it, and of those on its edges only the ones on a bottom or left edge, so that
/// triangles that share an edge never paint a pixel twice. That is how OpenGL chooses in a window, whose rows it
/// counts from the bottom up.
class Device {
public:
    virtual ~Device() = default;

    /// In pixels: what the window shows, or the size of the offscreen picture.
    virtual SDL_Point output_size() = 0;

    /// Uninitialised pixels, to be filled in by `update`.
    virtual std::unique_ptr<Texture> make_texture(SDL_Point size, Filter filter) = 0;
    /// Replaces an `area` of the texture with `pixels`, red first, and alpha not premultiplied
    /// (`SDL_PIXELFORMAT_RGBA32`), `pitch` bytes from row to row. Only the part of the area on the texture changes.
    virtual void update(Texture& texture, const SDL_Rect& area, const void* pixels, int pitch) = 0;
    /// Turns pixels as `update` takes them into what a texture of this device holds, in place, so that `texture_of`
    /// has only to keep them: where that costs a pass over every pixel, it is paid on whatever thread read them, not on
    /// the one that draws. It may be called on any thread, while the device draws.
    virtual void make_ready(SDL_Surface& /*pixels*/) const {}
    /// A texture of the size of `pixels`, which `make_ready` has turned into this device's own.
    virtual std::unique_ptr<Texture> texture_of(Owned<SDL_Surface> pixels, Filter filter);
    /// A texture to draw on, sampled pixel for pixel when it is shown; none if the device can't draw on textures.
    virtual std::unique_ptr<Texture> make_target(SDL_Point size) = 0;
    /// Whether a target is turned upside down as it is drawn on, so that it shows the right way up only with
    /// `show(target, true)`. Painting on it upside down then meets the rasteriser exactly as on the output.
    virtual bool turns_targets_over() const = 0;

    /// Where drawing goes from now on: onto `target`, or with none onto the output. Takes away the clip.
    virtual void draw_on(Texture* target) = 0;
    /// Keeps `fill` and `draw_triangles` within a non-empty `area` of the target, or with none lets them reach it all.
    virtual void clip_to(const SDL_Rect* area) = 0;
    /// Every pixel of the target, whatever the clip, opaque.
    virtual void clear(Colour colour) = 0;
    /// An `area` of the target, within the clip, opaque.
    virtual void fill(const SDL_Rect& area, Colour colour) = 0;
    /// Triangles of `vertices` by threes of `indices`. Texture coordinates are shares of the texture's size, and with
    /// no texture every texel is white. A triangle with a corner or texture coordinate that is not finite, or with an
    /// index that names no vertex, is left out; beyond the texture's edges, its edge texels repeat however far.
    /// A pixel takes the texel's colour and alpha times the vertex colour and alpha, all interpolated across the
    /// triangle, and then blends it over the target: `normal` as alpha (rgb = src.rgb * src.a + dst.rgb * (1 - src.a),
    /// a = src.a + dst.a * (1 - src.a)), `additive` adding (rgb = src.rgb * src.a + dst.rgb, a = dst.a).
    virtual void draw_triangles(const Texture* texture, Blend blend, std::span<const SDL_Vertex> vertices,
                                std::span<const int> indices) = 0;
    /// Covers the whole target with a texture made by `make_target` of the output's size, opaque and pixel for pixel,
    /// turned upside down if `upside_down`.
    virtual void show(const Texture& target, bool upside_down) = 0;

    /// Finishes all that was asked for so far.
    virtual void flush() = 0;
    /// Puts the frame on the screen. Only a device with a window has one to show.
    virtual void present() = 0;
    /// An `area` of the output as it stands, in `SDL_PIXELFORMAT_RGBA32`, `pitch` bytes from row to row. Pixels of the
    /// area that lie off the output are left as they were.
    virtual void read_pixels(const SDL_Rect& area, void* pixels, int pitch) = 0;
};

inline std::unique_ptr<Texture> Device::texture_of(Owned<SDL_Surface> pixels, Filter filter) {
    std::unique_ptr<Texture> texture = make_texture({pixels->w, pixels->h}, filter);
    update(*texture, {0, 0, pixels->w, pixels->h}, pixels->pixels, pixels->pitch);
    return texture;
}

}  // namespace td
