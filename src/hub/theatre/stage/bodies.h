#pragma once

#include <optional>

#include "frame/ids.h"
#include "hub/theatre/stage/physics.h"
#include "runtime/timer.h"

namespace td {

/// Anything that has a body on the stage. The body is made a tick after its owner, so that whoever sets the stage has
/// time to size and place it.
class par_phy_obj : public Instance {
public:
    using Kin = par_phy_obj;

    /// Called in every tick in which the two bodies touch.
    virtual void meet(par_phy_obj&) {}

    bool has_body() const { return body_.has_value(); }

    void run_timers() final;
    void on_destroy() override { body_.reset(); }

protected:
    /// Asked once a tick until there is a body.
    virtual void make_body() = 0;

    std::optional<Body> body_;
};

/// A box of the stage: a wall, a platform, or the ceiling that sinks to squeeze the fight of a draw.
class phy_obj final : public par_phy_obj {
public:
    enum class Kind { wall, ceiling, platform };

    phy_obj(Kind kind, Vec2 size) : type(kind), size_(size) {}

    const Kind type;

    Shape shape() const override { return {Box::around(position(), size_.x / 2, size_.y / 2)}; }
    void step() override;
    /// The floor, the drapes, the ledges and the curtain stand in for the boxes.
    void draw(Canvas&) override {}

private:
    void make_body() override;

    Vec2 size_;
    bool steered_ = true;  ///< The ceiling still sinks to its lowest and leads the curtain.
};

/// A round body of the stage: a gun lying about, or a puppet that hops, picks up a gun and shoots.
class phy_item final : public par_phy_obj {
public:
    enum class Kind { prop, puppet };
    enum class State { idle, fighting, dying };

    /// `id` is a prop's gun, or a puppet's outfit set; 0 makes a plain puppet.
    phy_item(Kind kind, int id);

    const Kind type;
    State pp = State::idle;
    int gunid = 0;             ///< A prop's gun, or the one that a puppet holds; 0 for none.
    int bodyn = 0;             ///< A puppet's outfit set; 0 for none.
    int kill = 0;              ///< How many puppets it has shot.
    bool show_kill = false;    ///< Its kills are written above it.
    std::optional<Tier> rank;  ///< The letter written above it.

    bool is_puppet() const { return type == Kind::puppet; }
    /// Shot: it drops out of play and fades.
    void fall();

    Shape shape() const override { return Shape::circle(position(), psize); }
    void on_create() override;
    void step() override;
    void meet(par_phy_obj& other) override;
    void draw(Canvas& canvas) override;

private:
    enum class Jump { on_its_feet, rising, falling };

    void make_body() override;
    bool spot_is_taken() const;

    void fade_away();
    void feel_pokes();
    void land_when_clear();
    void stand();
    void struggle_up(double lean);
    void hop(double strength, double heading);
    void puppet_fire();
    void pick_up(phy_item& prop);

    void draw_puppet(Canvas& canvas);
    void draw_badge(Canvas& canvas) const;

    double psize = 30;  ///< The radius.
    Jump jump = Jump::on_its_feet;
    double timep = 0;  ///< Counts down to the next hop.
    int cktime = 0;    ///< Ticks spent waiting for a free spot.
    double lx = 0;     ///< Where the upper end of a puppet's string hangs.
    double atime = 0;  ///< Drives the breathing and the trembling of the letter.
};

/// The cork that a puppet's gun pops. Any puppet but its own falls to it.
class phy_bu final : public par_phy_obj {
public:
    phy_bu(const phy_item& shooter, double heading);

    Shape shape() const override;
    void meet(par_phy_obj& other) override;
    void on_destroy() override;

private:
    void make_body() override;

    Handle<phy_item> myid;  ///< The shooter, which may be gone by the time the cork lands.
};

/// Outlines every body, and says where the pointer is.
void draw_physics_overlay(Canvas& canvas);

}  // namespace td
