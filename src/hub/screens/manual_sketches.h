#pragma once

#include "runtime/canvas.h"

// The manual's moving pictures: small scenes acted out with the game's own pieces. Each depends on the time alone, so
// it loops without keeping any state.

namespace td {

inline constexpr Box sketch_window{44, 215, 676, 715};

/// Where, when and how strongly a sketch is drawn.
struct Easel {
    Canvas& canvas;
    int ticks;
    double alpha;
};

void sketch_aiming(const Easel& easel);
void sketch_jumping(const Easel& easel);
void sketch_head_hits(const Easel& easel);
void sketch_resistances(const Easel& easel);
void sketch_shop(const Easel& easel);
void sketch_sets(const Easel& easel);
void sketch_theatre(const Easel& easel);

}  // namespace td
