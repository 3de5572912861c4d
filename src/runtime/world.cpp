/*
 * Runs the instances through each tick and manages their lifetimes. Slots own the instances, while
 * the age list and the rosters hold plain pointers to them, oldest first. Retiring only marks an
 * instance and queues its slot; loops skip it from then on, and its memory goes at the end of the
 * tick, when no phase is still walking the lists. Collision grids are built on first demand and
 * marked stale once the collision phase is over.
 */
#include "runtime/world.h"

#include <cassert>

#include "runtime/canvas.h"

namespace td {

// Kinds are numbered during static initialisation, so a world built before that is complete could
// have too few rosters.
World::World(const Devices& ports) : devices(ports), rosters_(kind_count_) {
    assert(current_ == nullptr && "one world at a time");
    current_ = this;
}

World::~World() {
    // Newest first, while the world can still be reached: a destructor may give back what an older instance lent it.
    for (Instance* instance : by_age_) instance->state_ = Instance::State::destroyed;
    // Emptied rosters keep a class query made by a destructor from reaching freed instances, and
    // their number stays the same so that each kind still has its entry.
    rosters_.assign(kind_count_, {});
    for (; !by_age_.empty(); by_age_.pop_back()) slots_[by_age_.back()->id().slot].tenant.reset();
    current_ = nullptr;
}

void World::tick(const Input& next_input) {
    input = next_input;
    // Whoever drives a zoom says each tick where it is heading; once none does, it has come to rest.
    view.heading.reset();
    deliver_answers();
    for (Instance& instance : everyone()) instance.run_timers();
    if (input.pointer().pressed) {
        for (Instance& instance : everyone()) instance.on_press();
    }
    for (Instance& instance : everyone()) instance.step();
    move_and_collide();
    for (Instance& instance : everyone()) instance.end_step();
    if (furnish_next_room_ != nullptr) enter_next_room();
    // This follows motion and any change of room, so the picture is centred on where the target
    // now stands.
    follow_with_view();
    draw();
    free_retired();
}

void World::end_game() {
    for (Instance& instance : everyone()) instance.on_game_end();
}

void World::destroy_transients() {
    // By index, to catch what an `on_destroy` creates as well.
    for (std::size_t i = 0; i < by_age_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (!by_age_[i]->lasting) by_age_[i]->destroy();
    }
}

void World::switch_all_on() {
    for (Instance* instance : by_age_) {
        // Reviving a destroyed instance would leave pointers to it in the lists after
        // `free_retired` had emptied its slot.
        if (!instance->destroyed()) instance->state_ = Instance::State::active;
    }
}

Instance* find_by_id(InstanceId id) {
    const auto& slots = world().slots_;
    // The generation tells successive tenants of a slot apart: an id {3, 1} no longer matches once
    // slot 3 is reused as {3, 2}.
    if (id.slot >= slots.size() || slots[id.slot].generation != id.generation) return nullptr;
    Instance* const tenant = slots[id.slot].tenant.get();
    return tenant != nullptr && tenant->present() ? tenant : nullptr;
}

Instance& World::adopt(std::unique_ptr<Instance> instance, Vec2 at) {
    if (free_slots_.empty()) {
        free_slots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    // The reference is taken only after the slots may have grown, since growth moves them. The
    // instances themselves stay put on the heap.
    Slot& slot = slots_[free_slots_.back()];
    instance->id_ = {free_slots_.back(), ++slot.generation};
    instance->move_to(at);
    free_slots_.pop_back();
    by_age_.push_back(instance.get());
    slot.tenant = std::move(instance);
    return *slot.tenant;
}

// Must run only once per instance: a slot queued twice would be freed twice and later given to two
// tenants. The count of departures tells `for_each_touching` that its grid may list absent
// members.
void World::retire(Instance& instance) {
    instance.state_ = Instance::State::destroyed;
    ++departures_;
    retired_slots_.push_back(instance.id().slot);
}

void World::find_touching(Roster& roster, const Instance& self) {
    if (roster.members.empty()) return;
    if (!roster.grid_is_current) {
        roster.grid.clear();
        // The grid stores roster indices. They hold during the phase because creation only appends
        // and removal waits for `free_retired`.
        for (std::uint32_t i = 0; i < roster.members.size(); ++i) {
            if (roster.members[i]->present()) roster.grid.add(i, roster.members[i]->shape());
        }
        roster.grid.index();
        roster.grid_is_current = true;
        roster.grid_departures = departures_;
    }
    roster.grid.find_touching(self.shape(), touching_);
}

void World::deliver_answers() {
    for (const HttpAnswer& answer : devices.http.poll()) {
        for (Instance& instance : everyone()) instance.on_http(answer);
    }
    for (const PromptAnswer& answer : devices.prompts.poll()) {
        for (Instance& instance : everyone()) instance.on_prompt(answer);
    }
    for (const AdResult& result : devices.ads.poll()) {
        for (Instance& instance : everyone()) instance.on_ad(result);
    }
}

void World::move_and_collide() {
    for (Instance& instance : everyone()) instance.move_by(instance.velocity);
    // Collisions start only after everyone has moved, so no result depends on who moved first.
    for (Instance& instance : everyone()) instance.collide();
    for (Roster& roster : rosters_) roster.grid_is_current = false;
}

void World::enter_next_room() {
    for (Instance* instance : by_age_) {
        if (!instance->lasting && !instance->destroyed()) retire(*instance);
    }
    view = {};
    background = colours::black;
    // The request is cleared before the call, so a change of room asked for by `furnish` itself
    // survives until the next tick. The view was reset earlier so that `furnish` can set it up.
    std::exchange(furnish_next_room_, nullptr)();
}

void World::follow_with_view() {
    const Instance* const target = view.follows.get();
    if (target == nullptr) return;
    // At half width, `left` runs from 0 to half a screen, and a target in the middle gives a
    // quarter. At full width it stays 0.
    view.left = std::max(std::min(target->x - view.width / 2, screen_width - view.width), 0.0);
    view.top = std::max(std::min(target->y - view.height / 2, screen_height - view.height), 0.0);
}

void World::draw() {
    draw_order_.clear();
    // Depths 10 and -5 become -10 and 5, so the deeper one is drawn first. Equal depths fall back
    // on age, which puts the older one underneath.
    for (std::size_t age = 0; age < by_age_.size(); ++age) draw_order_.push_back({-by_age_[age]->depth, age});
    if (!std::is_sorted(draw_order_.begin(), draw_order_.end())) std::sort(draw_order_.begin(), draw_order_.end());

    Canvas canvas(draw_list_, view.to_screen(), view.heading_to_screen());
    for (const DrawTurn& turn : draw_order_) {
        Instance& instance = *by_age_[turn.age];
        if (instance.present()) instance.draw(canvas);
        // Deeper instances come first, so scenery leads the order and its last turn leaves the
        // final mark.
        if (instance.depth >= scenery_depth)
            draw_list_.backdrop_end = static_cast<std::uint32_t>(draw_list_.commands.size());
    }
    const auto overlay = canvas.on_screen();
    for (const DrawTurn& turn : draw_order_) {
        if (by_age_[turn.age]->present()) by_age_[turn.age]->draw_overlay(canvas);
    }
    draw_list_.background = background;
}

void World::free_retired() {
    if (retired_slots_.empty()) return;
    const auto is_destroyed = [](const Instance* instance) { return instance->destroyed(); };
    // Pointers go before the tenants do, because the test reads the instances. Erasing keeps the
    // order of age.
    std::erase_if(by_age_, is_destroyed);
    for (Roster& roster : rosters_) std::erase_if(roster.members, is_destroyed);
    for (const std::uint32_t slot : retired_slots_) {
        slots_[slot].tenant.reset();
        free_slots_.push_back(slot);
    }
    retired_slots_.clear();
}

}  // namespace td
