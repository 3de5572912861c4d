/*
 * Plays registered scenes on one offscreen display and turns each screen they snap into a picture
 * or a timing. Scene constants put their functions into a shared map while the program's globals
 * are initialised; play_tour then picks those whose names match a prefix and hands each a fresh
 * Tour over the same display. The commands differ in the flags they pass to play_tour and in what
 * they do with the results: one just keeps the pictures, one compares two sets of them, and one
 * sorts the timings.
 */
#include "playtest/tour.h"

#include <SDL2/SDL_image.h>
#include <fmt/core.h>

#include <chrono>
#include <limits>

#include "platform/disk_files.h"
#include "platform/render/offscreen_display.h"
#include "playtest/commands.h"

namespace td {
namespace {

// A static inside a function is built on first use, so Scene constants in other source files can
// register in whatever order their initialisers run. The map is sorted by name, which fixes the
// playing order, and two scenes sharing a name are both kept.
auto& scenes() {
    static std::multimap<std::string, void (*)(Tour&)> by_name;
    return by_name;
}

}  // namespace

Scene::Scene(std::string_view name, void (*play)(Tour&)) { scenes().emplace(name, play); }

Tour::Tour(OffscreenDisplay& display, std::filesystem::path folder) : display_(display), folder_(std::move(folder)) {
    // The tour keeps only a pointer to the typefaces and a reference to the display, so the
    // display has to outlive it.
    fake.glyphs.real = &display.typefaces();
}

void Tour::snap(std::string_view name) { snap(name, {}); }

void Tour::snap(std::string_view name, const DrawList& on_top) {
    const std::filesystem::path file = folder_ / fmt::format("{}.png", name);
    // Twice, as the game would draw a screen held still: a picture takes its sharp copy only once it is at rest.
    for (int time = 0; time < 2; ++time) {
        display_.renderer().draw(world().draw_list());
        display_.renderer().draw_on_top(on_top);
    }
    // When timing, the two draws above have already happened, so work done only on a first draw
    // stays out of the figures. Nothing is saved on this path.
    if (frame_times != nullptr) {
        // The least of several: whatever else the machine is doing can only add.
        double least = std::numeric_limits<double>::infinity();
        for (int time = 0; time < repeats; ++time) {
            const auto begun = std::chrono::steady_clock::now();
            display_.renderer().draw(world().draw_list());
            display_.renderer().draw_on_top(on_top);
            least = std::min(
                least, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begun).count());
        }
        frame_times->emplace_back(least, std::string(name));
        return;
    }
    display_.save_png(file);
    if (!quiet) fmt::print("{}\n", file.string());
}

namespace {

/// Plays the scenes whose names begin with `prefix` in a window `width` pixels wide, into `folder`, or timing each
/// screen into `frame_times`.
void play_tour(const std::filesystem::path& folder, const std::string& prefix, int width, bool sharp_only, bool quiet,
               std::vector<std::pair<double, std::string>>* frame_times = nullptr, int repeats = 0) {
    if (frame_times == nullptr) std::filesystem::create_directories(folder);
    OffscreenDisplay display(width, whole(width * screen_height / screen_width), asset_folder());
    // The renderer is shared by the whole run, so setting this once before the first scene covers
    // every picture.
    if (sharp_only) display.renderer().pictures().draw_from_sharp_copies_only();
    int played = 0;
    for (const auto& [name, play] : scenes()) {
        // An empty prefix matches every name and plays the whole tour.
        if (!name.starts_with(prefix)) continue;
        Tour tour(display, folder);
        tour.quiet = quiet;
        tour.frame_times = frame_times;
        tour.repeats = repeats;
        play(tour);
        ++played;
    }
    if (played == 0) throw std::runtime_error("no scene's name begins with " + prefix);
}

/// The mean difference, over every channel of every pixel, between a picture and itself blurred over three by three
/// pixels: what fine detail it shows.
double sharpness(const std::filesystem::path& file) {
    const auto picture = own(IMG_Load(file.c_str()), "can't load " + file.string());
    // RGB24 gives three bytes a pixel, which the x * 3 + c in `at` relies on. Rows are stepped by
    // pitch because SDL may pad them.
    const auto rgb = own(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGB24, 0), "can't convert");
    const int width = rgb->w, height = rgb->h;
    const auto at = [&](int x, int y, int c) {
        return static_cast<const std::uint8_t*>(rgb->pixels)[y * rgb->pitch + x * 3 + c];
    };
    double sum = 0;
    // The outermost pixels lack a full neighbourhood and are skipped: a width of 720 leaves 718
    // columns, matching the width - 2 in the divisor.
    for (int y = 1; y + 1 < height; ++y) {
        for (int x = 1; x + 1 < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                int around = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) around += at(x + dx, y + dy, c);
                }
                // A lone dot of 255 on black has around = 255, so it adds 255 - 28.3 = 226.7 at
                // its own pixel and 28.3 at each of its eight neighbours. A flat area adds 0.
                sum += std::abs(at(x, y, c) - around / 9.0);
            }
        }
    }
    return sum / (3.0 * (width - 2) * (height - 2));
}

}  // namespace

int tour_command(Options& options) {
    const std::filesystem::path folder = options.required("--out");
    const std::string prefix = options.optional("--only");
    const int width = std::stoi(options.optional("--width", "720"));
    options.finish();
    play_tour(folder, prefix, width, false, false);
    return 0;
}

int sharpness_command(Options& options) {
    const std::filesystem::path folder = options.required("--out");
    const std::string prefix = options.optional("--only");
    const int width = std::stoi(options.optional("--width", "720"));
    options.finish();
    // Both runs play the same scenes under the same names. The second draws from sharp copies only
    // and is the yardstick for the first.
    play_tour(folder / "game", prefix, width, false, true);
    play_tour(folder / "sharp", prefix, width, true, true);

    std::vector<std::pair<double, std::string>> ratios;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "game")) {
        const double sharp = sharpness(folder / "sharp" / entry.path().filename());
        const double game = sharpness(entry.path());
        // A ratio of 4.5 against 5.0 is 0.9. A picture with no detail in the sharp run counts as
        // 1.0, which avoids dividing by zero.
        ratios.emplace_back(sharp > 0 ? game / sharp : 1.0, entry.path().stem().string());
    }
    // Pairs compare by ratio first, so front() is the softest picture and the first `softer`
    // entries are exactly those below 0.97.
    std::ranges::sort(ratios);
    double mean = 0;
    for (const auto& ratio : ratios) mean += ratio.first / static_cast<double>(ratios.size());
    const auto softer = std::ranges::count_if(ratios, [](const auto& ratio) { return ratio.first < 0.97; });
    fmt::print("{} {:.4f} {:.4f} {} {}\n", ratios.size(), mean, ratios.front().first, ratios.front().second, softer);
    for (std::size_t i = 0; i < static_cast<std::size_t>(softer); ++i) {
        fmt::print("{} {:.4f}\n", ratios[i].second, ratios[i].first);
    }
    return 0;
}

int frames_command(Options& options) {
    const std::string prefix = options.optional("--only");
    const int width = std::stoi(options.optional("--width", "720"));
    const int repeats = std::stoi(options.optional("--repeats", "10"));
    options.finish();
    std::vector<std::pair<double, std::string>> times;
    // The folder can be empty because play_tour creates none when it is given somewhere to put
    // timings. At least one repeat is needed, or snap would record its starting value of infinity.
    play_tour({}, prefix, width, false, true, &times, std::max(repeats, 1));
    // Slowest first, so front() is the costliest screen.
    std::ranges::sort(times, std::greater{});
    fmt::print("{} {:.0f} {}\n", times.size(), times.front().first, times.front().second);
    for (const auto& [microseconds, name] : times) fmt::print("{} {:.0f}\n", name, microseconds);
    return 0;
}

}  // namespace td
