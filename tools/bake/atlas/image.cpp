/*
 * Draws SVG pictures into pixels, reads and writes PNG files, and readies pictures for being
 * packed side by side. Cairo paints premultiplied colours straight into an image's own memory, so
 * render turns every pixel into plain RGBA before it hands the image out; the other methods work
 * on that form. When a library reports a failure, it is passed on as a std::runtime_error.
 */
#include "image.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace td::bake {
namespace {

// Ties a C resource to its release function. A unique_ptr does not call its deleter on null, so a
// failed creation can be wrapped first and tested afterwards.
template <class T, class Release>
auto owned(T* resource, Release release) {
    return std::unique_ptr<T, Release>(resource, release);
}

Pixel from_cairo(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // Leaves early for clear pixels, as the division below would be by zero.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        const std::uint32_t premultiplied = argb >> shift & 255;
        // Undoes the premultiplication, rounded to nearest by adding half the divisor: 64 at alpha
        // 128 becomes (64 * 255 + 64) / 128 = 128.
        return static_cast<std::uint8_t>(alpha == 255 ? premultiplied : (premultiplied * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// The simplified interface of libpng wants a zeroed struct with its version filled in before the
// first call.
png_image blank_png() {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    return png;
}

/// Unfiltered, as flat colours pack well that way and unpack several times as fast, and packed as tightly as zlib can,
/// which costs only the baker time: a fifth less to install. libpng reports a failure by jumping back past any
/// destructor, so nothing here needs one.
bool write_png(const char* name, Size size, const Pixel* pixels) {
    FILE* const file = std::fopen(name, "wb");
    if (file == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // An error in any later libpng call jumps back here with a value other than 0, and the same
    // cleanup runs. The null test has to come first, since png itself may be null and then has no
    // jump buffer.
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, size.width, size.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < size.height; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(pixels + y * size.width));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered data may reach the disk only on closing, so a full disk can show up as late as
    // this.
    return std::fclose(file) == 0;
}

}  // namespace

Image Image::render(std::string_view svg, Size size) {
    GError* error = nullptr;
    const auto drawing = owned(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!drawing) throw std::runtime_error(error->message);
    RsvgRectangle canvas{};
    rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &canvas.width, &canvas.height);

    Image image(size);
    // The surface has no memory of its own: it paints into pixels_, four bytes to a pixel and
    // without gaps between rows.
    const auto surface =
        owned(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels_.data()),
                                                  CAIRO_FORMAT_ARGB32, size.width, size.height, size.width * 4),
              cairo_surface_destroy);
    const auto context = owned(cairo_create(surface.get()), cairo_destroy);
    // Each axis has its own scale, so a drawing 24 wide is enlarged 4 times to fill 96, and a size
    // of other proportions stretches it.
    cairo_scale(context.get(), size.width / canvas.width, size.height / canvas.height);
    if (!rsvg_handle_render_document(drawing.get(), context.get(), &canvas, &error)) {
        throw std::runtime_error(error->message);
    }
    // Completes all pending drawing, so that the buffer can be read directly from here on.
    cairo_surface_finish(surface.get());

    for (Pixel& pixel : image.pixels_) pixel = from_cairo(std::bit_cast<std::uint32_t>(pixel));
    return image;
}

Image Image::load(const std::filesystem::path& png) {
    png_image file = blank_png();
    if (!png_image_begin_read_from_file(&file, png.c_str())) throw std::runtime_error(file.message);
    // Must be set between the two read calls: it makes libpng convert whatever the file holds to
    // 8-bit RGBA.
    file.format = PNG_FORMAT_RGBA;
    Image image({static_cast<int>(file.width), static_cast<int>(file.height)});
    if (!png_image_finish_read(&file, nullptr, image.pixels_.data(), 0, nullptr)) {
        throw std::runtime_error(file.message);
    }
    return image;
}

void Image::save(const std::filesystem::path& png) const {
    // Writes under another name and renames at the end, so a failed write leaves an earlier
    // picture untouched.
    const std::string aside = png.string() + ".part";
    if (!write_png(aside.c_str(), size_, pixels_.data())) throw std::runtime_error("can't write " + aside);
    std::filesystem::rename(aside, png);
}

Pixel Image::colour_around(int x, int y) const {
    Pixel strongest;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, size_.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, size_.width - 1); ++column) {
            // Only a strictly greater alpha wins, so the first in row order is taken on a tie, and
            // clear neighbours never count.
            if (at(column, row).alpha > strongest.alpha) strongest = at(column, row);
        }
    }
    return {strongest.red, strongest.green, strongest.blue, 0};
}

// Gives clear pixels the colour of their strongest neighbour, so that smooth scaling does not mix
// a foreign colour into the edges. Working in place is fine: filled pixels keep alpha 0 and are
// never picked as a source, so the colour spreads by one pixel only.
void Image::bleed() {
    for (int y = 0; y < size_.height; ++y) {
        for (int x = 0; x < size_.width; ++x) {
            if (at(x, y).alpha == 0) at(x, y) = colour_around(x, y);
        }
    }
}

// Repeats the border pixels outward. With a width of 10 and a padding of 2, column 0 reads from 0
// and column 13 from 9. The image needs at least one pixel, as std::clamp requires its bounds in
// order.
Image Image::padded(int padding) const {
    Image larger({size_.width + 2 * padding, size_.height + 2 * padding});
    for (int y = 0; y < larger.size_.height; ++y) {
        const int row = std::clamp(y - padding, 0, size_.height - 1);
        for (int x = 0; x < larger.size_.width; ++x) {
            larger.at(x, y) = at(std::clamp(x - padding, 0, size_.width - 1), row);
        }
    }
    return larger;
}

// Overwrites what was there, alpha included, without blending. Nothing is clipped, so the image
// has to fit entirely at the given place.
void Image::paste(const Image& image, int left, int top) {
    for (int y = 0; y < image.size_.height; ++y) std::copy_n(&image.at(0, y), image.size_.width, &at(left, top + y));
}

}  // namespace td::bake
