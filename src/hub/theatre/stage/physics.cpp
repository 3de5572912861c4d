/*
 * Wraps Box2D so that the stage's bodies can be handled in pixels and ticks. A Body joins the
 * world of the StagePhysics in the room and stores its owner's address in the engine's user data.
 * Once a tick collide advances the world, copies positions and angles back to the owners, and then
 * calls meet on both sides of the pairs that touched. Positions therefore flow from body to owner,
 * and the owner's own are read at creation alone.
 */
#include "hub/theatre/stage/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "hub/theatre/stage/bodies.h"
#include "runtime/world.h"

namespace td {
namespace {

constexpr double pixels_per_metre = 32;
// Positive y points down, as on the screen, so bodies fall without flipping an axis.
constexpr float gravity = 15;
constexpr float friction = 0.2F;
constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;

float metres(double pixels) { return static_cast<float>(pixels / pixels_per_metre); }
b2Vec2 metres(Vec2 pixels) { return {metres(pixels.x), metres(pixels.y)}; }

par_phy_obj& owner_of(b2Body& body) {
    return *reinterpret_cast<par_phy_obj*>(body.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

constexpr uint16 bit(Matter matter) { return static_cast<uint16>(1 << static_cast<int>(matter)); }

// Box2D lets two fixtures collide when each one's mask admits the other's category, so it is
// enough for one side to refuse. A rising body drops the bits 2, 4 and 16 from its mask, and the
// platform needs no entry of its own.
constexpr uint16 passes_through(Matter matter) {
    switch (matter) {
        case Matter::rising: return bit(Matter::ceiling) | bit(Matter::platform) | bit(Matter::rising);
        case Matter::bullet: return bit(Matter::bullet);
        default: return 0;
    }
}

b2Filter filter_for(Matter matter) {
    b2Filter filter;
    filter.categoryBits = bit(matter);
    filter.maskBits = static_cast<uint16>(~passes_through(matter));
    return filter;
}

b2Body* add_body(b2World& world, par_phy_obj& owner, b2BodyDef definition) {
    definition.position = metres(owner.position());
    // The game turns counter-clockwise, but with y pointing down the engine's positive angles look
    // clockwise, hence the sign here, in move_owners and in twist.
    definition.angle = static_cast<float>(-radians(owner.rotation));
    definition.allowSleep = false;  // A sleeping pair would stop reporting that it touches.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&owner);
    return world.CreateBody(&definition);
}

void add_fixture(b2Body& body, const b2Shape& shape, Matter matter, float density) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = density;
    fixture.friction = friction;
    fixture.filter = filter_for(matter);
    body.CreateFixture(&fixture);
}

/// Notes each pair that touches during a step, even if they have bounced apart by its end. Bodies may not be removed
/// in mid-step, so the owners hear of it afterwards.
class Touches final : public b2ContactListener {
public:
    std::vector<std::pair<par_phy_obj*, par_phy_obj*>> pairs;

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const std::pair pair{&owner_of(*contact->GetFixtureA()->GetBody()),
                             &owner_of(*contact->GetFixtureB()->GetBody())};
        if (std::ranges::find(pairs, pair) == pairs.end()) pairs.push_back(pair);
    }
};

void move_owners(b2World& world) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        par_phy_obj& owner = owner_of(*body);
        owner.move_to(Vec2{body->GetPosition().x, body->GetPosition().y} * pixels_per_metre);
        owner.rotation = -body->GetAngle() * (180 / pi);
    }
}

}  // namespace

StagePhysics::StagePhysics() : world_(std::make_shared<b2World>(b2Vec2{0, gravity})) {}

void StagePhysics::collide() {
    Touches touching;
    world_->SetContactListener(&touching);
    world_->Step(1.0F / ticks_per_second, velocity_iterations, position_iterations);
    // The listener lives on this call's stack, so the world must let go of it before the return.
    world_->SetContactListener(nullptr);
    move_owners(*world_);

    for (const auto& [one, other] : touching.pairs) {
        if (one->present() && other->present()) one->meet(*other);
        // The first call may have destroyed either owner, so both are checked again.
        if (one->present() && other->present()) other->meet(*one);
    }
}

Body::Body(par_phy_obj& owner, Matter matter, Vec2 size) : world_(find<StagePhysics>()->world_) {
    b2BodyDef definition;
    definition.type = b2_kinematicBody;
    body_ = add_body(*world_, owner, definition);

    b2PolygonShape box;
    box.SetAsBox(metres(size.x / 2), metres(size.y / 2));
    add_fixture(*body_, box, matter, 0);
}

Body::Body(par_phy_obj& owner, const BallSpec& ball) : world_(find<StagePhysics>()->world_) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.linearDamping = 0.1F;
    definition.angularDamping = static_cast<float>(ball.angular_damping);
    definition.bullet = ball.matter == Matter::bullet;
    body_ = add_body(*world_, owner, definition);

    b2CircleShape circle;
    circle.m_radius = metres(ball.radius);
    // Density makes mass grow with the square of the radius. A ball of 30 pixels weighs about
    // 27.6, so an impulse of 27.6 adds 1 metre, or 32 pixels, per second.
    add_fixture(*body_, circle, ball.matter, 10);
}

Body::~Body() { world_->DestroyBody(body_); }

// A body has a single fixture here, so the head of the list is the one to change.
void Body::become(Matter matter) { body_->GetFixtureList()->SetFilterData(filter_for(matter)); }

void Body::set_in_play(bool in_play) { body_->SetEnabled(in_play); }

double Body::fall_speed() const { return body_->GetLinearVelocity().y * pixels_per_metre / ticks_per_second; }

// Sideways speed is wiped out as well, so a sideways push must come after this call to have an
// effect.
void Body::set_fall_speed(double speed) { body_->SetLinearVelocity({0, metres(speed * ticks_per_second)}); }

void Body::push(Vec2 impulse) {
    body_->ApplyLinearImpulseToCenter({static_cast<float>(impulse.x), static_cast<float>(impulse.y)}, true);
}

void Body::twist(double torque) { body_->ApplyTorque(static_cast<float>(-torque), true); }

}  // namespace td
