/*
 * Steps a small world holding one particle layer and compares what is drawn with values worked out
 * by hand, then samples the regions that random points come from. The particle tests adjust the
 * shared type first, emit, tick, and read the sprite back through particle().
 */
#include "runtime/particles.h"

#include <set>

#include <gmock/gmock.h>

#include "assets/pictures.h"
#include "harness/drawn.h"
#include "harness/fake_devices.h"

namespace td {
namespace {

struct Particles : testing::Test {
    void tick(int ticks = 1) {
        for (; ticks > 0; --ticks) stage.tick({});
    }
    DrawList::Sprite particle() const { return drawn(type.look.picture).at(0); }

    FakeDevices fake;
    World stage{fake.ports()};
    // The layer views this object through a span, so tests can still change it after the layer
    // exists. Equal life bounds make each particle live exactly 20 ticks.
    ParticleType type{.look = {.picture = Pic::flame}, .motion = {.min_life = 20, .max_life = 20}};
    ParticleSystem& layer = create<ParticleSystem>({}, std::span(&type, 1), 0);
};

TEST_F(Particles, PassThroughTheirColoursAndOpacitiesAndDieOnTime) {
    type.look.colours = {colours::red, colours::black, colours::blue};
    type.look.alpha = {0, 1, 0.5};
    layer.emit(0, {});

    // Three stops over 20 ticks put the middle one at tick 10. Tick 5 is halfway from red to
    // black: 127.5 is cut to 127 for the colour, but opacity 0.5 is rounded to 128. Tick 15 gives
    // 0.75 of 255, or 191.
    tick(5);
    EXPECT_EQ(particle().paint.colour, Colour::rgb(127, 0, 0));
    EXPECT_EQ(particle().paint.alpha, 128);
    tick(10);
    EXPECT_EQ(particle().paint.colour, Colour::rgb(0, 0, 127));
    EXPECT_EQ(particle().paint.alpha, 191);
    tick(4);
    EXPECT_EQ(layer.size(), 1);
    tick();
    EXPECT_EQ(layer.size(), 0);
}

TEST_F(Particles, SlowAndShrinkToNothingButNeverReverse) {
    type.motion.speed = {4, 4, -1};
    type.motion.direction = {90, 90};
    type.look.size = {1, 1, -0.2};
    layer.emit(0, {100, 100});
    // Speed loses 1 before each move, so the steps upwards are 3, 2, 1 and then 0. Size loses 0.2
    // a tick, reaches 0 at the fifth, and must stay there.
    tick(15);
    EXPECT_NEAR(particle().at.x, 100, 0.01);
    EXPECT_NEAR(particle().at.y, 100 - 3 - 2 - 1, 0.01);
    EXPECT_EQ(particle().scale.x, 0);
}

TEST_F(Particles, FallEverFasterAndMayFaceTheWayTheyTurn) {
    type.motion.gravity = 2;
    type.motion.direction = {10, 10, 5};
    type.motion.angle = {1, 1, 1};
    type.motion.facing = ParticleType::Facing::along_motion;
    layer.emit(0, {});
    tick(4);
    EXPECT_FLOAT_EQ(particle().at.y, 2 + 4 + 6 + 8);
    // The direction has turned from 10 to 10 + 4 * 5 = 30, and the particle's own angle from 1 to
    // 5. Facing adds the two; the fall does not enter into it.
    EXPECT_FLOAT_EQ(particle().angle, 30 + 5);
}

TEST_F(Particles, AWiggleSwingsBothWaysAndAnAnimationShowsEveryFrame) {
    type.look.size = {2, 2, 0, 0.5};
    type.look.frames = ParticleType::Frames::over_life;
    layer.emit(0, {});
    std::set<float> sizes;
    std::set<int> frames;
    for (tick(); layer.size() > 0; tick()) {
        sizes.insert(particle().scale.x);
        frames.insert(particle().frame);
    }
    // The size swings by 0.5 around 2, and both extremes must really be reached.
    EXPECT_FLOAT_EQ(*sizes.begin(), 1.5);
    EXPECT_FLOAT_EQ(*sizes.rbegin(), 2.5);
    EXPECT_THAT(frames, testing::ElementsAre(0, 1, 2, 3));
}

TEST_F(Particles, RegionsKeepTheirShapeAndSpread) {
    using enum Region::Shape;
    using enum Region::Spread;
    struct Case {
        Region::Shape shape;
        Region::Spread spread;
        int least_inner, most_inner;  // Of 1000 points, how many lie in the middle half of the width.
    };
    constexpr Box box{100, 200, 300, 300};

    // An even rectangle puts about 500 points in the middle half. An even ellipse is taller there
    // and gets about 609, while the other spreads shift the count towards the centre or the edges.
    for (const auto [shape, spread, least, most] : {Case{rectangle, even, 450, 550},
                                                    {rectangle, centre, 800, 1000},
                                                    {rectangle, edges, 0, 200},
                                                    {ellipse, even, 560, 660},
                                                    {ellipse, centre, 850, 1000},
                                                    {ellipse, edges, 300, 450},
                                                    {line, even, 450, 550}}) {
        int inner = 0;
        for (int i = 0; i < 1000; ++i) {
            const Vec2 point = Region{box, shape, spread}.random_point();
            // Maps the box to -1..1 on both axes: its centre is (200, 250) and its half sizes are
            // 100 and 50. The ellipse becomes the unit circle, and the line the diagonal where x
            // equals y.
            const Vec2 unit{(point.x - 200) / 100, (point.y - 250) / 50};
            ASSERT_TRUE(box.contains(point));
            ASSERT_TRUE(shape != ellipse || at_most(length(unit), 1));
            ASSERT_TRUE(shape != line || nearly(unit.x, unit.y));
            inner += std::abs(unit.x) < 0.5;
        }
        EXPECT_TRUE(within(inner, least, most)) << inner << " is not from " << least << " to " << most;
    }
}

}  // namespace
}  // namespace td
