#pragma once

#include <filesystem>
#include <functional>
#include <limits>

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

    /// A copy no smaller than `scale` times the design size: one loaded already that is not too fine, or else the
    /// smallest that is large enough, or else the largest there is. While the scale a picture is drawn at changes from
    /// frame to frame, as in a zoom, it keeps a copy it has loaded if that is near enough; one that breathes, within a
    /// range it has been drawn across in the seconds before, takes a copy as large as the range. A page that can't be
    /// read is reported once and its pictures are drawn from another copy, or not at all: then the region has no
    /// texture.
    Region find(Pic picture, int frame, double scale);
    /// Called by `find` once in a frame, before the first page that the frame lacks is loaded.
    void before_first_load(std::function<void()> call) { before_first_load_ = std::move(call); }
    /// Has the page that `find` would take at `scale` read off the game's thread, if it is not loaded: before any
    /// other if it is wanted `now`, in this frame, which keeps it if it is loaded.
    void expect(Pic picture, int frame, double scale, bool now = false);
    /// Has read ahead, and keeps, the pages that a picture drawn at `from` will be drawn from as it zooms to `to`.
    void expect(Pic picture, int frame, double from, double to);
    /// Pages found before this may be unloaded from now on. Pages read ahead since the last frame are made into
    /// textures.
    void begin_frame();

    std::size_t loaded_bytes() const;
    long pages_loaded() const { return pages_loaded_; }  ///< So far, counting each time a page comes back.
    /// The most pages that one frame since the last call had to wait for one after another: each that it read on the
    /// game's thread, and one for all those that it found being read on the side before it read any itself.
    int take_most_pages_waited_for();
    /// The most pages that one frame since the last call loaded without their having been asked for in an earlier
    /// frame.
    int take_most_unforeseen_pages();
    /// How many times a picture drawn at the scale it had in the frame before has been drawn from another copy than
    /// there. What was painted with the old one must be painted again.
    long copies_changed() const { return copies_changed_; }

    /// Of the pictures drawn since the frame began, the one whose copy was smallest beside the size it appeared at, or
    /// beside the largest copy there is if it appeared larger still. Once what grows or shrinks has come to rest, no
    /// copy is smaller than that.
    struct Softest {
        Pic picture = no_picture;
        int frame = 0;
        double shown = 0;  ///< The scale it appeared at.
        double copy = 0;   ///< The scale of the copy it was drawn from.
        /// That of the copy over the lesser of `shown` and the largest copy's.
        double ratio = std::numeric_limits<double>::infinity();
    };
    const Softest& softest() const { return softest_; }

    /// What the pages drawn in the last `recent_frames` may take before any of them gives way, and what older pages may
    /// take. Both follow the area of the output, as the copies drawn do, but no smaller window has less. In the window
    /// as it first opens, a frame of the title draws from 13 MiB of pages and one of a boss fight from 18; a zoom into
    /// the shop draws from 34 for a moment, and the result screen over the zoomed tower holds 32 even at 360 x 640.
    std::size_t ceiling() const;
    std::size_t budget() const { return ceiling() / 2; }
    static constexpr long recent_frames = 20 * 60;

    /// For comparison only: every picture is drawn from its sharp copy, zoom or not, and no page is given back.
    void draw_from_sharp_copies_only() { sharp_only_ = true; }

private:
    struct Page {
        std::string file;  ///< In the folder: a path for each of nine hundred pages would take half a MiB.
        int width = 0;
        int height = 0;
        int copies = 0;
        std::unique_ptr<Texture> texture;
        long last_seen = 0;
        bool damaged = false;
        long asked_in = -1;  ///< The frame in which it was first asked to be read on the side, until it is loaded.

        std::size_t bytes() const { return std::size_t{4} * width * height; }
    };
    struct Copy {
        double scale;
        std::size_t page;
        Box box;
    };
    /// The least and the most scale that a picture was drawn at over some frames.
    struct Span {
        float least = 0, most = -1;  ///< None while `most` is below 0.

        bool empty() const { return most < 0; }
        void take(Span other);
        /// Within it, but for what rounding makes of one scale drawn again.
        bool holds(float shown) const;
    };
    /// The copies of a frame of a picture, and the scales it was drawn at lately. One outside those that the last frame
    /// drew it at, and outside those of the stretch of frames before, means that it is growing or shrinking. Many
    /// sparks of one picture, each its own size, are at rest, and so is a picture that breathes.
    struct Copies {
        std::vector<Copy> sizes;  ///< Smallest first.
        long frame = -1;          ///< The last that drew it.
        Span before, now;         ///< In the frame before `frame`, if that drew it too, and in `frame`.
        Span lately, earlier;     ///< In the stretch of frames that holds `frame`, and in the stretch before that.
        long lately_stretch = -1;
        std::uint8_t first_drawn = 0;  ///< The copy that the last frame to draw it drew first.
    };
    /// Whether a picture drawn at some scale is growing or shrinking, and if not, how large a copy it wants.
    struct Motion {
        bool changing = false;
        double wanted = 0;
    };

    void read_index(const std::filesystem::path& folder);
    Motion motion(Copies& copies, double scale) const;
    void remember_last_frame(Copies& copies) const;
    Span drawn_in_stretch_before(const Copies& copies) const;
    static const Copy& sharp(const Copies& copies, double scale);
    const Copy* loaded_copy_near(const Copies& copies, double scale, bool changing) const;
    const Copy* usable(const Copies& copies, const Copy& wanted) const;
    /// The copy that `find` takes: a loaded one near enough, or else the sharp one. One that `wants` to be larger than
    /// it is shown, as a picture that breathes does, takes a loaded copy as large as that, or one as large as it is
    /// shown, or else the sharp one for what it wants.
    const Copy& chosen(const Copies& copies, double scale, bool changing, double wants = 0) const;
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
    long copies_changed_ = 0;
    bool sharp_only_ = false;
    Softest softest_;  ///< In this frame.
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
