/*
 * Simulates a pool of short-lived particles and turns each one into a sprite. `emit` rolls a
 * particle's starting values once, `step` advances its age and position and drops it at the end of
 * its life, and `draw` works out size, angle, colour, alpha and frame afresh from the age. Only
 * position builds up from tick to tick, so the other quantities can be computed for a given age
 * without replaying the ticks before it.
 */
#include "runtime/particles.h"

#include "runtime/canvas.h"
#include "runtime/random.h"

namespace td {
namespace {

using Course = ParticleType::Course;
using Frames = ParticleType::Frames;

// Each quantity wiggles to a period of its own, in ticks, so that they don't swing together.
constexpr unsigned size_period = 16;
constexpr unsigned speed_period = 20;
constexpr unsigned direction_period = 24;
constexpr unsigned angle_period = 16;
// With a phase from 0 to 239, each beat of each period is equally likely; a count that left a
// remainder would favour the low beats.
constexpr int phase_count = 240;  // A multiple of every period.

constexpr float ticks_per_frame = 6;  // Any faster and an animation strobes.

// A sine and a cosine for each particle would cost more than all the rest of its tick.
constexpr int heading_count = 1024;
// Unit vectors about 0.35 degrees apart. `polar` has already flipped y, so they add straight onto
// screen positions.
const auto headings = [] {
    std::array<DrawList::Point, heading_count> table{};
    for (int i = 0; i < heading_count; ++i) {
        const Vec2 unit = polar(1, i * 360.0 / heading_count);
        table[i] = {static_cast<float>(unit.x), static_cast<float>(unit.y)};
    }
    return table;
}();

// The mask wraps any whole number of turns, negative ones too, and works only while
// `heading_count` is a power of two. 90 degrees gives entry 256; -90 gives -255, which wraps to
// 769, one past the exact 768.
DrawList::Point heading(float direction) {
    // A cast is far cheaper than lround here, and a heading one step off for a backward angle can't be seen.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return headings[static_cast<int>(direction * (heading_count / 360.0F) + 0.5F) & (heading_count - 1)];
}

float random_start(const Course& course) { return static_cast<float>(random_real(course.min, course.max)); }

// A straight course plus a triangle wave between -1 and 1 times `wiggle`, which is cheaper than a
// sine. With a period of 16, beat 0 gives 1, beat 4 gives 0, beat 8 gives -1 and beat 12 gives 0
// again.
template <unsigned Period>
float value_at(const Course& course, float start, float age, unsigned phase) {
    const float steady = start + course.change * age;
    if (course.wiggle == 0) return steady;
    const auto beat = static_cast<float>((static_cast<unsigned>(age) + phase) % Period);
    return steady + course.wiggle * (std::abs(beat * (4.0F / Period) - 2) - 1);
}

Colour blend(Colour from, Colour to, float share) {
    // Fixed point in 256ths, so a share of 1 lands exactly on `to`. From 200 to 100 at a share of
    // 0.25, the weight is 64 and the channel becomes 200 - 25 = 175.
    const int weight = static_cast<int>(share * 256);
    const auto channel = [weight](int a, int b) { return a + ((b - a) * weight >> 8); };
    return Colour::rgb(channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue));
}

// With two colours the fade takes the whole life; with three, the second is reached at half of it.
// A third colour counts only if there is a second. `at_birth` stands in for the first colour,
// because `emit` may have been given another.
Colour colour_at(const ParticleType::Colours& colours, Colour at_birth, float lived) {
    if (!colours.second) return at_birth;
    if (!colours.third) return blend(at_birth, *colours.second, lived);
    return lived < 0.5F ? blend(at_birth, *colours.second, lived * 2)
                        : blend(*colours.second, *colours.third, lived * 2 - 1);
}

// Runs from the first stage to the second in the first half of life, then on to the third. Stages
// 0, 1, 0 at `lived` 0.75 give 0.5, stored as 128.
std::uint8_t alpha_at(const std::array<float, 3>& stages, float lived) {
    const int half = lived >= 0.5F;
    const float alpha = stages[half] + (stages[half + 1] - stages[half]) * (lived * 2 - static_cast<float>(half));
    return static_cast<std::uint8_t>(alpha * 255 + 0.5F);  // NOLINT(bugprone-incorrect-roundings): never negative
}

std::uint8_t frame_at(const ParticleType::Look& look, std::uint8_t first, float age, float lived) {
    if (look.frames == Frames::first || look.frames == Frames::random) return first;
    const int frames = info(look.picture).frames;
    // Animated frames loop at a fixed pace; otherwise one full round is spread over the life. With
    // 4 frames, a first frame of 3 and an age of 13, two frames have passed and (3 + 2) % 4 shows
    // frame 1.
    const float passed = look.frames == Frames::animated ? age / ticks_per_frame : lived * static_cast<float>(frames);
    return static_cast<std::uint8_t>((first + static_cast<int>(passed)) % frames);
}

/// From -1 to 1.
double random_offset(Region::Spread spread) {
    if (spread == Region::Spread::even) return random_real(-1, 1);
    double bell = 0;
    // The mean of three even rolls gathers round 0 and stays from -1 to 1.
    for (int i = 0; i < 3; ++i) bell += random_real(-1, 1) / 3;
    // Turns the bell inside out to crowd the edges: 0.1 becomes 0.9 and -0.1 becomes -0.9.
    return spread == Region::Spread::centre ? bell : std::copysign(1.0, bell) - bell;
}

Vec2 random_in_disc(Region::Spread spread) {
    // There is more room far from the centre; the root makes up for it.
    const double share = std::abs(random_offset(spread));
    // A share of 0.25 gives a reach of 0.5, and that inner disc holds a quarter of the area. A
    // centred spread skips the root to stay crowded in the middle.
    const double reach = spread == Region::Spread::centre ? share : std::sqrt(share);
    return polar(reach, random_real(360));
}

Vec2 random_in_unit_shape(Region::Shape shape, Region::Spread spread) {
    if (shape == Region::Shape::ellipse) return random_in_disc(spread);
    const double across = random_offset(spread);
    // A line uses the same offset on both axes, so it runs along the box's diagonal from top left
    // to bottom right.
    return {across, shape == Region::Shape::line ? across : random_offset(spread)};
}

}  // namespace

Vec2 Region::random_point() const {
    const Vec2 unit = random_in_unit_shape(shape, spread);
    return box.centre() + Vec2{unit.x * box.width() / 2, unit.y * box.height() / 2};
}

ParticleSystem::ParticleSystem(std::span<const ParticleType> types, double layer_depth) : types_(types) {
    depth = layer_depth;
    lasting = true;
}

// `type` must be a valid index into `types_`; it isn't checked, and the particle keeps it to find
// its type in later ticks.
void ParticleSystem::emit(std::size_t type, Vec2 at, const ParticleVariation& variation) {
    const auto& [look, motion] = types_[type];
    // Every mode except `Frames::first` starts at a random frame, animated ones included, so
    // particles born together don't flip in unison.
    const int last_frame = look.frames == Frames::first ? 0 : info(look.picture).frames - 1;
    pool_.push_back({
        .at = {static_cast<float>(at.x), static_cast<float>(at.y)},
        .speed = random_start(motion.speed),
        .direction = random_start(motion.direction),
        .size = random_start(look.size),
        .angle = random_start(motion.angle),
        .scale = static_cast<float>(variation.scale),
        .age = 0,
        .life = static_cast<float>(random_int(motion.min_life, motion.max_life)),
        .colour = variation.colour.value_or(look.colours.first),
        .frame = static_cast<std::uint8_t>(random_int(0, last_frame)),
        .type = static_cast<std::uint16_t>(type),
        .phase = static_cast<std::uint16_t>(random_int(0, phase_count - 1)),
    });
}

inline DrawList::Point ParticleSystem::next_position(const Particle& particle, const ParticleType::Motion& motion) {
    const float age = particle.age + 1;
    const float speed = value_at<speed_period>(motion.speed, particle.speed, age, particle.phase);
    // A speed that has fallen below 0 stops the particle instead of sending it backward.
    const float stride = std::max(speed, 0.0F) * particle.scale;
    const auto unit = heading(value_at<direction_period>(motion.direction, particle.direction, age, particle.phase));
    // Gravity acts as a speed that grows with age: 0.1 adds 0.1, 0.2 and 0.3 over the first three
    // ticks, 0.6 in all. The particle's scale doesn't affect it.
    return {particle.at.x + unit.x * stride, particle.at.y + unit.y * stride + motion.gravity * age};
}

void ParticleSystem::step() {
    // Frozen particles neither move nor age, but are still drawn.
    if (frozen) return;

    // One pass both moves the living and closes the gaps that the dead leave.
    auto survivor = pool_.begin();
    for (const Particle& particle : pool_) {
        const float age = particle.age + 1;
        // Keeps age below life, and so `lived` below 1 when drawn. A life of 3 passes through ages
        // 0, 1 and 2.
        if (age >= particle.life) continue;
        const DrawList::Point at = next_position(particle, types_[particle.type].motion);
        *survivor = particle;
        // `survivor` never gets ahead of the particle being read, so a write can't spoil one still
        // to come, and the order is kept.
        survivor->at = at;
        survivor->age = age;
        ++survivor;
    }
    pool_.erase(survivor, pool_.end());
}

inline DrawList::Sprite ParticleSystem::sprite_of(const Particle& particle, const ParticleType& type) {
    const auto& [look, motion] = type;
    const float age = particle.age;
    const float lived = age / particle.life;
    const float size =
        std::max(value_at<size_period>(look.size, particle.size, age, particle.phase), 0.0F) * particle.scale;
    float angle = value_at<angle_period>(motion.angle, particle.angle, age, particle.phase);
    // Follows the steady heading without its wiggle, so the picture doesn't shake as the path
    // sways.
    if (motion.facing == ParticleType::Facing::along_motion)
        angle += particle.direction + motion.direction.change * age;

    return {.picture = look.picture,
            .frame = frame_at(look, particle.frame, age, lived),
            .blend = look.blend,
            .paint = {colour_at(look.colours, particle.colour, lived), alpha_at(look.alpha, lived)},
            .at = particle.at,
            .scale = {size * look.stretch.x, size * look.stretch.y},
            .angle = angle};
}

void ParticleSystem::draw(Canvas& canvas) {
    // Goes from oldest to newest, as `emit` appends and `step` keeps the order.
    for (const Particle& particle : pool_) canvas.add(sprite_of(particle, types_[particle.type]));
}

}  // namespace td
