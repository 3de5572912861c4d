#pragma once

#include "runtime/colour.h"
#include "runtime/picture.h"

namespace td {

class Instance;
class o_bu;
class ob_bu2;
class player;
class Shooter;

enum BulletLook : int { look_plain, look_1, look_2, look_3, look_sun = 57, look_giant = 60 };
Pic s_gun_type(BulletLook look);

/// The pattern of one shot of the three-round burst; every other pattern is a gun's id.
inline constexpr int weak_shot = -1;

/// One shot by the hero: the pattern, with its sound, shell and flash.
void s_fire(player& hero, int gun_id);

/// Fires a gun's pattern and returns its last bullet, or none when it only began a burst or a charge.
o_bu* s_fire_bu(Shooter& shooter, int gun_id);

/// A live bullet, flying along the hero's aim. It is an air shot when `maker` is the hero, airborne.
o_bu& fire_bu(Vec2 at, const Instance* maker = nullptr);

/// Answers an enemy bullet with a far stronger one, from the same spot.
o_bu& send_back(const ob_bu2& incoming, Colour flash);

/// Sends bullet balls of the hero's flying every which way, each at a speed between the two.
void scatter_balls(Vec2 at, int balls, double slowest, double fastest);

/// Ejects a spent shell.
void fire_ef(Vec2 at);

}  // namespace td
