#include "plan.h"

#include <fmt/core.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace td::bake {
namespace {

constexpr double smallest_scale = 1.0 / 16;
constexpr double first_window_scale = 0.75;
constexpr int smallest_side = 8;
constexpr int largest_area = 2'900'000;  ///< No enlarged copy takes more than about 11 MiB.
// A page is loaded whole for any copy on it, so small pages waste little on what a screen doesn't draw: at the title,
// pages of 1024 held five times the pixels of the copies drawn from them.
constexpr int page_side = 512;
constexpr int shared_area = 256 * 256;  ///< A larger copy has a page to itself, and is loaded only for itself.
constexpr double page_filling = 0.8;    ///< What the packer fits onto a page without leaving copies over.
constexpr int swarm_side = 64;          ///< Bullets and sparks are drawn between 8 and 40 pixels across.
constexpr int swarm_page_side = 1024;
constexpr std::string_view swarm = "swarm";

double root_number(std::string_view svg, std::string_view attribute, double otherwise) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view root = svg.substr(0, svg.find('>'));
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t at = root.find(opening);
    return at == std::string_view::npos ? otherwise : std::strtod(root.data() + at + opening.size(), nullptr);
}

Drawing read_drawing(const std::filesystem::path& path) {
    const std::string svg = (std::ostringstream() << std::ifstream(path).rdbuf()).str();
    const std::string frame = path.stem().extension();
    return {path,
            svg,
            path.stem().stem(),
            frame.empty() ? 0 : std::stoi(frame.substr(1)),
            root_number(svg, "width", 1),
            root_number(svg, "height", 1),
            root_number(svg, "data-zoom", 1)};
}

int longest_side(Size size) { return std::max(size.width, size.height); }
int area(Size size) { return size.width * size.height; }
Size with_padding(Size size) { return {size.width + 2 * padding, size.height + 2 * padding}; }

bool is_worth_baking(const Copy& copy) {
    if (copy.scale < 1) return longest_side(copy.size) >= smallest_side;
    return copy.scale == 1 || area(copy.size) <= largest_area;
}

/// Powers of two up to twice the size, or the zoom, and the scale of the window as it first opens, 540 by 960: drawn
/// there from the copy of their own size, pictures would take nearly twice the memory they show. A zoomed picture has
/// no copy for a display of twice the density: those took a sixth of the room that the game takes to install.
std::vector<double> scales_of(const Drawing& drawing) {
    std::vector<double> scales{first_window_scale};
    const double largest = std::max(drawing.zoom, 2.0);  // Up to the first power of two that is no smaller.
    for (double scale = smallest_scale; scale < 2 * largest; scale *= 2) scales.push_back(scale);
    std::ranges::sort(scales);
    return scales;
}

std::vector<Copy> copies_of(const Drawing& drawing) {
    std::vector<Copy> copies;
    for (const double scale : scales_of(drawing)) {
        const auto scaled = [&](double side) { return static_cast<int>(std::ceil(side * scale)); };
        const Copy copy{&drawing, scale, {scaled(drawing.width), scaled(drawing.height)}};
        if (is_worth_baking(copy)) copies.push_back(copy);
    }
    return copies;
}

/// Copies that are on screen together share pages. Bullets, coins and particles come by the hundred, in any order and
/// at every size, so all their small copies share one page and one batch; the rest go by folder and scale.
std::string group_of(const Copy& copy) {
    const std::string folder = copy.drawing->path.parent_path().filename();
    if ((folder == "combat" || folder == "effects") && longest_side(copy.size) <= swarm_side) return std::string(swarm);
    if (area(copy.size) > shared_area || longest_side(with_padding(copy.size)) > page_side) return copy.file_name();
    return fmt::format("{} {}", folder, std::max(copy.scale, 0.25));
}

/// Moves as many of `waiting` as fit onto a new page.
Page fill_page(std::vector<Copy>& waiting, int side) {
    std::vector<stbrp_rect> places;
    for (const Copy& copy : waiting) {
        const Size size = with_padding(copy.size);
        places.push_back({.id = 0, .w = size.width, .h = size.height, .x = 0, .y = 0, .was_packed = 0});
        side = std::max(side, longest_side(size));
    }
    stbrp_context packer;
    std::vector<stbrp_node> nodes(side);
    stbrp_init_target(&packer, side, side, nodes.data(), side);
    stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size()));

    Page page;
    std::vector<Copy> left_over;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const stbrp_rect& place = places[i];
        if (place.was_packed) {
            page.copies.push_back({waiting[i].drawing, waiting[i].scale, waiting[i].size, place.x, place.y});
            page.size = {std::max(page.size.width, place.x + place.w), std::max(page.size.height, place.y + place.h)};
        } else {
            left_over.push_back(waiting[i]);
        }
    }
    waiting = std::move(left_over);
    return page;
}

/// Splits a group, in the order of the drawings' names, into runs that each fill about a page. The packer would take
/// the tallest copies first, wherever they come from; this way the frames of a picture, and pictures named alike, which
/// are mostly seen together, share a page.
std::vector<std::vector<Copy>> in_pagefuls(const std::vector<Copy>& copies, int side) {
    std::vector<std::vector<Copy>> runs(1);
    double area_left = page_filling * side * side;
    for (const Copy& copy : copies) {
        const double needed = area(with_padding(copy.size));
        if (area_left < needed && !runs.back().empty()) {
            runs.emplace_back();
            area_left = page_filling * side * side;
        }
        runs.back().push_back(copy);
        area_left -= needed;
    }
    return runs;
}

std::string digest(const std::string& text) { return fmt::format("{:016x}", std::hash<std::string>{}(text)); }

}  // namespace

std::string Copy::file_name() const {
    return fmt::format("{}.{}-{}-{}.png", drawing->picture, drawing->frame, scale, digest(drawing->svg));
}

std::string Page::file_name() const {
    std::string contents;
    for (const Copy& copy : copies) contents += fmt::format("{} {} {}\n", copy.file_name(), copy.left, copy.top);
    return digest(contents) + ".png";
}

std::vector<Drawing> read_drawings(const std::filesystem::path& art) {
    std::vector<Drawing> drawings;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
        if (entry.path().extension() == ".svg") drawings.push_back(read_drawing(entry.path()));
    }
    std::ranges::sort(drawings, {}, &Drawing::path);
    return drawings;
}

std::vector<Page> plan_pages(const std::vector<Drawing>& drawings) {
    std::map<std::string, std::vector<Copy>> groups;
    for (const Drawing& drawing : drawings) {
        for (const Copy& copy : copies_of(drawing)) groups[group_of(copy)].push_back(copy);
    }
    std::vector<Page> pages;
    for (auto& [group, copies] : groups) {
        const int side = group == swarm ? swarm_page_side : page_side;
        for (std::vector<Copy>& waiting : in_pagefuls(copies, side)) {
            while (!waiting.empty()) pages.push_back(fill_page(waiting, side));
        }
    }
    return pages;
}

}  // namespace td::bake
