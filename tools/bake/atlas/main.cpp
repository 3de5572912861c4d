// bake_atlas ART_FOLDER CACHE_FOLDER OUTPUT_FOLDER bakes every SVG into atlas pages, and lists them in index.txt:
//
//     page FILE WIDTH HEIGHT
//     copy PICTURE FRAME SCALE LEFT TOP WIDTH HEIGHT     (on the page named last)
//
// Files are named after what went into them, so whatever exists already is up to date.

#include <fmt/core.h>
#include <fmt/os.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <set>
#include <thread>

#include "plan.h"

namespace td::bake {
namespace {

namespace fs = std::filesystem;

// A cached file was bled and padded before it was saved, so both ways out return the same image,
// larger than copy.size by the padding on each side.
Image bake_copy(const Copy& copy, const fs::path& cache) try {
    const fs::path cached = cache / copy.file_name();
    if (fs::exists(cached)) return Image::load(cached);

    Image image = Image::render(copy.drawing->svg, copy.size);
    image.bleed();
    // Padding repeats the outermost pixels, so bleeding comes first, or the border would keep the
    // old colours.
    image = image.padded(padding);
    image.save(cached);
    return image;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", copy.drawing->path.string(), error.what()));
}

void bake_page(const Page& page, const fs::path& cache, const fs::path& output) {
    const fs::path file = output / page.file_name();
    if (fs::exists(file)) return;

    Image image(page.size);
    for (const Copy& copy : page.copies) image.paste(bake_copy(copy, cache), copy.left, copy.top);
    if (page.copies.size() == 1) {
        // A lone copy fills its page, and bake_copy has just made sure that its cached file
        // exists. The link needs both folders on one filesystem.
        fs::create_hard_link(cache / page.copies.front().file_name(), file);
    } else {
        image.save(file);
    }
}

void bake_in_parallel(const std::vector<Page>& pages, const fs::path& cache, const fs::path& output) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1U));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // Each index is handed out once, so no page is baked twice, and a free worker takes
            // the next.
            for (std::size_t i = next++; i < pages.size(); i = next++) bake_page(pages[i], cache, output);
        });
    }
    // Rethrows what a worker threw. The other futures then wait for their workers when destroyed,
    // which happens before the counter they share goes.
    for (auto& worker : workers) worker.get();
}

void remove_stale_files(const std::vector<Page>& pages, const fs::path& folder) {
    // One set serves both folders. It holds neither icon.png nor index.txt, so each run deletes
    // them and bake has to write them again.
    std::set<std::string> current;
    for (const Page& page : pages) {
        current.insert(page.file_name());
        for (const Copy& copy : page.copies) current.insert(copy.file_name());
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!current.contains(entry.path().filename())) fs::remove(entry);
    }
}

void write_index(const std::vector<Page>& pages, const fs::path& file) {
    auto index = fmt::output_file(file.string());
    for (const Page& page : pages) {
        index.print("page {} {} {}\n", page.file_name(), page.size.width, page.size.height);
        for (const Copy& copy : page.copies) {
            // Places on the page count the padding, but the index gives the bare picture: a copy
            // at 10, 20 is listed at 11, 21.
            index.print("copy {} {} {} {} {} {} {}\n", copy.drawing->picture, copy.drawing->frame, copy.scale,
                        copy.left + padding, copy.top + padding, copy.size.width, copy.size.height);
        }
    }
}

/// The window needs its icon in memory, not on a texture.
void bake_icon(const std::vector<Drawing>& drawings, const fs::path& file) {
    const auto icon = std::ranges::find(drawings, "window_icon", &Drawing::picture);
    if (icon != drawings.end()) Image::render(icon->svg, {128, 128}).save(file);
}

void bake(const fs::path& art, const fs::path& cache, const fs::path& output) {
    // The copies in the pages point into this vector, so it must outlive them unchanged.
    const std::vector<Drawing> drawings = read_drawings(art);
    const std::vector<Page> pages = plan_pages(drawings);
    for (const fs::path& folder : {cache, output}) {
        fs::create_directories(folder);
        remove_stale_files(pages, folder);
    }
    bake_in_parallel(pages, cache, output);
    bake_icon(drawings, output / "icon.png");
    // Comes last: the old index is already deleted, so a run that fails while baking leaves none.
    write_index(pages, output / "index.txt");
}

}  // namespace
}  // namespace td::bake

int main(int argc, char** argv) try {
    if (argc != 4) throw std::runtime_error("usage: bake_atlas ART_FOLDER CACHE_FOLDER OUTPUT_FOLDER");
    td::bake::bake(argv[1], argv[2], argv[3]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
