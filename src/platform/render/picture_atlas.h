#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/render/batch.h"
#include "platform/render/pages_ahead.h"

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
    /// Called by `find` once in a frame, before the first page that the frame lacks is loaded.
    void before_first_load(std::function<void()> call) { before_first_load_ = std::move(call); }
    /// Has the page that `find` would take at `scale` read off the game's thread, if it is not loaded: before any
    /// other if it is wanted `now`, in this frame.
    void expect(Pic picture, int frame, double scale, bool now = false);
    /// Has read ahead, and keeps, the pages that a picture drawn at `from` will be drawn from as it zooms to `to`.
    void expect(Pic picture, int frame, double from, double to);
    /// Pages found before this may be unloaded from now on. A frame that showed more than the budget gives back what it
    /// no longer shows. Pages read ahead since the last frame are made into textures.
    void begin_frame();

    std::size_t loaded_bytes() const;
    long pages_loaded() const { return pages_loaded_; }  ///< So far, counting each time a page comes back.
    /// The most pages that one frame since the last call had to wait for one after another: each that it read on the
    /// game's thread, and one for all those that it found being read on the side.
    int take_most_pages_waited_for();
    /// The most pages that one frame since the last call loaded without their having been asked for in an earlier
    /// frame.
    int take_most_unforeseen_pages();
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
        long asked_in = -1;  ///< The frame in which it was first asked to be read on the side, until it is loaded.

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
    void ask(std::size_t page, bool now);
    void load(Page& page);
    void load_pages_read_ahead();
    void make_room(std::size_t bytes);

    Device& device_;
    std::filesystem::path folder_;
    std::vector<Page> pages_;
    std::vector<std::vector<Copies>> pictures_;  ///< By picture, then by frame.
    long frame_number_ = 0;
    long pages_loaded_ = 0;
    int pages_waited_for() const { return read_here_ + (waited_ ? 1 : 0); }
    // In this frame:
    int read_here_ = 0;
    bool waited_ = false;
    bool loaded_in_frame_ = false;
    int unforeseen_ = 0;
    // In any frame so far:
    int most_waited_for_ = 0;
    int most_unforeseen_ = 0;
    std::function<void()> before_first_load_;
    PagesAhead ahead_;
};

}  // namespace td
