/*
 * Copies the enemy bullets in flight when built, then plays the coming ticks on local copies, so
 * that several jump times can be compared from one snapshot. `first_hit` answers with the tick of
 * the first touch, or `unhurt` when none comes within `horizon`. The order of steps within a tick
 * decides the answer, so it has to keep to the game's.
 */
#include "playtest/foresight.h"

#include "combat/bullets/enemy_bullet.h"
#include "combat/enemy/enemy.h"
#include "frame/game.h"

namespace td {
namespace {

constexpr double slow_motion_speed = 0.3;
constexpr double margin = 6;  ///< Kept from each bullet, for what the look ahead leaves out.

}  // namespace

Foresight::Foresight(const player& hero) : hero_(hero) {
    const double speed = game().GAME_SPEED;
    const double girth = 40 * std::abs(hero.xscale);
    for (const ob_bu2& bullet : all<ob_bu2>()) {
        // Steps are kept at full speed and scaled again in `first_hit`: a velocity of 6 at speed
        // 0.3 gives 20. Speed 0 can't be divided by, so `rsp` and `direction` serve instead.
        const Vec2 step = speed > 0 ? bullet.velocity * (1 / speed) : polar(bullet.rsp, bullet.direction);
        dots_.push_back({bullet.position(), step, girth + bullet.width() / 2.2 + margin});
    }
    if (const enemy* const foe = find<enemy>(); foe != nullptr && foe->boss_is(affix::heavy_gravity)) {
        // Grows as the foe weakens: 0 at full life, 0.75 at a quarter.
        pull_ = 1 - foe->hp / foe->hpmax;
    }
}

bool Foresight::near_any(Vec2 point, double radius, const std::vector<Dot>& dots) const {
    return std::ranges::any_of(dots, [&](const Dot& dot) { return distance(dot.at, point) < radius + dot.reach; });
}

int Foresight::first_hit(int jump_at) const {
    if (dots_.empty()) return unhurt;
    std::vector<Dot> dots = dots_;
    double speed = game().GAME_SPEED;
    double slow = hero_.supertime;
    double x = hero_.x;
    double y = hero_.y;
    double rvsp = hero_.rvsp;
    Vec2 velocity = hero_.velocity;
    int jumps = hero_.jump;

    // Each tick as the game plays it: the jump and the bullets' touch in the step, then the move, then the fall.
    for (int tick = 0; tick <= horizon; ++tick) {
        const Vec2 body{x, y + hero_.digy};
        if (tick == jump_at) {
            rvsp = -hero_.jumpv;
            ++jumps;
            if (slow <= 0 && near_any(body, slow_motion_reach(hero_), dots)) {
                speed = slow_motion_speed;
                slow = 240;
            }
        }
        // Touches before tick `wudi` don't count.
        if (tick >= hero_.wudi && near_any(body, 0, dots)) return tick;

        x += velocity.x;
        y += velocity.y;
        for (Dot& dot : dots) dot.at = dot.at + dot.step * speed;

        if (jumps > 0) {
            rvsp += 0.7 * pull_;
            if (y > player::location_y) y = player::location_y, rvsp = 0, jumps = 0;
        }
        if (y < player::ceiling && rvsp < 0) rvsp = 0;
        if (y < player::location_y - 10) rvsp += speed;
        if (y > player::location_y) y = player::location_y, rvsp = 0;
        // Used by the next tick's move, which follows its touch check, so a jump at tick 0 first
        // shows in the body checked at tick 2.
        velocity.y = rvsp * speed;
        if (slow > 0 && --slow <= 0) speed = 1;
    }
    return unhurt;
}

}  // namespace td
