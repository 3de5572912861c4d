#include "run/scenery/tower.h"

#include "frame/app.h"
#include "frame/effects/particles.h"
#include "frame/palette.h"
#include "frame/slots.h"
#include "run/controller.h"
#include "run/gains.h"
#include "run/hero/player.h"
#include "run/scenery/arena.h"
#include "run/scenery/ledge.h"
#include "runtime/fields.h"

namespace td {
namespace {

constexpr int lowest_floor = 4;
constexpr int highest_floor = 9;
constexpr double fixed_hue = 32;
constexpr int final_arena_floor = 499;  ///< Its enemy's arrival raises the arena.

// A ledge is made when its line comes down past the window's top and removed when it passes the bottom. Should the
// scroll turn back, each edge waits `slack` further before undoing that.
constexpr double window_top = -300;
constexpr double window_bottom = screen_height + 600;
constexpr double slack = 300;

Colour scene_colour(double hue) { return Colour::from_hsv(hue, 110, 210); }

void raise_motes(ParticleKind kind, int bursts, int fewest, int most) {
    for (; bursts > 0; --bursts) {
        const Vec2 at{random_whole(0, screen_width), screen_height};
        emit(_p_OBJ, kind, at, random_int(fewest, most));
    }
}

/// Sends up one batch of motes, which thicken with the height. Returns the ticks to the next.
double s_scenePart(Mode mode) {
    const int floor = current_floor();
    if (mode == mode_speed) {
        raise_motes(_p_time_t, random_int(0, 2) + floor / 20, 1, 1);
        return random_int(15, 25) - whole(floor / 10.0);
    }
    if (mode == mode_daily) {
        raise_motes(_p_challenge_t, random_int(0, 5), 0, 2);
        return random_int(3, 38);
    }
    for (const ParticleKind kind : {_p_challenge_t, _p_normal_t})
        raise_motes(kind, random_int(0, 1) + floor / 50, 0, 2);
    if (app().boss_time) burst(_p_back, _p_bg_star, {{0, -150, screen_width, 550}}, random_int(0, 15));
    return random_int(15, 50);
}

/// Tops up whichever of attack and life is lagging.
void reward_for_height(int fifties) {
    if (!exists<player>()) return;
    if (get_v2s(slot_hp) * 4 > get_v2s(slot_atk)) {
        add_ef_atk(20 * fifties);
    } else {
        heal_hero(10 * fifties);
    }
}

}  // namespace

double Tower::floor_height(int index) const { return step_height * gfl[std::clamp<int>(index, 0, gfl.size() - 1)]; }

void Tower::fields(Fields& f) {
    TD_FIELDS(f, gfl, cca);
    f.require(within(cca, 0, 255));
    f.require(std::ranges::all_of(gfl, [](int steps) { return within(steps, lowest_floor, highest_floor); }));
}

// The motes keep the last scene's colour until a scene is painted: only the sparks are the new tower's at once.
void Tower::create_bg() {
    for (int& steps : gfl) steps = random_int(lowest_floor, highest_floor);
    cca = s_get_bg_color();
    world().background = scene_colour(cca);
    recolour(_p_bl_t, Colour::from_hsv(cca, 255, 255));
    create<bg_high>();
    keep_ledges_in_view();
}

void Tower::step() {
    if (!game().GAME_STOP) part_time = part_time < 0 ? s_scenePart(game().g_mode) : part_time - game().GAME_SPEED;
    keep_ledges_in_view();
}

void Tower::rebuild() {
    destroy_all<bg>();
    destroy_all<bg_part>();
    destroy_all<bbg>();
    VB = VT = {};
    // A continue from the title reuses a controller whose tower was painted in the title's hue, not the run's.
    world().background = scene_colour(cca);
    keep_ledges_in_view();
    if (const sys_boss* arena = find<sys_boss>()) raise_skyline(arena->line(), cca);
    // Once the final fight has begun, the tower that is built again under the arena has nothing left to smash.
    if (exists<sys_boss>() && current_floor() > final_arena_floor) destroy_all<bg_part>();
}

void Tower::enter_boss_1() { raise_skyline(create<sys_boss>({0, VT.line + game().gy}).line(), cca); }

void Tower::paint(double hue) {
    cca = hue;
    const Colour scene = scene_colour(hue);
    for (const ParticleKind kind : {_p_challenge_t, _p_time_t, _p_normal_t, _p_bl_t}) recolour(kind, scene);
    const bool night_has_fallen = exists<sys_boss>() && app().boss_time;
    if (!night_has_fallen) world().background = scene;
    for (bg& ledge : all<bg>()) ledge.ccr = hue;
}

void Tower::advance(Cursor& cursor) const { cursor.line -= floor_height(cursor.index++); }

void Tower::retreat(Cursor& cursor) const { cursor.line += floor_height(--cursor.index); }

// The ledges from the bottom cursor up to the top one exist, and the two slide with the scroll whichever way it goes.
void Tower::keep_ledges_in_view() {
    const double scroll = game().gy;
    const auto remove = [](int index) {
        for (bg& ledge : all<bg>()) {
            if (ledge.index == index) ledge.destroy();
        }
    };
    const auto make = [&](const Cursor& at) {
        create<bg>({0, at.line + scroll}, at.index, floor_height(at.index), cca);
    };

    for (; VT.index > VB.index && VT.line + scroll < window_top - slack; retreat(VT)) remove(VT.index - 1);
    for (; VB.line + scroll > window_bottom; advance(VB)) remove(VB.index);
    if (VT.index < VB.index) VT = VB;

    const sys_boss* const arena = find<sys_boss>();
    const double top = arena != nullptr ? std::max(window_top, arena->line()) : window_top;
    for (; above(VT.line + scroll, top); advance(VT)) make(VT);
    for (; VB.index > 0 && VB.line + scroll < window_bottom - slack;) {
        retreat(VB);
        make(VB);
    }
}

bool scene_colour_is_fixed() { return SC_INI_R("bg_c", 1) != 0; }

void s_change_color() {
    if (system* run = find<system>()) run->tower.paint(scene_colour_is_fixed() ? fixed_hue : s_get_bg_color());
}

void s_scene_change(int floor_no) {
    // The enemy that a load creates counts a floor that the run has not reached, and its reward is not yet due.
    if (game().g_load_status) return;
    switch (game().g_mode) {
        case mode_speed:
            if (floor_no == 51) s_change_color();
            break;
        case mode_daily:
            if (floor_no == 11 || floor_no == 21) s_change_color();
            break;
        default:
            if (floor_no <= 50 || floor_no % 50 != 1) break;
            s_change_color();
            reward_for_height(floor_no / 50);
    }
}

void raise_decorations_below(double line) {
    for (bg& ledge : all<bg>()) {
        if (ledge.part_high == bg::tall && ledge.part_py() > line) ledge.part_high = bg::in_front;
    }
}

}  // namespace td
