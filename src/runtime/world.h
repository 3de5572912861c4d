#pragma once

#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "runtime/devices.h"
#include "runtime/draw_list.h"
#include "runtime/input.h"
#include "runtime/instance.h"
#include "runtime/random.h"
#include "runtime/view.h"

namespace td {

inline constexpr int ticks_per_second = 60;

/// The present instances of one class, oldest first. Creating and destroying while iterating is fine: the destroyed
/// are skipped, and the newly created wait for the next query.
template <class T>
class Instances {
public:
    struct End {};

    class Iterator {
    public:
        explicit Iterator(const std::vector<Instance*>& members) : members_(&members), end_(members.size()) { skip(); }

        T& operator*() const { return static_cast<T&>(*(*members_)[index_]); }
        void operator++() { ++index_, skip(); }
        bool operator==(End) const { return index_ == end_; }

    private:
        void skip() {
            while (index_ != end_ && !(*members_)[index_]->present()) ++index_;
        }

        const std::vector<Instance*>* members_;
        std::size_t end_;
        std::size_t index_ = 0;
    };

    explicit Instances(const std::vector<Instance*>& members) : members_(members) {}
    Iterator begin() const { return Iterator(members_); }
    End end() const { return {}; }

private:
    const std::vector<Instance*>& members_;
};

/// Owns every instance and runs them through the tick: answers, timers, presses, steps, motion, collisions, end steps,
/// a change of room, drawing. One world exists at a time and `world()` finds it, so that a rule reads
/// `find<player>()` without a context threaded through every call; a test builds a new one and starts from nothing.
class World {
public:
    explicit World(const Devices& ports);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const Devices devices;
    Random random;
    Input input;
    View view;
    Colour background = colours::black;
    /// Instances this deep or deeper are scenery: the draw list tells where their drawing ends.
    double scenery_depth = std::numeric_limits<double>::infinity();

    void tick(const Input& next_input);
    const DrawList& draw_list() const { return draw_list_; }
    /// Tells every instance that the app is closing.
    void end_game();

    /// After this tick's end steps, drops every instance that is not lasting, resets the view and runs `furnish`.
    void change_room(void (*furnish)()) { furnish_next_room_ = furnish; }
    /// Destroys every instance that is not lasting, switched off or not.
    void destroy_transients();
    void switch_all_on();

    template <class T, class... Args>
    T& create(Vec2 at, Args&&... args) {
        T& instance = static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...), at));
        rosters_[kind<T>].members.push_back(&instance);
        if constexpr (!std::is_void_v<typename T::Kin> && !std::is_same_v<typename T::Kin, T>) {
            rosters_[kind<typename T::Kin>].members.push_back(&instance);
        }
        static_cast<Instance&>(instance).on_create();
        return instance;
    }

    template <class T>
    Instances<T> all() const {
        static_assert(std::is_final_v<T> || std::is_same_v<typename T::Kin, T>, "ask for a final class or a Kin");
        return Instances<T>(rosters_[kind<T>].members);
    }

    Instances<Instance> everyone() const { return Instances<Instance>(by_age_); }

    template <class T, class Visitor>
    void for_each_touching(const Instance& self, Visitor visit) {
        Roster& roster = rosters_[kind<T>];
        // Indices, not iterators: a visitor may start a query of its own, which stacks its finds on top.
        const std::size_t first = touching_.size();
        find_touching(roster, self);
        for (std::size_t i = first, end = touching_.size(); i < end && self.present(); ++i) {
            Instance& other = *roster.members[touching_[i]];
            // Only a departure since the grid was made can have taken one away, and a crowd is cheaper not read.
            const bool still_here = departures_ == roster.grid_departures || other.present();
            if (still_here && &other != &self) visit(static_cast<T&>(other));
        }
        touching_.resize(first);
    }

private:
    friend class Instance;
    friend Instance* find_by_id(InstanceId id);
    friend World& world();

    struct Roster {
        std::vector<Instance*> members;
        CollisionGrid grid;  ///< Of those members that were present when it was made.
        bool grid_is_current = false;
        std::uint64_t grid_departures = 0;  ///< `departures_` when the grid was made.
    };
    struct Slot {
        std::unique_ptr<Instance> tenant;
        std::uint32_t generation = 0;
    };
    struct DrawTurn {
        double nearness;
        std::size_t age;
        friend auto operator<=>(const DrawTurn&, const DrawTurn&) = default;
    };

    Instance& adopt(std::unique_ptr<Instance> instance, Vec2 at);
    void retire(Instance& instance);
    void find_touching(Roster& roster, const Instance& self);

    void deliver_answers();
    void move_and_collide();
    void enter_next_room();
    void follow_with_view();
    void draw();
    void free_retired();

    // Each class that is created or asked for takes a number as the program starts.
    static inline constinit std::size_t kind_count_ = 0;
    template <class T>
    static inline const std::size_t kind = kind_count_++;
    static inline constinit World* current_ = nullptr;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_slots_;
    std::vector<std::uint32_t> retired_slots_;
    std::vector<Instance*> by_age_;
    std::vector<Roster> rosters_;
    std::vector<std::uint32_t> touching_;
    std::vector<DrawTurn> draw_order_;
    std::uint64_t departures_ = 0;  ///< Instances destroyed or switched off so far.
    DrawList draw_list_;
    void (*furnish_next_room_)() = nullptr;
};

inline World& world() { return *World::current_; }
inline const Devices& devices() { return world().devices; }
inline const Input& input() { return world().input; }
inline View& view() { return world().view; }

/// Makes an instance and runs its `on_create` before returning it. Further arguments go to its constructor.
template <class T, class... Args>
T& create(Vec2 at = {}, Args&&... args) {
    return world().create<T>(at, std::forward<Args>(args)...);
}

template <class T>
Instances<T> all() {
    return world().all<T>();
}

/// The oldest present instance of a class, if there is one.
template <class T>
T* find() {
    for (T& instance : all<T>()) return &instance;
    return nullptr;
}

template <class T>
bool exists() {
    return find<T>() != nullptr;
}

template <class T>
int count() {
    int found = 0;
    for ([[maybe_unused]] T& instance : all<T>()) ++found;
    return found;
}

template <class T>
void destroy_all() {
    for (T& instance : all<T>()) instance.destroy();
}

/// Visits each `T` that touches `self`, oldest first, for as long as `self` is present. Only for `Instance::collide`:
/// it sees the others where they stood when their class was first asked for in this phase. Elsewhere use `touches`.
template <class T, class Visitor>
void for_each_touching(const Instance& self, Visitor visit) {
    world().for_each_touching<T>(self, visit);
}

}  // namespace td
