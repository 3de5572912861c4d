#pragma once

#include <memory>

#include "runtime/instance.h"

class b2Body;
class b2World;

namespace td {

class par_phy_obj;

/// What a body is to the others, which decides whom it bumps into.
enum class Matter {
    wall,      ///< The floor, the top or a side wall. It stops everything: a rising puppet would leave the stage.
    ceiling,   ///< Stops everything but rising puppets, which may hop over it and, fallen over, push back under.
    platform,  ///< Stops everything but rising puppets.
    item,      ///< A prop, or a puppet on its feet.
    rising,    ///< A puppet in mid-hop: it passes through platforms, the ceiling and other rising puppets.
    bullet,    ///< Hits everything but other bullets.
};

/// The physics world of the stage. It advances once a tick, between the steps and the end steps, and then tells the
/// owners of bodies whom they touch.
class StagePhysics final : public Instance {
public:
    StagePhysics();
    void collide() override;

private:
    friend class Body;
    std::shared_ptr<b2World> world_;  ///< Every body shares it, so a room may be dropped in any order.
};

struct BallSpec {
    Matter matter = Matter::item;
    double radius = 0;
    double angular_damping = 0;
};

/// One body of the stage, spoken to in the game's terms: pixels, ticks and counter-clockwise degrees. Impulses and
/// torques alone are in the engine's units.
class Body {
public:
    /// A box that forces don't move, though it can be given a speed.
    Body(par_phy_obj& owner, Matter matter, Vec2 size);
    /// A ball that falls.
    Body(par_phy_obj& owner, const BallSpec& ball);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    void become(Matter matter);
    /// A body that is out of play stays where it is and touches nothing.
    void set_in_play(bool in_play);

    double fall_speed() const;
    void set_fall_speed(double speed);
    void push(Vec2 impulse);
    void twist(double torque);

private:
    std::shared_ptr<b2World> world_;
    b2Body* body_;
};

}  // namespace td
