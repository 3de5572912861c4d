/*
 * Pairs head and body pictures into portraits and places them by their sizes and origins, so
 * callers can give feet or a middle instead of an origin.
 */
#include "hub/screens/portrait.h"

#include "assets/pictures.h"
#include "run/catalogue.h"

namespace td {

Portrait outfit_portrait(int outfit) { return {outfit_head(outfit), outfit_body(outfit)}; }

Portrait boss_portrait(int boss) { return {picture(Family::boss_head, boss), picture(Family::boss_body, boss)}; }

Portrait item_portrait(int item) { return {.body = item_picture(item)}; }

void draw_portrait(Canvas& canvas, const Portrait& portrait, Vec2 feet, const Pose& pose) {
    const PictureInfo& body = info(portrait.body);
    // The body hangs from its origin at the neck: with height 100, origin.y 20 and scale 0.5, the
    // neck is 40 pixels above the feet. Breath only widens, so the feet stay put.
    const Vec2 neck{feet.x, feet.y - (body.height - body.origin.y) * pose.scale.y};
    const Scale breathing{pose.scale.x * (1 + pose.breath), pose.scale.y};
    canvas.sprite(portrait.body, neck, {.scale = breathing, .tint = pose.tint, .alpha = pose.alpha});
    canvas.sprite(portrait.head, neck + Vec2{0, pose.nod},
                  {.scale = pose.scale, .tint = pose.tint, .alpha = pose.alpha});
}

void draw_centred(Canvas& canvas, Pic picture, Vec2 at, const SpriteStyle& style) {
    const PictureInfo& size = info(picture);
    // The way from origin to middle, scaled and turned like the picture; at angle 0 the second
    // part points down.
    const Vec2 to_middle = polar((size.width / 2 - size.origin.x) * style.scale.x, style.angle) +
                           polar((size.height / 2 - size.origin.y) * style.scale.y, style.angle - 90);
    canvas.sprite(picture, at - to_middle, style);
}

}  // namespace td
