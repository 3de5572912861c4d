#include "platform/render/software_device.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <thread>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace td {
namespace {

/// Pixels premultiplied, so that filtering them never darkens an edge and blending is one multiply a channel: its own,
/// or those of a surface that `make_ready` has turned into them.
class SoftwareTexture final : public Texture {
public:
    SoftwareTexture(SDL_Point size, Filter filter)
        : Texture(size),
          own_(static_cast<std::size_t>(size.x) * size.y),
          pixels_(own_.data()),
          stride_(size.x),
          filter_(filter) {}
    SoftwareTexture(Owned<SDL_Surface> ready, Filter filter)
        : Texture({ready->w, ready->h}),
          pixels_(static_cast<raster::Pixel*>(ready->pixels)),
          stride_(ready->pitch / 4),
          surface_(std::move(ready)),
          filter_(filter) {}

    raster::Image image() { return {pixels_, size().x, size().y, stride_}; }
    raster::Texels texels() const { return {pixels_, size().x, size().y, stride_, filter_ == Filter::linear}; }

private:
    std::vector<raster::Pixel> own_;
    raster::Pixel* pixels_;
    std::ptrdiff_t stride_;
    Owned<SDL_Surface> surface_;
    Filter filter_;
};

/// `count` straight pixels, red first, as ours: in place too, since each is read whole before it is written.
void premultiply_row(const std::uint8_t* from, void* to, int count) {
    auto* const into = static_cast<std::uint8_t*>(to);
    for (int x = 0; x < count; ++x, from += 4) {
        const raster::Pixel pixel = raster::premultiplied(from[0], from[1], from[2], from[3]);
        std::memcpy(into + std::ptrdiff_t{4} * x, &pixel, sizeof pixel);
    }
}

SoftwareTexture& ours(Texture& texture) { return static_cast<SoftwareTexture&>(texture); }
const SoftwareTexture& ours(const Texture& texture) { return static_cast<const SoftwareTexture&>(texture); }

/// The layouts whose pixels are ours as they stand; the alpha of the second goes unused.
bool drawable(const SDL_Surface& surface) {
    const auto format = surface.format->format;
    return (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) && !SDL_MUSTLOCK(&surface) &&
           surface.pitch % 4 == 0;
}

/// Whether a surface laid out otherwise can be drawn through a picture of our own: whether SDL can convert ours to it.
bool convertible(const SDL_Surface& surface) {
    raster::Pixel pixel = 0;
    std::uint64_t converted = 0;
    return SDL_ConvertPixels(1, 1, SDL_PIXELFORMAT_ARGB8888, &pixel, 4, surface.format->format, &converted, 8) == 0;
}

/// A batch that covers fewer pixels than this is painted by one thread: waking the others would cost more than it
/// saves.
constexpr double pixels_worth_sharing = 4096;
/// Nor one whose triangles cover fewer than this many pixels each, on average, since every thread would look at each
/// of them,
constexpr double pixels_a_triangle_worth_sharing = 256;
/// unless it has this many: then each thread takes a band of rows, and those of the triangles that reach into it. A
/// smoothed shape costs more to set up than to paint, so a batch of many small ones, as a field of dots is, is worth
/// sharing however few pixels it covers.
constexpr double triangles_worth_sharing = 1024;
/// Only in a frame after two whose painting on the output each came to more work than this (`Rasteriser::take_work`),
/// about four milliseconds of one thread: helpers paint more slowly side by side than one thread alone, and a frame as
/// light as the title's or a fight's is on time without them, whatever the window's size. The scenery painted again on
/// its target now and then, or one heavy frame alone, says nothing of the frames that follow. A frame that has come to
/// this much by itself, as the first of a heavy screen does, shares the rest of its painting there and then: one
/// thread alone would take it past its time.
constexpr double heavy_frame = 4e6;

/// How many threads share the rows of a large batch: a few, as the processor has cores, since the game's thread
/// does the rest of the frame.
int shares_of_rows() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 6U)); }

/// Where a batch's triangles reach within the clip.
struct Reach {
    double area = 0;  ///< About how many pixels they cover: each its area, or that of the part of the clip that its
                      ///< bounds hold, whichever is less.
    double top = 0, bottom = 0;  ///< The rows their bounds span, if they cover any.
};

Reach reach_of(std::span<const SDL_Vertex> vertices, std::span<const int> indices, const SDL_Rect& clip) {
    Reach reach{.top = static_cast<double>(clip.y + clip.h), .bottom = static_cast<double>(clip.y)};
    const auto at = [&](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < vertices.size() ? vertices[index].position
                                                                               : SDL_FPoint{};
    };
    const double left = clip.x, top = clip.y, right = clip.x + clip.w, bottom = clip.y + clip.h;
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
        const SDL_FPoint a = at(indices[i]), b = at(indices[i + 1]), c = at(indices[i + 2]);
        const double width =
            std::min<double>(right, std::max({a.x, b.x, c.x})) - std::max<double>(left, std::min({a.x, b.x, c.x}));
        const double from = std::max<double>(top, std::min({a.y, b.y, c.y}));
        const double to = std::min<double>(bottom, std::max({a.y, b.y, c.y}));
        if (!(width > 0 && to > from)) continue;
        const double own = std::abs(double{b.x - a.x} * (c.y - a.y) - double{c.x - a.x} * (b.y - a.y)) / 2;
        reach.area += std::min(own, width * (to - from));
        reach.top = std::min(reach.top, from);
        reach.bottom = std::max(reach.bottom, to);
    }
    return reach;
}

/// Waits until `ready` holds, looking for a while before it sleeps by `sleep`: in a heavy frame the batches follow one
/// another within microseconds, and being woken from sleep takes longer than that, on a busy machine much longer.
template <class Ready, class Sleep>
void look_then_sleep(Ready ready, Sleep sleep) {
    constexpr auto looking = std::chrono::microseconds(50);
    const auto until = std::chrono::steady_clock::now() + looking;
    for (int look = 1; !ready(); ++look) {
#ifdef __SSE2__
        _mm_pause();
#endif
        if (look % 64 == 0 && std::chrono::steady_clock::now() > until) return sleep();
    }
}

}  // namespace

/// Threads that paint their shares of the rows of a large batch beside the game's thread, which paints the first
/// share. Each keeps to rows of its own, and all are done before the batch is, so the frame is the same as one thread
/// would paint it. They sleep between batches, once none has come for a while.
class SoftwareDevice::Crew {
public:
    explicit Crew(int shares) {
        for (int share = 1; share < shares; ++share) helpers_.emplace_back([this, share] { help(share); });
    }
    ~Crew() {
        stopping_ = true;
        round_.fetch_add(1, std::memory_order_release);
        round_.notify_all();
    }
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    /// Runs `job` for every share, and returns once all are done.
    void run(const std::function<void(int share)>& job) {
        job_ = &job;
        busy_.store(static_cast<int>(helpers_.size()), std::memory_order_relaxed);
        round_.fetch_add(1, std::memory_order_release);
        round_.notify_all();
        job(0);
        look_then_sleep([&] { return busy_.load(std::memory_order_acquire) == 0; },
                        [&] {
                            for (int busy = busy_.load(std::memory_order_acquire); busy != 0;
                                 busy = busy_.load(std::memory_order_acquire)) {
                                busy_.wait(busy, std::memory_order_acquire);
                            }
                        });
    }

private:
    void help(int share) {
        for (std::uint32_t seen = 0;;) {
            look_then_sleep([&] { return round_.load(std::memory_order_acquire) != seen; },
                            [&] { round_.wait(seen, std::memory_order_acquire); });
            seen = round_.load(std::memory_order_acquire);
            if (stopping_) return;
            (*job_)(share);
            if (busy_.fetch_sub(1, std::memory_order_acq_rel) == 1) busy_.notify_one();
        }
    }

    const std::function<void(int)>* job_ = nullptr;
    std::atomic<std::uint32_t> round_{0};  ///< Counts the batches, and wakes the helpers for each.
    std::atomic<int> busy_{0};             ///< Helpers still at work on this one.
    std::atomic<bool> stopping_{false};
    std::vector<std::jthread> helpers_;  ///< Last, so that they are joined before the rest goes.
};

SoftwareDevice::SoftwareDevice(SDL_Window* window)
    : window_(window),
      crew_(shares_of_rows() > 1 ? std::make_unique<Crew>(shares_of_rows()) : nullptr),
      rasterisers_(shares_of_rows()) {
    // Without this, SDL would put the surface on the screen through OpenGL, which is what the device avoids.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!find_surface()) sdl_failed("can't draw in the window");
}

SoftwareDevice::SoftwareDevice(SDL_Point size, Threads threads)
    : own_pixels_(static_cast<std::size_t>(size.x) * size.y),
      output_{own_pixels_.data(), size.x, size.y, size.x},
      canvas_(output_),
      crew_(threads == Threads::as_in_a_window && shares_of_rows() > 1 ? std::make_unique<Crew>(shares_of_rows())
                                                                       : nullptr),
      rasterisers_(crew_ != nullptr ? shares_of_rows() : 1) {}

SoftwareDevice::~SoftwareDevice() = default;

bool SoftwareDevice::find_surface() {
    surface_ = SDL_GetWindowSurface(window_);
    if (surface_ != nullptr && drawable(*surface_)) {
        own_pixels_ = {};
        output_ = {static_cast<raster::Pixel*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch / 4};
    } else if (surface_ != nullptr && convertible(*surface_)) {
        own_pixels_.resize(static_cast<std::size_t>(surface_->w) * surface_->h);
        output_ = {own_pixels_.data(), surface_->w, surface_->h, surface_->w};
    } else {
        // None that can be shown, as when SDL has none for the window's new size: frames are drawn unseen, at the
        // size of the last, whose surface SDL may have freed, until there is one again.
        surface_ = nullptr;
        own_pixels_.resize(static_cast<std::size_t>(output_.width) * output_.height);
        output_ = {own_pixels_.data(), output_.width, output_.height, output_.width};
    }
    if (on_output_) canvas_ = output_;
    return surface_ != nullptr;
}

SDL_Point SoftwareDevice::output_size() {
    if (window_ != nullptr) find_surface();  // A resized window has a new surface, or for a while none.
    return {output_.width, output_.height};
}

std::unique_ptr<Texture> SoftwareDevice::make_texture(SDL_Point size, Filter filter) {
    return std::make_unique<SoftwareTexture>(size, filter);
}

void SoftwareDevice::update(Texture& texture, const SDL_Rect& area, const void* pixels, int pitch) {
    const raster::Image image = ours(texture).image();
    const SDL_Rect whole{0, 0, image.width, image.height};
    SDL_Rect within{};
    if (!SDL_IntersectRect(&area, &whole, &within)) return;
    const auto* const first = static_cast<const std::uint8_t*>(pixels) +
                              static_cast<std::ptrdiff_t>(within.y - area.y) * pitch + (within.x - area.x) * 4;
    for (int y = 0; y < within.h; ++y) {
        premultiply_row(first + static_cast<std::ptrdiff_t>(y) * pitch, image.row(within.y + y) + within.x, within.w);
    }
}

// A 32-bit surface's rows are whole pixels apart.
void SoftwareDevice::make_ready(SDL_Surface& pixels) const {
    for (int y = 0; y < pixels.h; ++y) {
        auto* const row = static_cast<std::uint8_t*>(pixels.pixels) + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
        premultiply_row(row, row, pixels.w);
    }
}

std::unique_ptr<Texture> SoftwareDevice::texture_of(Owned<SDL_Surface> pixels, Filter filter) {
    return std::make_unique<SoftwareTexture>(std::move(pixels), filter);
}

std::unique_ptr<Texture> SoftwareDevice::make_target(SDL_Point size) {
    return std::make_unique<SoftwareTexture>(size, Filter::nearest);
}

void SoftwareDevice::draw_on(Texture* target) {
    if (on_output_ && target != nullptr) painted_ = 0;
    on_output_ = target == nullptr;
    canvas_ = on_output_ ? output_ : ours(*target).image();
    clip_.reset();
}

void SoftwareDevice::clip_to(const SDL_Rect* area) { clip_ = area != nullptr ? std::optional(*area) : std::nullopt; }

SDL_Rect SoftwareDevice::clip() const {
    const SDL_Rect whole{0, 0, canvas_.width, canvas_.height};
    SDL_Rect within{};
    if (clip_ && !SDL_IntersectRect(&whole, &*clip_, &within)) return {};
    return clip_ ? within : whole;
}

void SoftwareDevice::begin_frame() {
    sharing_ = crew_ != nullptr && std::min(work_, work_before_) > heavy_frame;
    work_before_ = std::exchange(work_, 0.0);
    painted_ = 0;
}

void SoftwareDevice::clear(Colour colour) {
    if (on_output_) begin_frame();
    const SDL_Rect whole{0, 0, canvas_.width, canvas_.height};
    raster::fill(canvas_, whole, whole, raster::opaque(colour));
}

void SoftwareDevice::fill(const SDL_Rect& area, Colour colour) {
    raster::fill(canvas_, clip(), area, raster::opaque(colour));
}

void SoftwareDevice::draw_triangles(const Texture* texture, Blend blend, std::span<const SDL_Vertex> vertices,
                                    std::span<const int> indices) {
    const SDL_Rect within = clip();
    if (within.w <= 0 || within.h <= 0) return;
    if (texture != nullptr && (texture->size().x <= 0 || texture->size().y <= 0)) return;
    const raster::Texels texels = texture != nullptr ? ours(*texture).texels() : raster::Texels{};
    paint(texture != nullptr ? &texels : nullptr, blend, vertices, indices, within);
    for (raster::Rasteriser& rasteriser : rasterisers_) {
        const double work = rasteriser.take_work();
        painted_ += work;
        if (on_output_) work_ += work;
    }
}

void SoftwareDevice::paint(const raster::Texels* from_texels, Blend blend, std::span<const SDL_Vertex> vertices,
                           std::span<const int> indices, const SDL_Rect& within) {
    const Reach reach = reach_of(vertices, indices, within);
    const double triangles = static_cast<double>(indices.size() / 3);
    const bool small_triangles = reach.area < triangles * pixels_a_triangle_worth_sharing;
    const int shares = static_cast<int>(rasterisers_.size());
    const bool sharing = sharing_ || (crew_ != nullptr && painted_ > heavy_frame);
    if (sharing && small_triangles && triangles >= triangles_worth_sharing) {
        // Each thread takes a band of the rows that the triangles reach, and only the triangles that reach into it.
        // A row a pixel beyond their bounds on either side is enough for the snapping of corners.
        const int top = std::max(within.y, static_cast<int>(std::floor(reach.top)) - 1);
        const int bottom = std::min(within.y + within.h, static_cast<int>(std::ceil(reach.bottom)) + 1);
        if (top >= bottom) return;
        return crew_->run([&](int share) {
            const int from = top + (bottom - top) * share / shares, to = top + (bottom - top) * (share + 1) / shares;
            if (from >= to) return;
            rasterisers_[share].aim(canvas_, {within.x, from, within.w, to - from});
            rasterisers_[share].draw(from_texels, blend, vertices, indices);
        });
    }
    if (!sharing || reach.area < pixels_worth_sharing || small_triangles) {
        rasterisers_[0].aim(canvas_, within);
        return rasterisers_[0].draw(from_texels, blend, vertices, indices);
    }
    // Every thread looks at every triangle of the batch, and paints its own stripes of rows.
    crew_->run([&](int share) {
        rasterisers_[share].aim(canvas_, within, {share, shares});
        rasterisers_[share].draw(from_texels, blend, vertices, indices);
    });
}

void SoftwareDevice::show(const Texture& target, bool upside_down) {
    if (on_output_) begin_frame();
    const raster::Image& to = canvas_;
    const raster::Texels from = ours(target).texels();
    const int width = std::min(to.width, from.width), height = std::min(to.height, from.height);
    for (int y = 0; y < height; ++y) {
        const raster::Pixel* const row = from.row(upside_down ? from.height - 1 - y : y);
        std::memcpy(to.row(y), row, static_cast<std::size_t>(width) * sizeof(raster::Pixel));
    }
}

void SoftwareDevice::present() {
    if (surface_ == nullptr) return;
    if (!own_pixels_.empty() && SDL_LockSurface(surface_) == 0) {
        SDL_ConvertPixels(output_.width, output_.height, SDL_PIXELFORMAT_ARGB8888, own_pixels_.data(),
                          output_.width * 4, surface_->format->format, surface_->pixels, surface_->pitch);
        SDL_UnlockSurface(surface_);
    }
    // A frame that can't be shown, as when the window was resized while it was drawn, gives way to the next one, which
    // finds the window's new surface.
    SDL_UpdateWindowSurface(window_);
}

void SoftwareDevice::read_pixels(const SDL_Rect& area, void* pixels, int pitch) {
    const SDL_Rect whole{0, 0, output_.width, output_.height};
    SDL_Rect within{};
    if (!SDL_IntersectRect(&area, &whole, &within)) return;
    auto* const to = static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(within.y - area.y) * pitch +
                     (within.x - area.x) * 4;
    SDL_ConvertPixels(within.w, within.h, SDL_PIXELFORMAT_ARGB8888, output_.row(within.y) + within.x,
                      static_cast<int>(output_.stride * 4), SDL_PIXELFORMAT_RGBA32, to, pitch);
}

}  // namespace td
