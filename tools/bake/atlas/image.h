#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace td::bake {

/// Not premultiplied, as in a PNG file.
struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

/// A picture or a page in memory, and the few things that baking does to one. Failures throw.
class Image {
public:
    explicit Image(Size size) : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height) {}
    /// Stretches the drawing's whole canvas onto `size`.
    static Image render(std::string_view svg, Size size);
    static Image load(const std::filesystem::path& png);
    /// All or nothing, so that an interrupted build leaves no half file to be taken for a finished one.
    void save(const std::filesystem::path& png) const;

    /// Gives clear pixels the colour of their visible neighbours, or filtering would draw a dark fringe round shapes.
    void bleed();
    /// With its outermost pixels repeated all round, so that filtering never reaches a neighbour on the page.
    Image padded(int padding) const;
    void paste(const Image& image, int left, int top);

private:
    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * size_.width + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * size_.width + x]; }
    Pixel colour_around(int x, int y) const;

    Size size_;
    std::vector<Pixel> pixels_;
};

}  // namespace td::bake
