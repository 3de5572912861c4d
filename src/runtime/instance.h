#pragma once

#include <concepts>
#include <cstdint>

#include "runtime/collision.h"
#include "runtime/colour.h"
#include "runtime/picture.h"

namespace td {

class Canvas;
struct AdResult;
struct HttpAnswer;
struct PromptAnswer;

/// Where an instance lives, and which of that slot's tenants it is. Generation 0 is nobody.
struct InstanceId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    friend constexpr bool operator==(InstanceId, InstanceId) = default;
};

/// Anything that lives in the world: a fighter, a bullet, a screen, a controller.
///
/// Constructors and field initialisers only give defaults and must not touch the world; the rest of setting up belongs
/// in `on_create`. The handlers are declared in the order in which a tick runs them. Each phase goes through the
/// instances in order of creation, and one created during a phase joins in with the next phase.
class Instance {
public:
    /// Queries find an instance by its own class and by this one. A base class that can be asked for names itself here.
    using Kin = void;

    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    double x = 0;
    double y = 0;
    Vec2 velocity;         ///< Added to the position after every step.
    double direction = 0;  ///< A heading for the instance's own use; it moves nothing by itself.
    double depth = 0;      ///< A lower depth draws over a higher one; equal depths draw in order of creation.

    Pic sprite = no_picture;
    double frame = 0;
    double xscale = 1;
    double yscale = 1;
    double rotation = 0;
    Colour tint;
    double alpha = 1;

    bool lasting = false;  ///< Outlives changes of room.

    InstanceId id() const { return id_; }
    Vec2 position() const { return {x, y}; }
    void move_to(Vec2 to) { x = to.x, y = to.y; }
    void move_by(Vec2 offset) { move_to(position() + offset); }
    void set_scale(double both) { xscale = yscale = both; }
    double width() const { return info(sprite).width * std::abs(xscale); }
    double height() const { return info(sprite).height * std::abs(yscale); }

    /// What collides: by default the box round the picture as it is drawn.
    virtual Shape shape() const;

    /// Neither destroyed nor switched off.
    bool present() const { return state_ == State::active; }
    bool destroyed() const { return state_ == State::destroyed; }
    /// Runs `on_destroy` and takes the instance out of every query at once. Its memory lasts until the tick ends.
    void destroy();
    /// A switched-off instance runs no handler and counts as absent, until `World::switch_all_on`.
    void switch_off();

    virtual void on_create() {}

    virtual void on_http(const HttpAnswer&) {}
    virtual void on_prompt(const PromptAnswer&) {}
    virtual void on_ad(const AdResult&) {}
    virtual void run_timers() {}
    /// The pointer went down, anywhere.
    virtual void on_press() {}
    virtual void step() {}
    /// After the motion: the place for `for_each_touching`.
    virtual void collide() {}
    virtual void end_step() {}
    /// Runs once a tick, with or without a window, and so may change state. By default it draws the picture.
    virtual void draw(Canvas& canvas);
    /// Over everything, on the design screen.
    virtual void draw_overlay(Canvas&) {}

    /// Runs for `destroy`, but not when the room changes or the game ends.
    virtual void on_destroy() {}
    virtual void on_game_end() {}

private:
    friend class World;
    enum class State : std::uint8_t { active, switched_off, destroyed };

    State state_ = State::active;
    InstanceId id_;
};

/// The instance with that id, while it is present.
Instance* find_by_id(InstanceId id);

/// The way to keep hold of an instance from one handler to the next. It reads as empty once the instance is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    template <class U>
    requires std::derived_from<U, T> Handle(const U& instance) : id_(instance.id()) {}

    T* get() const { return static_cast<T*>(find_by_id(id_)); }
    explicit operator bool() const { return find_by_id(id_) != nullptr; }
    /// Whether it names that very instance.
    bool is(const Instance& instance) const { return id_ == instance.id(); }
    /// Whether it was given an instance, which may since have gone.
    bool assigned() const { return id_ != InstanceId{}; }
    InstanceId id() const { return id_; }

private:
    InstanceId id_;
};

}  // namespace td
