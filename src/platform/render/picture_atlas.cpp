#include "platform/render/picture_atlas.h"

#include <fstream>
#include <unordered_map>
#include <utility>

namespace td {
namespace {

void require_file(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) throw std::runtime_error("missing asset: " + file.string());
}

}  // namespace

PictureAtlas::PictureAtlas(Device& device, const std::filesystem::path& folder) : device_(device), folder_(folder) {
    for (const PictureInfo& picture : all_pictures()) pictures_.emplace_back(picture.frames);
    read_index(folder);

    for (const Page& page : pages_) require_file(folder / page.file);
    for (std::size_t picture = 1; picture < pictures_.size(); ++picture) {
        for (Copies& copies : pictures_[picture]) {
            if (copies.empty())
                throw std::runtime_error("missing picture: " + std::string(all_pictures()[picture].name));
            std::ranges::sort(copies, {}, &Copy::scale);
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
        pictures_[known->second][frame].push_back({scale, pages_.size() - 1, box});
    }
}

Region PictureAtlas::find(Pic picture, int frame, double scale) {
    const Copies& copies = pictures_[static_cast<std::size_t>(picture)][frame];
    const Copy& copy = loaded_copy_near(copies, scale).value_or(sharp_enough(copies, scale));
    Page& page = pages_[copy.page];
    if (!page.texture) {
        // The first page that a frame lacks is a sign of others: they are asked for now, to be read side by side.
        if (before_first_load_ && !std::exchange(loaded_in_frame_, true)) before_first_load_();
        let_go_of_other_copies(copies);
        load(page);
    }
    page.last_seen = frame_number_;
    return {page.texture.get(), copy.box};
}

// Drawn an eighth larger than it was baked, a copy looks no softer: a step to the next copy would take four times the
// memory.
const PictureAtlas::Copy& PictureAtlas::sharp_enough(const Copies& copies, double scale) {
    constexpr double stretch = 1.12;
    return *std::find_if(copies.begin(), copies.end() - 1,
                         [&](const Copy& candidate) { return candidate.scale * stretch >= scale; });
}

// A picture that grows or shrinks as it is drawn, as in a zoom, keeps the copy it has for a while: loading another
// takes longer than a frame, and two copies of one picture are one too many.
std::optional<PictureAtlas::Copy> PictureAtlas::loaded_copy_near(const Copies& copies, double scale) const {
    constexpr double softer = 1.4, finer = 2.2;
    for (const Copy& copy : copies) {
        if (pages_[copy.page].texture && copy.scale * softer >= scale && copy.scale <= finer * scale) return copy;
    }
    return std::nullopt;
}

// A large copy has a page to itself. Once its picture takes another copy, as in a zoom, it goes at once, unless the
// picture is drawn at its size elsewhere in this frame.
void PictureAtlas::let_go_of_other_copies(const Copies& copies) {
    for (const Copy& other : copies) {
        Page& page = pages_[other.page];
        if (page.copies == 1 && page.last_seen < frame_number_) page.texture.reset();
    }
}

void PictureAtlas::expect(Pic picture, int frame, double scale, bool now) {
    const Copies& copies = pictures_[static_cast<std::size_t>(picture)][frame];
    const Copy copy = loaded_copy_near(copies, scale).value_or(sharp_enough(copies, scale));
    Page& page = pages_[copy.page];
    if (!page.texture) ask(copy.page, now);
}

// A page read for a frame yet to come is spared for a while, as if seen.
constexpr long frames_spared = 30;

// Every copy that a zoom will pass through on its way, which it shows in turn. A picture that shrinks keeps a larger
// copy for a while, and needs only the one it ends on.
void PictureAtlas::expect(Pic picture, int frame, double from, double to) {
    const Copies& copies = pictures_[static_cast<std::size_t>(picture)][frame];
    const double first = to > from ? loaded_copy_near(copies, from).value_or(sharp_enough(copies, from)).scale : 0;
    const Copy& last =
        to > from ? sharp_enough(copies, to) : loaded_copy_near(copies, to).value_or(sharp_enough(copies, to));
    for (const Copy& copy : copies) {
        if (copy.scale < first || copy.scale > last.scale || (to <= from && copy.page != last.page)) continue;
        Page& page = pages_[copy.page];
        // Kept, too, while it is on the way.
        if (page.texture) page.last_seen = std::max(page.last_seen, frame_number_ + frames_spared);
        if (!page.texture) ask(copy.page, false);
    }
}

void PictureAtlas::ask(std::size_t index, bool now) {
    Page& page = pages_[index];
    if (page.asked_in < 0) page.asked_in = frame_number_;
    ahead_.ask(index, folder_ / page.file, now);
}

void PictureAtlas::load(Page& page) {
    make_room(page.bytes());
    const auto index = static_cast<std::size_t>(&page - pages_.data());
    unforeseen_ += page.asked_in < 0 || page.asked_in == frame_number_ ? 1 : 0;
    page.asked_in = -1;
    PagesAhead::Taken taken{};
    const auto pixels = ahead_.take(index, folder_ / page.file, taken);
    read_here_ += taken == PagesAhead::Taken::read_here ? 1 : 0;
    waited_ = waited_ || taken == PagesAhead::Taken::waited;
    page.texture = device_.make_texture({pixels->w, pixels->h}, Filter::linear);
    device_.update(*page.texture, {0, 0, pixels->w, pixels->h}, pixels->pixels, pixels->pitch);
    ++pages_loaded_;
}

void PictureAtlas::begin_frame() {
    ++frame_number_;
    most_waited_for_ = std::max(most_waited_for_, pages_waited_for());
    most_unforeseen_ = std::max(most_unforeseen_, unforeseen_);
    read_here_ = unforeseen_ = 0;
    waited_ = loaded_in_frame_ = false;
    make_room(0);
    load_pages_read_ahead();
}

// Making a texture of a page takes a millisecond or more, so a frame takes in only a few of the pages read for it;
// those that it draws at once it takes as it draws them.
void PictureAtlas::load_pages_read_ahead() {
    constexpr std::size_t most_bytes = 2 << 20;
    for (std::size_t bytes = 0; bytes < most_bytes;) {
        const auto read = ahead_.finished();
        if (!read) return;
        Page& page = pages_[*read];
        if (page.texture) {
            PagesAhead::Taken taken{};
            ahead_.take(*read, folder_ / page.file, taken);
            continue;
        }
        load(page);
        page.last_seen = frame_number_ + frames_spared;
        bytes += page.bytes();
    }
}

int PictureAtlas::take_most_pages_waited_for() {
    return std::max(std::exchange(most_waited_for_, 0), pages_waited_for());
}

int PictureAtlas::take_most_unforeseen_pages() { return std::max(std::exchange(most_unforeseen_, 0), unforeseen_); }

void PictureAtlas::make_room(std::size_t bytes) {
    // The last frame's pages are spared too: this frame is about to ask for most of them again.
    const long recent = frame_number_ - 1;
    while (loaded_bytes() + bytes > budget_bytes) {
        Page& stalest = *std::ranges::min_element(
            pages_, {}, [&](const Page& page) { return page.texture ? page.last_seen : recent; });
        if (!stalest.texture || stalest.last_seen >= recent) return;
        stalest.texture.reset();
    }
}

std::size_t PictureAtlas::loaded_bytes() const {
    std::size_t bytes = 0;
    for (const Page& page : pages_) bytes += page.texture ? page.bytes() : 0;
    return bytes;
}

}  // namespace td
