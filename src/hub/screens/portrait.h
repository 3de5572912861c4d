#pragma once

#include "runtime/canvas.h"

namespace td {

/// The two pieces of somebody posing on a screen. A treasure is a body without a head.
struct Portrait {
    Pic head = no_picture;
    Pic body = no_picture;
};

Portrait outfit_portrait(int outfit);
Portrait boss_portrait(int boss);
Portrait item_portrait(int item);

struct Pose {
    Scale scale = 1;
    double breath = 0;  ///< How much wider than at rest the body is, as a share of its width.
    double nod = 0;     ///< How many pixels the head has sunk.
    Colour tint = colours::white;
    double alpha = 1;
};

/// Stands a portrait on `feet`.
void draw_portrait(Canvas& canvas, const Portrait& portrait, Vec2 feet, const Pose& pose);

/// Draws a picture with its middle at `at`, wherever its origin is: a gun's origin is its grip.
void draw_centred(Canvas& canvas, Pic picture, Vec2 at, const SpriteStyle& style);

}  // namespace td
