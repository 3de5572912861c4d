#pragma once

#include "platform/render/text_painter.h"

namespace td {

/// The largest upright rectangle of whole pixels, shaped like the design screen, in the middle of an area.
Box letterbox(int width, int height);

/// Shows draw lists on an SDL renderer, with the design screen letterboxed in whatever size its output has.
class Renderer {
public:
    /// Throws if an asset is missing.
    Renderer(SDL_Renderer* sdl, Typefaces& typefaces, const std::filesystem::path& asset_folder);

    /// Starts a frame: clears to the list's background and draws it. The caller presents the frame.
    void draw(const DrawList& list);
    void draw_on_top(const DrawList& list);

    PictureAtlas& pictures() { return pictures_; }

private:
    void add(const DrawList& list, const DrawList::Sprite& sprite);
    void add(const DrawList& list, const DrawList::Patch& patch);
    void add(const DrawList& list, const DrawList::RoundBox& box);
    void add(const DrawList& list, const DrawList::Line& line);
    void add(const DrawList& list, const DrawList::Triangles& triangles);
    void add(const DrawList& list, const DrawList::Text& text);
    void add(const DrawList& list, const DrawList::UseSpace& use);
    void clip_to(const Box& on_screen);

    SDL_Renderer* sdl_;
    Batch batch_;
    PictureAtlas pictures_;
    TextPainter text_;
    Affine screen_to_pixels_;
    Affine to_pixels_;  ///< From the space in use.
    SDL_Rect clip_{};
};

}  // namespace td
