#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/sdl.h"
#include "runtime/colour.h"
#include "runtime/draw_list.h"

/// The pixel loops of the software device. Everything here works on 32-bit pixels laid out as the window's surface
/// lays them out (alpha, red, green, blue from the high byte down), with colour premultiplied by alpha: blending is
/// then one multiply and one add a channel, and filtering never bleeds the colour of transparent texels into edges.
namespace td::raster {

using Pixel = std::uint32_t;

inline constexpr Pixel opaque_white = 0xFFFFFFFF;

constexpr Pixel pack(int red, int green, int blue, int alpha) {
    return static_cast<Pixel>(alpha) << 24 | static_cast<Pixel>(red) << 16 | static_cast<Pixel>(green) << 8 |
           static_cast<Pixel>(blue);
}
constexpr Pixel opaque(Colour colour) { return pack(colour.red, colour.green, colour.blue, 255); }

/// x * y / 255, rounded to nearest, for both in 0..255.
constexpr int times(int x, int y) {
    const int t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}
/// A straight colour as the rasteriser keeps it.
constexpr Pixel premultiplied(int red, int green, int blue, int alpha) {
    return pack(times(red, alpha), times(green, alpha), times(blue, alpha), alpha);
}

/// Rows of pixels, `stride` pixels apart.
struct Image {
    Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;

    Pixel* row(int y) const { return pixels + y * stride; }
};

/// What triangles are painted with.
struct Texels {
    const Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    bool linear = false;

    const Pixel* row(int y) const { return pixels + y * stride; }
};

/// An opaque `colour` over the part of `area` that lies within `clip`.
void fill(const Image& image, const SDL_Rect& clip, const SDL_Rect& area, Pixel colour);

/// Which rows of the target one of several rasterisers paints, so that they can share the work of a batch without
/// ever painting the same pixel: stripes of rows taken in turn, so that each gets a like share of any picture.
struct Rows {
    static constexpr int stripe = 8;

    int share = 0;
    int shares = 1;

    bool has(int y) const { return shares == 1 || y / stripe % shares == share; }
    /// The first of these rows at or after `y`, which is not negative.
    int next(int y) const {
        if (has(y)) return y;
        const int after = (share - y / stripe % shares + shares) % shares;
        return (y / stripe + after) * stripe;
    }
    /// Whether any row from `from` up to `to`, none of them negative, is this share's.
    bool meet(int from, int to) const {
        if (shares == 1 || to - from >= stripe * shares) return true;
        for (int stripe_of = from / stripe; stripe_of * stripe < to; ++stripe_of) {
            if (stripe_of % shares == share) return true;
        }
        return false;
    }
};

/// Paints triangles a row of pixels at a time. It keeps the rows it samples into from call to call. Each begins a line
/// of the processor's cache of its own, since several paint side by side, each on its own thread, and what one
/// writes as it goes must not slow the others down.
class alignas(64) Rasteriser {
public:
    /// `clip` lies within `target`. Only the `rows` given are painted.
    void aim(const Image& target, const SDL_Rect& clip, Rows rows = {}) {
        target_ = target;
        clip_ = clip;
        rows_ = rows;
    }
    /// Triangles by threes of `indices`, with `texels` or with white.
    void draw(const Texels* texels, Blend blend, std::span<const SDL_Vertex> vertices, std::span<const int> indices);

    /// About how much painting was done since the last call, in the time one pixel of a plain copy or fill takes.
    /// Every row that a triangle crosses costs as much as many pixels, and a pixel sampled between texels several, so
    /// that a frame of thin shapes or of scaled and turned pictures counts for what it takes. It depends only on what
    /// was painted, not on how the rows were shared out.
    double take_work() { return std::exchange(work_, 0.0); }

private:
    /// A quantity that varies linearly across the target: its value at a pixel centre (x, y) is
    /// origin + dx * x + dy * y.
    struct Plane {
        double origin = 0, dx = 0, dy = 0;
        double at(double x, double y) const { return origin + dx * x + dy * y; }
    };
    /// A position snapped to 1/256 of a pixel, which is what the fill rule is decided on.
    struct Snapped {
        std::int64_t x, y;
    };

    bool quad(std::span<const SDL_Vertex> vertices, const int* at);
    bool rectangle(const SDL_Vertex& p, const SDL_Vertex& q, const SDL_Vertex& r, const SDL_Vertex& s);
    void triangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
    void set_up(const SDL_Vertex (&corners)[3], const Snapped (&at)[3]);
    void span(int y, int left, int right);
    const Pixel* fetch(double x, double y, int count, Pixel& tint);
    std::optional<const Pixel*> sample_upright(std::int64_t u, std::int64_t v, int count, Pixel& tint);
    std::optional<const Pixel*> sample_sideways(std::int64_t u, std::int64_t v, int count);
    static std::int64_t colour_at(const Plane& plane, double x, double y);
    const Pixel* shade(double x, double y, int count, const Pixel* source);
    void shade_short(double x, double y, int count, Pixel* out);

    Image target_;
    SDL_Rect clip_{};
    Rows rows_;
    const Texels* texels_ = nullptr;
    Blend blend_ = Blend::normal;

    // The triangle or rectangle being painted.
    Plane u_, v_;                                 ///< In texels, with the half texel of bilinear filtering taken off.
    std::int64_t u_step_ = 0, v_step_ = 0;        ///< From one pixel to the next on a row, in 1/65536 of a texel.
    std::int64_t u_ahead_ = 0, v_ahead_ = 0;      ///< From one row to one a few further down, in 1/65536 of a texel.
    bool shaded_ = false;                         ///< Whether the corners' colours differ.
    Plane red_, green_, blue_, alpha_;            ///< Straight, in 0..255, when shaded.
    std::array<std::int64_t, 4> colour_steps_{};  ///< Theirs from one pixel to the next on a row, in 1/65536.
    Pixel tint_ = opaque_white;                   ///< The colour of all the corners, when not shaded.

    std::vector<Pixel> sampled_, shaded_row_, line_;
    double work_ = 0;
};

}  // namespace td::raster
