#pragma once

#include "platform/render/batch.h"

// Shapes as triangles. SDL doesn't smooth edges, so each edge gets a rim one pixel wide that fades out.

namespace td {

/// A filled box with square corners gets no rim, so that two that abut show no seam.
void add_round_box(Batch& batch, const DrawList::RoundBox& box, const Affine& to_pixels);
void add_line(Batch& batch, const DrawList::Line& line, const Affine& to_pixels);

}  // namespace td
