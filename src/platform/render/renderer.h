#pragma once

#include "platform/render/backdrop.h"
#include "platform/render/shapes.h"
#include "platform/render/text_painter.h"

namespace td {

/// The largest upright rectangle of whole pixels, shaped like the design screen, in the middle of an area.
Box letterbox(int width, int height);

/// Shows draw lists on a device, with the design screen letterboxed in whatever size its output has.
class Renderer {
public:
    /// Throws if an asset is missing.
    Renderer(Device& device, Typefaces& typefaces, const std::filesystem::path& asset_folder);

    /// Starts a frame: clears to the list's background and draws it. The caller presents the frame.
    void draw(const DrawList& list);
    void draw_on_top(const DrawList& list);

    PictureAtlas& pictures() { return pictures_; }
    TextPainter& text() { return text_; }
    /// What the lists drawn since the last call covered, summed over every layer, in pixels.
    double take_blended_area() { return batch_.take_blended_area() + std::exchange(kept_scenery_shown_, 0.0); }

private:
    /// What the list says that screens about to open will draw.
    void expect_what_is_coming(const DrawList& list);
    void look_ahead(const DrawList& list);
    void clear(const DrawList& list);
    void draw_commands(const DrawList& list, std::size_t first, std::size_t end);
    /// In pixels of the output, by command; none if the scenery can't be kept.
    std::optional<std::vector<SDL_Rect>> scenery_bounds(const DrawList& list);
    SDL_Rect on_target(const SDL_Rect& rect) const;
    SDL_Rect bounds_of(const DrawList& list, const DrawList::Command& command, const Affine& to_pixels);
    void paint_scenery(const DrawList& list, const std::vector<SDL_Rect>& bounds, const SDL_Rect& area);
    void show_kept_scenery(const DrawList& list);
    /// The commands from `first` on, in the space that the commands before it left in use.
    void draw_from(const DrawList& list, std::size_t first);

    void add(const DrawList& list, const DrawList::Sprite& sprite);
    void add(const DrawList& list, const DrawList::Patch& patch);
    void add(const DrawList& list, const DrawList::RoundBox& box);
    void add(const DrawList& list, const DrawList::Line& line);
    void add(const DrawList& list, const DrawList::Triangles& triangles);
    void add(const DrawList& list, const DrawList::Text& text);
    void add(const DrawList& list, const DrawList::UseSpace& use);
    void clip_to(const Box& on_screen);

    Device& device_;
    Batch batch_;
    Shapes shapes_;
    PictureAtlas pictures_;
    TextPainter text_;
    Backdrop backdrop_;
    SDL_Point output_{};
    Affine screen_to_output_;
    Affine screen_to_pixels_;  ///< Upside down while the scenery is painted.
    bool flipped_ = false;
    Affine to_pixels_;  ///< From the space in use.
    SDL_Rect clip_{};
    double kept_scenery_shown_ = 0;  ///< The pixels of the kept scenery shown since the blended area was last taken.
    std::optional<SDL_Rect> limit_;  ///< Where the scenery is being painted again, if it is.
};

}  // namespace td
