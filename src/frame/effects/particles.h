#pragma once

#include "runtime/particles.h"

// The game's particles. They outlive runs and rooms, and each simply runs out its life.

namespace td {

enum ParticleLayer {
    _p_OBJ,   ///< The world: fights, scenery and the theatre.
    _p_ui,    ///< Over the screens and under the dialogs. It never pauses.
    _p_back,  ///< Behind the final arena.
};

enum ParticleKind {
    _p_bl_t,               ///< Dust of landings and steps, in the scene's colour.
    _p_gold_t,             ///< Yellow stars of a gold gain.
    _p_freeze_t,           ///< Snowflakes of the frozen.
    _p_fire_t,             ///< Smoke of the burning.
    _p_poison_t,           ///< Bubbles of the poisoned.
    _p_blind_t,            ///< Clouds of the blinded.
    _p_title_t,            ///< Confetti.
    _p_circle_t,           ///< The ring in the middle of the confetti.
    _p_bomb_t,             ///< A bullet's explosion.
    _p_line_t,             ///< Shards of a destroyed outfit piece.
    _p_wstar_t,            ///< White stars of pick-ups and swaps.
    _p_pixel_out_t,        ///< The trail of bullets and lasers.
    _p_pixel_out_black_t,  ///< The trail of dark bullets and the black hole.
    _p_normal_t,           ///< Round motes rising through a run.
    _p_challenge_t,        ///< Slow sparks rising through a run.
    _p_time_t,             ///< Streaks rising through a speed run.
    _p_cure_t,             ///< The angel's heal.
    _p_devil_t,            ///< The devil's red flares.
    _p_devil_t2,           ///< The devil's large black flares.
    _p_devil_t3,           ///< The devil's small, darting black flares.
    _p_cir_t,              ///< The trail of critical bullets.
    _p_life_t,             ///< Drops of stolen life.
    _p_cure2_t,            ///< A life gain.
    _p_atk_t,              ///< An attack gain.
    _p_death_t,            ///< Dark smoke of the death mark.
    _p_limit_t,            ///< Dark lines of a suspended set bonus.
    _p_gravity_t,          ///< Lines falling under a boss's gravity.
    _p_cmax_t,             ///< The mark of a fully charged treasure.
    _p_lstar,              ///< The star under every tap.
    _p_star_bomb,          ///< The end of a star flight.
    _p_star_stay,          ///< The trail of a star flight.
    _p_bg_star,            ///< Stars of the night sky.
    _p_fire,               ///< A giant's blue flames.
    _p_fire2,              ///< A giant's dark flames.
    particle_kind_count,
};

/// Makes the layers and the types, once, as the app starts. Nothing else here may be called before it.
void part_init();

void emit(ParticleLayer layer, ParticleKind kind, Vec2 at, int count = 1);
/// For example `burst(_p_OBJ, _p_atk_t, {box, Region::Shape::ellipse, Region::Spread::centre}, 20)`.
void burst(ParticleLayer layer, ParticleKind kind, const Region& region, int count);

/// Says that the star under a tap may show, at every size it grows through, so that its copies are ready for a press.
void expect_tap_stars(Canvas& canvas);

/// Sets the colour that particles of a kind are born with from now on.
void recolour(ParticleKind kind, Colour colour);
/// Makes `_p_cir_t` faint, for players who want the enemy's bullets to stand out (`config_alpha`).
void dim_critical_trails(bool dimmed);
/// Stops or restarts the world and backdrop layers.
void pause_particles(bool paused);

// One-shot cues, drawn over everything.

enum class CueSize { small, medium, large };

void effect_ring(Vec2 at, CueSize size, Colour colour = colours::white);
void effect_smoke(Vec2 at, CueSize size, Colour colour = colours::white);
void effect_rising_smoke(Vec2 at, CueSize size, Colour colour = colours::white);

}  // namespace td
