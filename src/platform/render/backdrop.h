#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/batch.h"

namespace td {

/// The scenery of the last frames, kept on a texture the size of the output. The tower stands still through most of a
/// fight and all of the title, yet it is the largest part of a frame: layer upon layer of walls, steps and their
/// lights. Kept, it is shown in one opaque quad, and only the pixels that its commands changed are painted again.
class Backdrop {
public:
    explicit Backdrop(Device& device) : device_(device) {}

    /// The areas of the kept texture that `list`'s scenery, whose commands cover `bounds`, needs painted again: none
    /// when it has changed so much that painting it straight onto the output costs less. Remembers the list either
    /// way. `bounds` are in pixels of an output of `size`, and hold an empty rectangle for a command that shows
    /// nothing.
    std::optional<std::vector<SDL_Rect>> changes(const DrawList& list, std::vector<SDL_Rect> bounds, SDL_Point size);

    /// For a frame without scenery.
    void forget();

    Texture* texture() const { return texture_.get(); }

private:
    void make_texture(SDL_Point size);
    void remember(const DrawList& list, std::vector<SDL_Rect> bounds);
    std::vector<SDL_Rect> changed_areas(const DrawList& list, const std::vector<SDL_Rect>& bounds) const;

    Device& device_;
    std::unique_ptr<Texture> texture_;
    SDL_Point size_{};
    bool kept_ = false;  ///< Whether the texture shows the remembered list.
    DrawList last_;
    std::vector<SDL_Rect> last_bounds_;
};

/// Whether two commands paint the same pixels, each read with the vertices and characters of its own list.
bool same_command(const DrawList& a, std::size_t in_a, const DrawList& b, std::size_t in_b);

/// Joins rectangles that overlap, until none do. Past `most` of them, it joins them all into one.
std::vector<SDL_Rect> merged(std::vector<SDL_Rect> areas, std::size_t most);

}  // namespace td
