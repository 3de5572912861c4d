#include "platform/render/backdrop.h"

#include <algorithm>

namespace td {
namespace {

/// When the changes cover more than this share of the output, painting the scenery straight onto it is cheaper than
/// painting them onto the texture and then showing the texture too.
constexpr double most_worth_keeping = 0.5;
constexpr std::size_t most_areas = 16;  ///< Beyond it, the time spent on each area outweighs the pixels saved.

std::span<const DrawList::Vertex> vertices_of(const DrawList& list, std::uint32_t first, std::uint32_t count) {
    return std::span(list.vertices).subspan(first, count);
}

bool same(const DrawList&, const auto& a, const DrawList&, const auto& b) { return a == b; }

bool same(const DrawList& in_a, const DrawList::Patch& a, const DrawList& in_b, const DrawList::Patch& b) {
    return a.picture == b.picture && a.frame == b.frame && a.part == b.part &&
           std::ranges::equal(vertices_of(in_a, a.first, 4), vertices_of(in_b, b.first, 4));
}

bool same(const DrawList& in_a, const DrawList::Triangles& a, const DrawList& in_b, const DrawList::Triangles& b) {
    return std::ranges::equal(vertices_of(in_a, a.first, a.count), vertices_of(in_b, b.first, b.count));
}

bool same(const DrawList& in_a, const DrawList::Text& a, const DrawList& in_b, const DrawList::Text& b) {
    const auto tie = [](const DrawList::Text& t) {
        return std::tie(t.font, t.align, t.anchor, t.paint, t.at, t.scale, t.angle, t.spacing);
    };
    return tie(a) == tie(b) && std::string_view(in_a.characters).substr(a.first, a.length) ==
                                   std::string_view(in_b.characters).substr(b.first, b.length);
}

bool same(const DrawList& in_a, const DrawList::UseSpace& a, const DrawList& in_b, const DrawList::UseSpace& b) {
    return in_a.spaces[a.index] == in_b.spaces[b.index];
}

bool overlap(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

double area_of(const SDL_Rect& r) { return static_cast<double>(r.w) * r.h; }

}  // namespace

bool same_command(const DrawList& a, std::size_t in_a, const DrawList& b, std::size_t in_b) {
    const DrawList::Command& x = a.commands[in_a];
    const DrawList::Command& y = b.commands[in_b];
    if (x.index() != y.index()) return false;
    return std::visit([&](const auto& one) { return same(a, one, b, std::get<std::decay_t<decltype(one)>>(y)); }, x);
}

std::vector<SDL_Rect> merged(std::vector<SDL_Rect> areas, std::size_t most) {
    std::erase_if(areas, [](const SDL_Rect& r) { return SDL_RectEmpty(&r); });
    for (bool joining = true; joining;) {
        joining = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t k = i + 1; k < areas.size(); ++k) {
                if (!overlap(areas[i], areas[k])) continue;
                areas[i] = joined(areas[i], areas[k]);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(k));
                joining = true;
                --k;
            }
        }
    }
    if (areas.size() > most) {
        for (std::size_t i = 1; i < areas.size(); ++i) areas[0] = joined(areas[0], areas[i]);
        areas.resize(1);
    }
    return areas;
}

std::optional<std::vector<SDL_Rect>> Backdrop::changes(const DrawList& list, std::vector<SDL_Rect> bounds,
                                                       SDL_Point size) {
    if (size.x != size_.x || size.y != size_.y) make_texture(size);
    const SDL_Rect whole{0, 0, size.x, size.y};
    std::vector<SDL_Rect> areas = changed_areas(list, bounds);
    remember(list, std::move(bounds));
    // Without one, the scenery is painted straight onto the output, as everything else is.
    if (texture_ == nullptr) return std::nullopt;

    double changed = 0;
    for (const SDL_Rect& area : areas) changed += area_of(area);
    // Kept only while little changes from frame to frame, so that a scrolling tower costs no more than it did.
    const bool was_kept = std::exchange(kept_, changed <= most_worth_keeping * area_of(whole));
    if (!kept_) return std::nullopt;
    return was_kept ? std::move(areas) : std::vector{whole};
}

void Backdrop::make_texture(SDL_Point size) {
    size_ = size;
    kept_ = false;
    texture_ = device_.make_target(size);
}

void Backdrop::forget() {
    kept_ = false;
    last_.clear();
    last_bounds_.clear();
}

void Backdrop::remember(const DrawList& list, std::vector<SDL_Rect> bounds) {
    last_ = list;
    last_bounds_ = std::move(bounds);
}

// Commands are matched by their place in the list, from the front and, once they part, from the back: a piece of
// scenery that comes or goes shifts all behind it.
std::vector<SDL_Rect> Backdrop::changed_areas(const DrawList& list, const std::vector<SDL_Rect>& bounds) const {
    const auto whole = [&] { return std::vector{SDL_Rect{0, 0, size_.x, size_.y}}; };
    if (list.background != last_.background) return whole();

    const std::size_t now = list.backdrop_end;
    const std::size_t before = last_.backdrop_end;
    std::size_t same_behind = 0;
    while (same_behind < std::min(now, before) &&
           same_command(list, now - 1 - same_behind, last_, before - 1 - same_behind)) {
        ++same_behind;
    }

    std::vector<SDL_Rect> areas;
    for (std::size_t i = 0; i < std::max(now, before) - same_behind; ++i) {
        const bool in_both = i < now - same_behind && i < before - same_behind;
        if (in_both && same_command(list, i, last_, i)) continue;
        // A space that moves takes all that lies in it along.
        const auto is_space = [](const DrawList& in, std::size_t k) {
            return std::holds_alternative<DrawList::UseSpace>(in.commands[k]);
        };
        if ((i < now && is_space(list, i)) || (i < before && is_space(last_, i))) return whole();
        if (i < now - same_behind) areas.push_back(bounds[i]);
        if (i < before - same_behind) areas.push_back(last_bounds_[i]);
    }
    return merged(std::move(areas), most_areas);
}

}  // namespace td
