#include "playtest/tour.h"

#include <fmt/core.h>

#include "platform/disk_files.h"
#include "platform/render/offscreen_display.h"
#include "playtest/commands.h"

namespace td {
namespace {

auto& scenes() {
    static std::multimap<std::string, void (*)(Tour&)> by_name;
    return by_name;
}

}  // namespace

Scene::Scene(std::string_view name, void (*play)(Tour&)) { scenes().emplace(name, play); }

Tour::Tour(OffscreenDisplay& display, std::filesystem::path folder) : display_(display), folder_(std::move(folder)) {
    fake.glyphs.real = &display.typefaces();
}

void Tour::snap(std::string_view name) { snap(name, {}); }

void Tour::snap(std::string_view name, const DrawList& on_top) {
    const std::filesystem::path file = folder_ / fmt::format("{}.png", name);
    display_.renderer().draw(world().draw_list());
    display_.renderer().draw_on_top(on_top);
    display_.save_png(file);
    fmt::print("{}\n", file.string());
}

int tour_command(Options& options) {
    const std::filesystem::path folder = options.required("--out");
    const std::string prefix = options.optional("--only");
    const int width = std::stoi(options.optional("--width", "720"));
    options.finish();

    std::filesystem::create_directories(folder);
    OffscreenDisplay display(width, whole(width * screen_height / screen_width), asset_folder());
    int played = 0;
    for (const auto& [name, play] : scenes()) {
        if (!name.starts_with(prefix)) continue;
        Tour tour(display, folder);
        play(tour);
        ++played;
    }
    if (played == 0) throw std::runtime_error("no scene's name begins with " + prefix);
    return 0;
}

}  // namespace td
