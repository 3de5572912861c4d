/*
 * Sets up the particle types and layers and emits particles into them. Two constant tables, one of
 * looks and one of motions, are joined row by row into the types of a single ParticleKit, whose
 * on_create then makes one layer per ParticleLayer and one more for the cues. Functions that emit,
 * recolour or pause find that kit on each call and act on its layers or types, so part_init has to
 * run first. Recolouring and dimming change the kit's copy and leave the tables alone.
 */
#include "frame/effects/particles.h"

#include "runtime/canvas.h"

#include "assets/pictures.h"
#include "frame/depths.h"
#include "frame/palette.h"
#include "runtime/world.h"

namespace td {
namespace {

using namespace colours;
using enum ParticleType::Frames;
using enum ParticleType::Facing;
using enum Blend;

// A table row. Lookups go by the row's index, as in looks[kind].columns, and `kind` serves the
// compile-time check of the order. It is an int because it holds both ParticleKind and CueKind,
// whose values run on from one another.
template <class Columns>
struct Row {
    int kind;
    Columns columns;
};

// The cues are particles too, of kinds that only this file names.
enum CueKind { cue_ring = particle_kind_count, cue_smoke, cue_rising_smoke, type_count };

// A course reads {least, most, change per tick, wiggle}.
// clang-format off
constexpr auto looks = std::to_array<Row<ParticleType::Look>>({
    //                      picture               frames     colours                   alpha            blend     size                   stretch
    {_p_bl_t,              {Pic::p_dust,          random,    {white},                  {1, 1, 0},       additive, {0.03, 0.13}}},
    {_p_gold_t,            {Pic::shape_star,      first,     {yellow},                 {1, 1, 0},       additive, {0.3, 0.5, -0.01}}},
    {_p_freeze_t,          {Pic::shape_snowflake, first,     {cyan},                   {1, 0.5, 1},     additive, {0.3, 0.5, -0.01}}},
    {_p_fire_t,            {Pic::shape_smoke,     first,     {dark_grey, black, grey}, {0.7, 0.8, 0},   normal,   {0.3, 0.5, -0.01}}},
    {_p_poison_t,          {Pic::shape_circle,    first,     {green, lime},            {1, 1, 0},       additive, {0.3, 0.5}}},
    {_p_blind_t,           {Pic::shape_cloud,     first,     {black, grey},            {0.5, 0.7, 0},   normal,   {0.3, 0.6, 0, 0.1}}},
    {_p_title_t,           {Pic::p_confetti,      random,    {white},                  {1, 0.7, 0},     normal,   {0.7, 1, -0.01, 0.1}}},
    {_p_circle_t,          {Pic::p_ring,          random,    {white},                  {1, 1, 0.5},     normal,   {0.1, 0.11, 0.15}}},
    {_p_bomb_t,            {Pic::shape_explosion, first,     {col_red},                {1, 1, 0},       additive, {0.2, 0.3, -0.01}}},
    {_p_line_t,            {Pic::shape_line,      first,     {white},                  {1, 0, 0},       additive, {0.5, 0.65, 0.02},     {1, 0.5}}},
    {_p_wstar_t,           {Pic::shape_star,      first,     {white},                  {1, 1, 0},       additive, {0.3, 0.5, -0.01}}},
    {_p_pixel_out_t,       {Pic::shape_pixel,     first,     {white},                  {1, 0.3, 0},     additive, {2, 3, -0.01}}},
    {_p_pixel_out_black_t, {Pic::shape_pixel,     first,     {near_black},             {1, 0.3, 0},     normal,   {1, 2, -0.01}}},
    {_p_normal_t,          {Pic::p_mote,          random,    {col_red, orange},        {0, 0.5, 0},     additive, {0.05, 0.15, -0.0005}}},
    {_p_challenge_t,       {Pic::bullet_bolt,     random,    {col_red, orange},        {0.8, 0.5, 0},   additive, {0.05, 0.15}}},
    {_p_time_t,            {Pic::bullet_bolt,     random,    {col_red, orange},        {1, 0.5, 0},     additive, {0.05, 0.1},           {2, 1}}},
    {_p_cure_t,            {Pic::shape_spark,     first,     {col_green},              {1, 0.5, 0},     additive, {0.3, 0.6}}},
    {_p_devil_t,           {Pic::shape_flare,     first,     {col_red},                {1, 0.5, 0},     normal,   {0.3, 0.6}}},
    {_p_devil_t2,          {Pic::shape_flare,     first,     {near_black},             {1, 0.5, 0},     normal,   {0.6, 1, 0.02}}},
    {_p_devil_t3,          {Pic::shape_flare,     first,     {near_black},             {1, 0.5, 0},     normal,   {0.6, 0.6, -0.02},     {0.5, 0.5}}},
    {_p_cir_t,             {Pic::p_sparkle,       random,    {white},                  {1, 0, 0},       additive, {0.1, 0.15, -0.002}}},
    {_p_life_t,            {Pic::shape_sphere,    first,     {col_red},                {1, 1, 0},       additive, {0.1, 0.2}}},
    {_p_cure2_t,           {Pic::p_heal,          random,    {white},                  {1, 0.5, 0},     additive, {0.3, 0.6}}},
    {_p_atk_t,             {Pic::bullet_bolt,     random,    {col_red, orange},        {1, 0.5, 0},     additive, {0.05, 0.1},           {2, 1}}},
    {_p_death_t,           {Pic::shape_smoke,     first,     {near_black, dark_grey},  {1, 0.8, 0},     normal,   {0.05, 0.1, 0.01},     {0.5, 0.5}}},
    {_p_limit_t,           {Pic::shape_line,      first,     {near_black, dark_grey},  {1, 0.8, 0},     normal,   {0.25, 0.3, 0.01},     {0.5, 0.5}}},
    {_p_gravity_t,         {Pic::shape_line,      first,     {white},                  {0, 1, 0},       additive, {0.7, 1, -0.001},      {0.5, 0.5}}},
    {_p_cmax_t,            {Pic::shape_snowflake, first,     {col_red},                {1, 0.5, 1},     normal,   {0.3, 0.5, -0.01}}},
    {_p_lstar,             {Pic::p_tap_star,      first,     {white},                  {1, 0.2, 0},     additive, {0.2, 0.2, 0.05}}},
    {_p_star_bomb,         {Pic::p_sparkle,       animated,  {white},                  {1, 1, 0},       additive, {0.3, 0.5}}},
    {_p_star_stay,         {Pic::p_sparkle,       animated,  {white},                  {0, 1, 0},       additive, {0, 0.1, 0.005}}},
    {_p_bg_star,           {Pic::p_sky_star,      animated,  {white},                  {0, 1, 0},       additive, {0, 0.5}}},
    {_p_fire,              {Pic::flame,           over_life, {blue},                   {0, 1, 0},       normal,   {0.8, 1, -0.03}}},
    {_p_fire2,             {Pic::flame,           over_life, {near_black},             {0, 1, 0},       normal,   {0.8, 1, -0.03}}},
    {cue_ring,             {Pic::p_ring,          first,     {white},                  {1, 0.6, 0},     normal,   {0.1, 0.1, 0.08}}},
    {cue_smoke,            {Pic::shape_smoke,     first,     {white},                  {0.6, 0.35, 0},  normal,   {0.5, 0.7, 0.01}}},
    {cue_rising_smoke,     {Pic::shape_smoke,     first,     {white},                  {0.6, 0.35, 0},  normal,   {0.5, 0.7, 0.01}}},
});

// Rows stand in the same order as in looks. Equal least and most fix a starting value, as {90, 90}
// does for a direction, while {0, 360} scatters it all round. The last two numbers are the
// shortest and longest life in ticks, which also decide the final size: a _p_circle_t starts at
// 0.11 at most and grows by 0.15 for up to 30 ticks, to 0.11 + 4.5 = 4.61. A longer life here
// therefore makes a larger ring.
constexpr auto motions = std::to_array<Row<ParticleType::Motion>>({
    //                      speed                  direction            gravity angle         facing        life
    {_p_bl_t,              {{1, 12, 0.01, 0.1},    {60, 120},           0.7,    {0, 0, 10},   fixed,        30, 60}},
    {_p_gold_t,            {{6, 12, -0.3, -0.1},   {0, 360},            0,      {0, 0, 10},   fixed,        20, 40}},
    {_p_freeze_t,          {{2, 3, -0.1},          {0, 360},            0,      {0, 0, 10},   along_motion, 30, 50}},
    {_p_fire_t,            {{3, 5, 0.1},           {90, 90},            0,      {0, 360, 1},  along_motion, 30, 50}},
    {_p_poison_t,          {{2, 4, 0, 0.3},        {90, 90},            0,      {},           fixed,        40, 60}},
    {_p_blind_t,           {{0, 0, 0, 0.01},       {},                  0,      {},           fixed,        40, 60}},
    {_p_title_t,           {{10, 20, -0.02},       {0, 360, 3},         0,      {},           fixed,        140, 160}},
    {_p_circle_t,          {{},                    {},                  0,      {},           fixed,        25, 30}},
    {_p_bomb_t,            {{0, 0, 0, 5},          {0, 180, 0, 5},      0.2,    {0, 360, 30}, fixed,        15, 20}},
    {_p_line_t,            {{7, 13, 1},            {0, 360},            0,      {},           along_motion, 35, 60}},
    {_p_wstar_t,           {{8, 12, -0.2, -0.1},   {0, 360},            0,      {0, 0, 10},   fixed,        40, 60}},
    {_p_pixel_out_t,       {{2, 3, -0.1, -0.1},    {0, 360},            0,      {0, 0, 10},   fixed,        10, 20}},
    {_p_pixel_out_black_t, {{2, 3, -0.1, -0.1},    {0, 360, 3, 3},      0,      {0, 0, 10},   fixed,        50, 70}},
    {_p_normal_t,          {{3, 8, 0.15, 0.1},     {70, 120, 0.1, 0.1}, 0,      {},           along_motion, 150, 200}},
    {_p_challenge_t,       {{4, 12, -0.01, -0.01}, {60, 130, 0.1, 0.1}, 0,      {},           along_motion, 250, 300}},
    {_p_time_t,            {{1, 5, 0.1, 0.1},      {90, 90},            0,      {},           along_motion, 150, 200}},
    {_p_cure_t,            {{0.1, 1, 0.01, 0.01},  {90, 90},            0,      {0, 0, 10},   fixed,        50, 120}},
    {_p_devil_t,           {{1, 2, 0.05, -0.1},    {0, 360, 0, 3},      0,      {},           along_motion, 120, 180}},
    {_p_devil_t2,          {{4, 6, 0.3, -0.1},     {0, 360, 0, 3},      0,      {},           along_motion, 50, 70}},
    {_p_devil_t3,          {{7, 7},                {0, 360, 0, -90},    0,      {},           along_motion, 40, 60}},
    {_p_cir_t,             {{},                    {},                  0,      {0, 360, 10}, fixed,        35, 40}},
    {_p_life_t,            {{3, 6, 0.1},           {0, 360, 0, 3},      0,      {},           along_motion, 20, 30}},
    {_p_cure2_t,           {{0.1, 1, 0.01, 0.01},  {90, 90},            0,      {0, 0, 10},   fixed,        50, 120}},
    {_p_atk_t,             {{1, 5, 0.1, 0.1},      {90, 90},            0,      {},           along_motion, 30, 60}},
    {_p_death_t,           {{1, 2, 0.1, 0.1},      {0, 360},            -0.1,   {0, 360},     fixed,        60, 90}},
    {_p_limit_t,           {{0.5, 1, 0.1, 0.1},    {270, 270},          0,      {},           along_motion, 30, 60}},
    {_p_gravity_t,         {{3, 8, 0.2, 0.3},      {270, 270},          0,      {},           along_motion, 60, 90}},
    {_p_cmax_t,            {{2, 3, -0.1},          {90, 90, 0, 10},     0,      {0, 0, 15},   fixed,        30, 50}},
    {_p_lstar,             {{0, 0, -0.1},          {0, 360},            0,      {0, 360, 4},  fixed,        30, 40}},
    {_p_star_bomb,         {{10, 16, -0.2},        {0, 360},            0,      {0, 360, 8},  fixed,        25, 60}},
    {_p_star_stay,         {{2, 3, 0, -1},         {0, 360},            0,      {0, 360, 8},  fixed,        25, 30}},
    {_p_bg_star,           {{},                    {0, 360},            0,      {0, 360},     fixed,        250, 300}},
    {_p_fire,              {{0, 1, 0.1},           {90, 90},            0,      {0, 1},       fixed,        20, 30}},
    {_p_fire2,             {{0, 1, 0.1},           {90, 90},            0,      {0, 1},       fixed,        20, 30}},
    {cue_ring,             {{},                    {},                  0,      {},           fixed,        20, 20}},
    {cue_smoke,            {{1, 3, -0.1},          {0, 360},            0,      {0, 360, 1},  fixed,        25, 35}},
    {cue_rising_smoke,     {{1, 3, -0.1},          {0, 360},            -0.2,   {0, 360, 1},  fixed,        25, 35}},
});
// clang-format on

constexpr bool has_every_kind_in_order(const auto& rows) {
    int expected = 0;
    // Kinds 0, 1, 3 fail at the third row, where 2 is expected. If just the last row is missing,
    // all the rows pass but `expected` stops at type_count - 1, which the second test catches. The
    // && ensures that `expected` is read only after the rows are counted.
    return std::ranges::all_of(rows, [&](const auto& row) { return row.kind == expected++; }) && expected == type_count;
}
// The tables are indexed by kind without a further check, so a missing or swapped row would give a
// kind the look or motion of another. Here it stops the build. A new kind needs a row at the same
// place in both tables.
static_assert(has_every_kind_in_order(looks) && has_every_kind_in_order(motions));

/// Holds this game's copy of the types, which it recolours as it goes, and the layers that share them.
class ParticleKit final : public Instance {
public:
    // Filled once from the tables; what recolour and dim_critical_trails change afterwards stays
    // until they are called again.
    std::array<ParticleType, type_count> types;
    // Indexed by ParticleLayer, so another layer needs a larger array and its own make_layer call
    // in on_create.
    std::array<Handle<ParticleSystem>, 3> layers;
    Handle<ParticleSystem> cues;

    void on_create() override {
        // Particles outlive runs and rooms, so the kit with their types and layers has to as well.
        lasting = true;
        // Row n of both tables becomes type n. This comes before the layers are made, so they are
        // handed a filled array.
        for (int kind = 0; kind < type_count; ++kind) types[kind] = {looks[kind].columns, motions[kind].columns};
        layers[_p_OBJ] = make_layer(depths::world_particles);
        layers[_p_ui] = make_layer(depths::interface_particles);
        layers[_p_back] = make_layer(depths::backdrop);
        cues = make_layer(depths::one_shots);
    }

private:
    ParticleSystem& make_layer(double layer_depth) { return create<ParticleSystem>({}, types, layer_depth); }
};

// The pointer from find is used without a test, hence the need for part_init beforehand.
ParticleKit& kit() { return *find<ParticleKit>(); }
ParticleSystem& system_of(ParticleLayer layer) { return *kit().layers[layer].get(); }

// Colour and scale go with each particle and not into the shared types, so cues of different
// colours and sizes can be on the screen together.
void show_cue(CueKind kind, int count, Vec2 at, CueSize size, Colour colour) {
    // In the order of CueSize, whose value is the index; a new size needs its scale at the same
    // place.
    constexpr std::array scales{0.6, 1.0, 2.0};
    for (int i = 0; i < count; ++i) kit().cues.get()->emit(kind, at, {colour, scales[static_cast<int>(size)]});
}

constexpr int clouds_in_a_puff = 6;

}  // namespace

void part_init() { create<ParticleKit>(); }

// The particles all start at one point and part only through the random ranges of their motion;
// burst spreads the starting points too.
void emit(ParticleLayer layer, ParticleKind kind, Vec2 at, int count) {
    ParticleSystem& particles = system_of(layer);
    for (int i = 0; i < count; ++i) particles.emit(kind, at);
}

void burst(ParticleLayer layer, ParticleKind kind, const Region& region, int count) {
    ParticleSystem& particles = system_of(layer);
    // The point is drawn inside the loop, as a single draw would put the whole burst in one place.
    for (int i = 0; i < count; ++i) particles.emit(kind, region.random_point());
}

// It grows for as long as it lives, and a press can come at any moment.
void expect_tap_stars(Canvas& canvas) {
    // The constant tables will do here, because nothing changes a kind's picture, size or life in
    // the kit.
    const ParticleType::Look& look = looks[_p_lstar].columns;
    const ParticleType::Motion& motion = motions[_p_lstar].columns;
    // The smallest size is that at birth, 0.2, and the largest is what the longest life reaches:
    // 0.2 + 0.05 * 40 = 2.2. Changed rows carry over by themselves, as long as the size grows and
    // does not shrink.
    canvas.expect(look.picture, 0, look.size.min, look.size.max + look.size.change * motion.max_life);
}

// Replaces the first colour only. That is the whole look of a kind listed with one, such as
// _p_bl_t, while _p_normal_t would keep its orange beside the new colour.
void recolour(ParticleKind kind, Colour colour) { kit().types[kind].look.colours.first = colour; }

// The alphas of _p_cir_t are {1, 0, 0}, so lowering the first to 0.2 makes the whole trail faint.
// The 1 that restores it repeats the value in looks and has to change along with it.
void dim_critical_trails(bool dimmed) { kit().types[_p_cir_t].look.alpha[0] = dimmed ? 0.2F : 1; }

// The _p_ui layer and the cues are left out, so they go on while the world stands still.
void pause_particles(bool paused) { system_of(_p_OBJ).frozen = system_of(_p_back).frozen = paused; }

// One particle is enough, since the ring widens by itself: from 0.1 by 0.08 a tick for 20 ticks,
// to 1.7 at medium size.
void effect_ring(Vec2 at, CueSize size, Colour colour) { show_cue(cue_ring, 1, at, size, colour); }

void effect_smoke(Vec2 at, CueSize size, Colour colour) { show_cue(cue_smoke, clouds_in_a_puff, at, size, colour); }

// Differs from effect_smoke only in the gravity of its row, -0.2 instead of 0, which carries the
// clouds upwards.
void effect_rising_smoke(Vec2 at, CueSize size, Colour colour) {
    show_cue(cue_rising_smoke, clouds_in_a_puff, at, size, colour);
}

}  // namespace td
