/*
 * Lays effects out on a grid of captioned cells in an emptied room, so that each can be found and
 * named in a picture. Exhibit prints the caption and also serves as the body for effects that have
 * to be attached to something. Effects are created in batches with ticks between them, so that one
 * picture shows each at an age of its own. Changing a tick count therefore ages everything created
 * before it.
 */
#include <fmt/core.h>

#include "assets/pictures.h"
#include "frame/actor.h"
#include "frame/app.h"
#include "frame/effects/bar.h"
#include "frame/effects/particles.h"
#include "frame/effects/spawners.h"
#include "frame/palette.h"
#include "playtest/tour.h"

namespace td {
namespace {

constexpr int cells_per_page = 12;

// Three columns 240 apart and rows 310 apart, with index / 3 as whole-number division. Index 7 is
// column 1 of row 2, so x = 360 and y = 190 + 620 = 810. The twelfth cell is in the fourth row, at
// y = 1120.
Vec2 cell(int index) { return {120.0 + index % 3 * 240, 190.0 + index / 3 * 310}; }

/// A caption for a cell, and a body for the effects that need one.
struct Exhibit final : Actor {
    explicit Exhibit(std::string name) : caption(std::move(name)) {}
    void draw(Canvas& canvas) override { canvas.text(caption, {x, y + 100}, {.scale = 0.5}); }

    std::string caption;
};

// Five bars 15 apart, filled to 0, 0.25, 0.5, 0.75 and 1. Dividing by 4.0 keeps the fractions that
// whole-number division would drop.
struct Bars final : Instance {
    void draw(Canvas& canvas) override {
        for (int row = 0; row <= 4; ++row) {
            draw_bar(canvas, Box::around({x, y + 15 * row}, 50, 2.5), row / 4.0, {colours::orange, colours::green});
        }
    }
};

// Launches to the title first, then moves to a room whose setup does nothing but choose the
// background colour.
void clear_the_room(Tour& tour) {
    tour.skip_tutorial();
    tour.launch_to_title();
    world().change_room([] { world().background = {74, 84, 150}; });
    tour.tick(300);
}

const Scene particles("effects_particles", [](Tour& tour) {
    for (int first = 0; first < particle_kind_count; first += cells_per_page) {
        clear_the_room(tour);
        // The last page may hold fewer than twelve kinds. Subtracting `first` restarts the cells
        // on each page: kind 15 is cell 3 of the second.
        const int last = std::min<int>(first + cells_per_page, particle_kind_count);
        for (int kind = first; kind < last; ++kind) create<Exhibit>(cell(kind - first), fmt::format("kind {}", kind));

        // The tick in the loop header follows each round of bursts, so the oldest particles are 18
        // ticks old in the picture and the newest 1.
        for (int age = 0; age < 18; ++age, tour.tick()) {
            for (int kind = first; kind < last; ++kind) {
                const Region region{Box::around(cell(kind - first), 40, 40), Region::Shape::ellipse};
                // The last argument is true on every tick for other kinds, but for _p_circle_t
                // only at age 8, which is 10 ticks before the picture.
                burst(_p_OBJ, static_cast<ParticleKind>(kind), region, kind != _p_circle_t || age == 8);
            }
        }
        tour.snap(fmt::format("effects_particles_{}", first / cells_per_page + 1));
    }
});

const Scene lights("effects_lights", [](Tour& tour) {
    clear_the_room(tour);
    int next = 0;
    // Captions the next free cell and returns its position. Cells go out in the order of the
    // calls, so an effect added in the middle shifts those after it.
    const auto at = [&](const char* name) { return create<Exhibit>(cell(next++), name).position(); };

    const auto& owner = create<Exhibit>(cell(next++), "twinkles");
    for (int i = 0; i < 12; ++i) s_ef_star(polar(50, 30 * i), owner);
    tour.tick(20);
    // By the first picture the twinkles have run for 20 + 8 + 3 + 1 = 32 ticks, this batch for 12,
    // the splatter to blur batch for 4 and the last for 1.
    effect_ring(at("ring"), CueSize::medium);
    effect_smoke(at("smoke"), CueSize::medium);
    effect_rising_smoke(at("rising smoke"), CueSize::medium, colours::grey);
    tour.tick(8);
    // Taken once, outside the loop, because each call to `at` uses up a cell.
    const Vec2 wound = at("splatter");
    for (int i = 0; i < 20; ++i) c_ef_blood(wound, i % 2 ? 0.07 : 0.15, random_real(10, 20), 18 * i, col_red);
    c_ef_gun(at("gun"), 0, 0.25, picture(Family::gun, 5));
    eject_shell(at("casing"), 0);
    c_ef_blured(at("blur"), 0.1, col_green);
    tour.tick(3);
    c_ef_hit(at("hit"), 0.5, col_red);
    c_ef_glow(at("glow"), 0.5, col_gold);
    c_ef_fire(at("muzzle"), 0.5, 20);
    create<Bars>(at("bars"));
    tour.tick();
    tour.snap("effects_lights");

    app().hit_ef = flash_high;
    c_ef_falsh(colours::white, 1);
    tour.tick(3);
    tour.snap("effects_flash");
});

const Scene labels("effects_labels", [](Tour& tour) {
    clear_the_room(tour);
    // The kind's own value picks its cell, so a kind added before efn_score moves the later labels
    // along.
    for (int kind = efn_damage; kind <= efn_score; ++kind) c_ef_num(cell(kind), 128, static_cast<NumberKind>(kind));
    ef_text(cell(6) - Vec2{60, 0}, "!");
    ef_text(cell(6) + Vec2{40, 0}, "↓12");
    c_ef_item(cell(7), 27);
    const auto& lucky = create<Exhibit>(cell(8), "gains");
    SEF_cure(lucky, 2);
    SEF_atk(lucky, 15);
    SEF_gold(create<Exhibit>(cell(9), "gold"), 250);
    SEF_gnum(create<Exhibit>(cell(11), "ammunition"), 30);
    tour.tick(18);
    tour.snap("effects_labels");
});

const Scene flights("effects_flights", [](Tour& tour) {
    clear_the_room(tour);
    // Created first because each of the four flights below needs it as a target.
    const auto& receiver = create<Exhibit>({360, 1100}, "receiver");
    ef_tp({100, 600}, receiver, tp_life, col_magenta);
    ef_tp({270, 600}, receiver, tp_atk, col_red);
    ef_tp({450, 600}, receiver, tp_gold, col_gold);
    ef_tp({620, 600}, receiver, tp_ammo, col_blue);
    ef_create_cost({500, 300});
    tour.tick(32);
    tour.snap("effects_flights");

    create<start_ef_bu>(screen_centre);
    tour.tick(100);
    tour.snap("effects_flights_chase");
});

}  // namespace
}  // namespace td
