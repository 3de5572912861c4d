#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/instance.h"

namespace td {

/// How one kind of particle looks, moves and ages. Amounts are per tick, whatever the game's time scale.
struct ParticleType {
    /// A quantity that starts between `min` and `max`, grows by `change` and swings by `wiggle` to either side.
    struct Course {
        float min = 0, max = 0, change = 0, wiggle = 0;
    };
    /// One, two or three colours, passed through from birth to death. A particle keeps the first that it was born with.
    struct Colours {
        Colour first{};
        std::optional<Colour> second{}, third{};
    };
    enum class Frames : std::uint8_t {
        first,
        random,
        animated,   ///< From a random frame on, at a steady pace.
        over_life,  ///< From a random frame on, once round in a life.
    };
    enum class Facing : std::uint8_t { fixed, along_motion };

    struct Look {
        Pic picture = no_picture;
        Frames frames = Frames::first;
        Colours colours{};
        std::array<float, 3> alpha{1, 1, 1};  ///< At birth, in mid-life and at death.
        Blend blend = Blend::normal;
        Course size{1, 1};
        DrawList::Point stretch{1, 1};
    };
    struct Motion {
        Course speed{};  ///< Slows to a halt, never into reverse.
        Course direction{};
        float gravity = 0;  ///< Downward; a negative one lifts.
        Course angle{};
        Facing facing = Facing::fixed;
        int min_life = 1, max_life = 1;
    };

    Look look;
    Motion motion;
};

/// Where the particles of a burst are born.
struct Region {
    enum class Shape { rectangle, ellipse, line };
    enum class Spread { even, centre, edges };

    Box box;  ///< A line runs from its top left to its bottom right.
    Shape shape = Shape::rectangle;
    Spread spread = Spread::even;

    Vec2 random_point() const;
};

/// What one emission changes about its type.
struct ParticleVariation {
    std::optional<Colour> colour{};
    double scale = 1;  ///< Of size and speed alike.
};

/// One layer of particles. There are thousands and nobody ever asks for one, so they are plain records in a flat pool
/// rather than instances. The pool keeps its memory and its order: older particles are drawn first.
class ParticleSystem final : public Instance {
public:
    /// `types` must outlive the system. Changes to them show at once.
    ParticleSystem(std::span<const ParticleType> types, double layer_depth);

    bool frozen = false;  ///< Frozen particles stand still and stay drawn.

    void emit(std::size_t type, Vec2 at, const ParticleVariation& variation = {});
    std::size_t size() const { return pool_.size(); }

    void step() override;
    void draw(Canvas& canvas) override;

private:
    /// But for its position a particle holds only what it was born with; the present values follow from its age.
    struct Particle {
        DrawList::Point at;
        float speed, direction, size, angle;
        float scale;
        float age, life;
        Colour colour;
        std::uint8_t frame;
        std::uint16_t type;
        std::uint16_t phase;  ///< Keeps the wiggles of a burst out of step.
    };

    static DrawList::Point next_position(const Particle& particle, const ParticleType::Motion& motion);
    static DrawList::Sprite sprite_of(const Particle& particle, const ParticleType& type);

    std::span<const ParticleType> types_;
    std::vector<Particle> pool_;
};

}  // namespace td
