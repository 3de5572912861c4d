#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "image.h"

// Decides which copies of each picture to bake, and where they lie, before a pixel is drawn.

namespace td::bake {

inline constexpr int padding = 1;

/// One SVG file: a frame of a picture.
struct Drawing {
    std::filesystem::path path;
    std::string svg;
    std::string picture;
    int frame = 0;
    double width = 0;
    double height = 0;
    double zoom = 1;  ///< How far above its own size the game shows it.
};

/// A drawing at one power of two of its size.
struct Copy {
    const Drawing* drawing = nullptr;
    double scale = 1;
    Size size;     ///< Without the padding.
    int left = 0;  ///< On its page, with the padding.
    int top = 0;

    /// Changes whenever the pixels would.
    std::string file_name() const;
};

struct Page {
    Size size;
    std::vector<Copy> copies;

    /// Changes whenever the pixels would.
    std::string file_name() const;
};

std::vector<Drawing> read_drawings(const std::filesystem::path& art);
std::vector<Page> plan_pages(const std::vector<Drawing>& drawings);

}  // namespace td::bake
