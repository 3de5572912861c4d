#include "platform/render/picture_atlas.h"

#include <fmt/core.h>
#include <malloc.h>

#include <fstream>
#include <unordered_map>
#include <utility>

namespace td {
namespace {

/// How much smaller than it is shown a copy may be: only what the scales shown and baked lose to rounding.
constexpr double rounding = 1.001;

/// Pages, as read and as textures, are blocks of 150 KiB to 4 MiB that come and go all through a run. Left to itself,
/// glibc's allocator raises the size from which it maps a block of its own to that of the largest block freed, and
/// keeps smaller ones in its heaps, where a freed page leaves a hole that goes back to the system only if it lies on
/// top: at 540 x 960, a run held 24 MiB more for that. Mapped each on its own, a page's memory goes back the moment it
/// is freed. This holds the threshold where the allocator starts, below all but the smallest pages. It is set for the
/// whole process, and so for the readers' heaps too.
void give_freed_pages_back() { mallopt(M_MMAP_THRESHOLD, 128 << 10); }

void require_file(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) throw std::runtime_error("missing asset: " + file.string());
}

}  // namespace

PictureAtlas::PictureAtlas(Device& device, const std::filesystem::path& folder)
    : device_(device), folder_(folder), ahead_([&device](SDL_Surface& pixels) { device.make_ready(pixels); }) {
    give_freed_pages_back();
    for (const PictureInfo& picture : all_pictures()) pictures_.emplace_back(picture.frames);
    read_index(folder);

    for (const Page& page : pages_) require_file(folder / page.file);
    for (std::size_t picture = 1; picture < pictures_.size(); ++picture) {
        for (Copies& copies : pictures_[picture]) {
            if (copies.sizes.empty()) {
                throw std::runtime_error("missing picture: " + std::string(all_pictures()[picture].name) + " in " +
                                         (folder / "index.txt").string());
            }
            std::ranges::sort(copies.sizes, {}, &Copy::scale);
        }
    }
}

// tools/bake/atlas/main.cpp describes the index.
void PictureAtlas::read_index(const std::filesystem::path& folder) {
    std::unordered_map<std::string_view, std::size_t> by_name;
    for (std::size_t i = 0; i < pictures_.size(); ++i) by_name[all_pictures()[i].name] = i;

    require_file(folder / "index.txt");
    std::ifstream index(folder / "index.txt");
    for (std::string kind, name; index >> kind >> name;) {
        if (kind == "page") {
            Page& page = pages_.emplace_back();
            page.file = name;
            index >> page.width >> page.height;
            continue;
        }
        std::size_t frame = 0;
        double scale = 0, left = 0, top = 0, width = 0, height = 0;
        index >> frame >> scale >> left >> top >> width >> height;
        const auto known = by_name.find(name);
        if (pages_.empty() || known == by_name.end() || frame >= pictures_[known->second].size()) continue;

        Page& page = pages_.back();
        ++page.copies;
        const Box box{left / page.width, top / page.height, (left + width) / page.width, (top + height) / page.height};
        pictures_[known->second][frame].sizes.push_back({scale, pages_.size() - 1, box});
    }
}

Region PictureAtlas::find(Pic picture, int frame, double scale) {
    Copies& copies = pictures_[static_cast<std::size_t>(picture)][frame];
    const bool first_this_frame = copies.frame != frame_number_;
    const Motion motion = sharp_only_ ? Motion{false, scale} : this->motion(copies, scale);
    const Copy* copy = &chosen(copies, scale, motion.changing, motion.wanted);
    for (copy = usable(copies, *copy); copy != nullptr && !pages_[copy->page].texture; copy = usable(copies, *copy)) {
        // The first page that a frame lacks is a sign of others: they are asked for now, to be read side by side.
        if (before_first_load_ && !std::exchange(loaded_in_frame_, true)) before_first_load_();
        let_go_of_other_copies(copies);
        load(pages_[copy->page]);
    }
    if (copy == nullptr) return {};
    Page& page = pages_[copy->page];
    page.last_seen = frame_number_;
    if (const double ratio = copy->scale / std::min(scale, copies.sizes.back().scale); ratio < softest_.ratio) {
        softest_ = {picture, frame, scale, copy->scale, ratio};
    }
    if (first_this_frame) {
        const auto drawn = static_cast<std::uint8_t>(copy - copies.sizes.data());
        // Only a picture drawn as it was in the frame before may look the same in the kept scenery with another
        // copy: one that moved is painted afresh there anyway.
        if (copies.before.holds(static_cast<float>(scale)) && drawn != copies.first_drawn) ++copies_changed_;
        copies.first_drawn = drawn;
    }
    return {page.texture.get(), copy->box};
}

void PictureAtlas::Span::take(Span other) {
    if (other.empty()) return;
    least = empty() ? other.least : std::min(least, other.least);
    most = std::max(most, other.most);
}

bool PictureAtlas::Span::holds(float shown) const {
    constexpr float noise = 1e-4F;
    return !empty() && shown >= least * (1 - noise) && shown <= most * (1 + noise);
}

namespace {

/// How much softer than it is shown a copy may be while its picture grows or shrinks, until another is taken.
constexpr double softer_while_changing = 1.4;
/// The scales that a picture was drawn at are kept by stretches of frames. A picture that breathes, as the theatre's
/// mascot and hedges and the hero do, is drawn across all of its range within one; a heart that beats now and then, or
/// a card that grows in and settles, is not.
constexpr long stretch_frames = 128;

}  // namespace

// A scale within those that the frame before drew the picture at, or drawn afresh, is at rest. So is one within those
// that the stretch of frames before drew it at, as when it breathes, and then it wants a copy as large as the largest
// of them: it will be drawn that large again soon. A range wider than a kept copy may be too soft is no breath but a
// zoom that turned back, or a ring that grows again and again from nothing, and those keep their copy as they move.
PictureAtlas::Motion PictureAtlas::motion(Copies& copies, double scale) const {
    const auto shown = static_cast<float>(scale);
    if (copies.frame != frame_number_) {
        remember_last_frame(copies);
        copies.before = copies.frame == frame_number_ - 1 ? copies.now : Span{};
        copies.now = {};
        copies.frame = frame_number_;
    }
    copies.now.take({shown, shown});
    if (copies.before.empty() || copies.before.holds(shown)) return {false, scale};
    const Span lately = drawn_in_stretch_before(copies);
    if (lately.holds(shown) && lately.most <= softer_while_changing * lately.least) return {false, lately.most};
    return {true, scale};
}

void PictureAtlas::remember_last_frame(Copies& copies) const {
    if (copies.now.empty()) return;
    const long stretch = copies.frame / stretch_frames;
    if (stretch != copies.lately_stretch) {
        copies.earlier = stretch == copies.lately_stretch + 1 ? copies.lately : Span{};
        copies.lately = {};
        copies.lately_stretch = stretch;
    }
    copies.lately.take(copies.now);
}

// The whole stretch of frames before this frame's.
PictureAtlas::Span PictureAtlas::drawn_in_stretch_before(const Copies& copies) const {
    const long stretch = frame_number_ / stretch_frames;
    if (copies.lately_stretch == stretch) return copies.earlier;
    return copies.lately_stretch == stretch - 1 ? copies.lately : Span{};
}

const PictureAtlas::Copy& PictureAtlas::sharp(const Copies& copies, double scale) {
    return *std::find_if(copies.sizes.begin(), copies.sizes.end() - 1,
                         [&](const Copy& candidate) { return candidate.scale * rounding >= scale; });
}

// A picture that grows or shrinks as it is drawn, as in a zoom, keeps the copy it has for a while: loading another
// takes longer than a frame, and two copies of one picture are one too many. Of the loaded copies it takes the smallest
// that is as sharp as the sharp copy, and only while it changes, for want of one, the largest that is a little softer.
// So a picture at the very size of a copy doesn't go back and forth between two.
const PictureAtlas::Copy* PictureAtlas::loaded_copy_near(const Copies& copies, double scale, bool changing) const {
    constexpr double finer = 2.2;
    const Copy* softer = nullptr;
    for (const Copy& copy : copies.sizes) {
        if (!pages_[copy.page].texture || copy.scale > finer * scale) continue;
        if (copy.scale * rounding >= scale) return &copy;
        if (changing && copy.scale * softer_while_changing >= scale) softer = &copy;
    }
    return softer;
}

const PictureAtlas::Copy& PictureAtlas::chosen(const Copies& copies, double scale, bool changing, double wants) const {
    if (sharp_only_) return sharp(copies, scale);
    wants = std::max(wants, scale);
    const Copy* held = loaded_copy_near(copies, wants, changing);
    if (held == nullptr && wants > scale) held = loaded_copy_near(copies, scale, changing);
    return held != nullptr ? *held : sharp(copies, wants);
}

// In place of a copy on a damaged page, the next larger one, or else the next smaller.
const PictureAtlas::Copy* PictureAtlas::usable(const Copies& copies, const Copy& wanted) const {
    const auto at = copies.sizes.begin() + (&wanted - copies.sizes.data());
    const auto sound = [&](const Copy& copy) { return !pages_[copy.page].damaged; };
    if (const auto larger = std::find_if(at, copies.sizes.end(), sound); larger != copies.sizes.end()) return &*larger;
    const auto smaller = std::find_if(std::make_reverse_iterator(at), copies.sizes.rend(), sound);
    return smaller != copies.sizes.rend() ? &*smaller : nullptr;
}

// A large copy has a page to itself. Once its picture has to load another copy, as in a zoom, it goes at once, unless
// the picture is drawn at its size elsewhere in this frame. One whose next copy was read ahead and is loaded already
// gives way to the budget.
void PictureAtlas::let_go_of_other_copies(const Copies& copies) {
    for (const Copy& other : copies.sizes) {
        Page& page = pages_[other.page];
        if (page.copies == 1 && page.last_seen < frame_number_) page.texture.reset();
    }
}

void PictureAtlas::expect(Pic picture, int frame, double scale, bool now) {
    const Copies& copies = pictures_[static_cast<std::size_t>(picture)][frame];
    const Copy* copy = usable(copies, chosen(copies, scale, false));
    if (copy == nullptr) return;
    Page& page = pages_[copy->page];
    // A page that this frame will draw from is in use already, and stays though another copy of its picture is loaded
    // before it is drawn, as sparks of many sizes are.
    if (page.texture && now) page.last_seen = std::max(page.last_seen, frame_number_);
    if (!page.texture) ask(copy->page, now);
}

// A page read for a frame yet to come is spared for a while, as if seen.
constexpr long frames_spared = 30;

// Every copy that a zoom will pass through on its way, which it shows in turn. A picture that shrinks keeps a larger
// copy for a while, and needs only the one it ends on.
void PictureAtlas::expect(Pic picture, int frame, double from, double to) {
    const Copies& copies = pictures_[static_cast<std::size_t>(picture)][frame];
    const bool growing = to > from;
    const double first = growing ? chosen(copies, from, true).scale : 0;
    const Copy& last = growing ? sharp(copies, to) : chosen(copies, to, false);
    for (const Copy& copy : copies.sizes) {
        if (copy.scale < first || copy.scale > last.scale || (!growing && copy.page != last.page)) continue;
        Page& page = pages_[copy.page];
        if (page.damaged) continue;
        // Kept, too, while it is on the way.
        if (page.texture) page.last_seen = std::max(page.last_seen, frame_number_ + frames_spared);
        if (!page.texture) ask(copy.page, false);
    }
}

void PictureAtlas::ask(std::size_t index, bool now) {
    Page& page = pages_[index];
    if (page.damaged) return;
    if (page.asked_in < 0) page.asked_in = frame_number_;
    ahead_.ask(index, folder_ / page.file, now);
}

void PictureAtlas::load(Page& page) {
    make_room(page.bytes());
    const auto index = static_cast<std::size_t>(&page - pages_.data());
    unforeseen_ += page.asked_in < 0 || page.asked_in == frame_number_ ? 1 : 0;
    page.asked_in = -1;
    const std::filesystem::path file = folder_ / page.file;
    PagesAhead::Taken taken{};
    std::string failure;
    auto pixels = ahead_.take(index, file, taken, failure);
    // A page under way that is waited for after one was read here was being read while that was: the two waits
    // overlap, and count as one.
    waited_ = waited_ || (taken == PagesAhead::Taken::waited && read_here_ == 0);
    read_here_ += taken == PagesAhead::Taken::read_here ? 1 : 0;
    if (pixels && (pixels->w != page.width || pixels->h != page.height)) {
        failure = fmt::format("it is {} x {} pixels, not {} x {}", pixels->w, pixels->h, page.width, page.height);
        pixels.reset();
    }
    if (!pixels) {
        fmt::print(stderr, "towerduel: can't use the pictures in {}: {}\n", file.string(), failure);
        page.damaged = true;
        return;
    }
    page.texture = device_.texture_of(std::move(pixels), Filter::linear);
    ++pages_loaded_;
}

void PictureAtlas::begin_frame() {
    ++frame_number_;
    most_waited_for_ = std::max(most_waited_for_, pages_waited_for());
    most_unforeseen_ = std::max(most_unforeseen_, unforeseen_);
    read_here_ = unforeseen_ = 0;
    waited_ = loaded_in_frame_ = false;
    softest_ = {};
    make_room(0);
    load_pages_read_ahead();
}

// Making a texture of a page can take a millisecond or more where the device copies it, as SDL's renderer does to the
// graphics card, so a frame takes in no more than a few of the pages read for it, or one larger than those; those that
// it draws at once it takes as it draws them.
void PictureAtlas::load_pages_read_ahead() {
    constexpr std::size_t most_bytes = 2 << 20;
    for (std::size_t bytes = 0;;) {
        const auto read = ahead_.finished();
        if (!read) return;
        Page& page = pages_[*read];
        if (page.texture) {
            PagesAhead::Taken taken{};
            std::string failure;
            ahead_.take(*read, folder_ / page.file, taken, failure);
            continue;
        }
        if (bytes > 0 && bytes + page.bytes() > most_bytes) return;
        load(page);
        page.last_seen = frame_number_ + frames_spared;
        bytes += page.bytes();
    }
}

// The frame under way counts from nought again, so that what it waited for before the call is not told twice.
int PictureAtlas::take_most_pages_waited_for() {
    const int most = std::max(std::exchange(most_waited_for_, 0), pages_waited_for());
    read_here_ = 0;
    waited_ = false;
    return most;
}

int PictureAtlas::take_most_unforeseen_pages() {
    return std::max(std::exchange(most_unforeseen_, 0), std::exchange(unforeseen_, 0));
}

// A smaller window draws smaller copies, but a zoomed tower behind the result screen holds 32 MiB even at 360 x 640.
std::size_t PictureAtlas::ceiling() const {
    constexpr double first_window = 540.0 * 960.0;
    constexpr std::size_t at_first_window = 48 << 20;
    const SDL_Point output = device_.output_size();
    return static_cast<std::size_t>(at_first_window * std::max(1.0, output.x * output.y / first_window));
}

// The stalest page goes first. One that the last twenty seconds drew stays while the ceiling holds, since the screen
// is likely to draw it again; one that this frame or the last drew stays whatever it costs, since this frame is
// about to ask for most of them again.
void PictureAtlas::make_room(std::size_t bytes) {
    if (sharp_only_) return;
    const std::size_t ceiling = this->ceiling(), budget = ceiling / 2;
    for (std::size_t loaded = loaded_bytes(); loaded + bytes > budget;) {
        Page& stalest = *std::ranges::min_element(
            pages_, {}, [&](const Page& page) { return page.texture ? page.last_seen : frame_number_; });
        const long unseen = frame_number_ - stalest.last_seen;
        if (!stalest.texture || unseen <= 1 || (unseen <= recent_frames && loaded + bytes <= ceiling)) return;
        loaded -= stalest.bytes();
        stalest.texture.reset();
    }
}

std::size_t PictureAtlas::loaded_bytes() const {
    std::size_t bytes = 0;
    for (const Page& page : pages_) bytes += page.texture ? page.bytes() : 0;
    return bytes;
}

}  // namespace td
