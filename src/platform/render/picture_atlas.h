#pragma once

#include <filesystem>
#include <optional>

#include "platform/render/batch.h"

namespace td {

/// The baked pictures. SDL has no mipmaps, so each frame comes in several sizes and the one to draw is picked here.
/// All of them together would take far too much memory: a page is loaded when it is first drawn, and the pages that
/// have gone longest unseen give way to it.
class PictureAtlas {
public:
    /// Reads only the index. Throws if a picture or a page is missing.
    PictureAtlas(Device& device, const std::filesystem::path& folder);

    /// A copy loaded already that is near `scale` times the design size, or else the smallest that is no smaller than
    /// that, give or take an eighth, or else the largest there is.
    Region find(Pic picture, int frame, double scale);
    /// Pages found before this may be unloaded from now on. A frame that showed more than the budget gives back what it
    /// no longer shows.
    void begin_frame();

    std::size_t loaded_bytes() const;
    long pages_loaded() const { return pages_loaded_; }  ///< So far, counting each time a page comes back.
    /// Exceeded only when a single frame shows more. In the window as it first opens, a frame of the title draws from
    /// 13 MiB of pages and one of a boss fight from 18, so a fight keeps all it has seen; a zoom into the shop draws
    /// from 34 for a moment.
    static constexpr std::size_t budget_bytes = 24 << 20;

private:
    struct Page {
        std::string file;  ///< In the folder: a path for each of nine hundred pages would take half a MiB.
        int width = 0;
        int height = 0;
        int copies = 0;
        std::unique_ptr<Texture> texture;
        long last_seen = 0;

        std::size_t bytes() const { return std::size_t{4} * width * height; }
    };
    struct Copy {
        double scale;
        std::size_t page;
        Box box;
    };
    using Copies = std::vector<Copy>;  ///< Smallest first.

    void read_index(const std::filesystem::path& folder);
    static const Copy& sharp_enough(const Copies& copies, double scale);
    std::optional<Copy> loaded_copy_near(const Copies& copies, double scale) const;
    void let_go_of_other_copies(const Copies& copies);
    void load(Page& page);
    void make_room(std::size_t bytes);

    Device& device_;
    std::filesystem::path folder_;
    std::vector<Page> pages_;
    std::vector<std::vector<Copies>> pictures_;  ///< By picture, then by frame.
    long frame_number_ = 0;
    long pages_loaded_ = 0;
};

}  // namespace td
