/*
 * Checks the theatre's stage at two levels: which kinds of matter stop a moving body, and how the
 * scenery is put together. The collision test throws bare balls at one obstacle at a time and
 * judges by the highest point reached. The scenery test builds two hundred stages, training and
 * gun draw in turn, and checks the rules that each random layout must keep. Both clear the stage
 * before building, because leftovers would block a ball or spoil the counts.
 */
#include "assets/pictures.h"
#include "hub/theatre/stage/bodies.h"
#include "hub/theatre/stage/casting.h"
#include "hub/theatre/stage/scenery.h"
#include "hub/theatre/theatre_fixture.h"

namespace td {
namespace {

/// A ball of a given matter, thrown once its body is made.
class Ball final : public par_phy_obj {
public:
    // Only stores the impulse. There is no body to push yet, so the throw waits for make_body().
    Ball(Matter matter, Vec2 impulse) : matter_(matter), impulse_(impulse) {}

    Shape shape() const override { return Shape::circle(position(), radius); }
    void draw(Canvas&) override {}

private:
    static constexpr double radius = 20;

    // The body must be in place before the push. An impulse of zero gives a ball that is merely
    // dropped.
    void make_body() override {
        body_.emplace(*this, BallSpec{.matter = matter_, .radius = radius});
        body_->push(impulse_);
    }

    Matter matter_;
    Vec2 impulse_;
};

TEST_F(Theatre, ABallInMidHopPassesThroughPlatformsTheCeilingAndRisingPuppetsButNeverTheWalls) {
    struct Case {
        const char* what;
        Matter thrown;
        Matter in_the_way;
        bool passes;
    };
    enter(0);
    stage_clear();
    const Ball& sideways = create<Ball>({100, 600}, Matter::rising, Vec2{-600, -100});
    // Keeps the smallest x over all ticks, since a ball that went through the wall and came back
    // would look fine at the end.
    double leftmost = sideways.x;
    for (int i = 0; i < 60; ++i) tick(), leftmost = std::min(leftmost, sideways.x);
    EXPECT_GT(leftmost, 0) << "it went through the left wall";

    for (const Case& c : {Case{"hop through a platform", Matter::rising, Matter::platform, true},
                          {"hop through the ceiling", Matter::rising, Matter::ceiling, true},
                          {"hop through a hopper", Matter::rising, Matter::rising, true},
                          {"stand on a platform", Matter::item, Matter::platform, false},
                          {"stand on the ceiling", Matter::item, Matter::ceiling, false},
                          {"hop into a wall", Matter::rising, Matter::wall, false}}) {
        stage_clear();
        // Removes the balls of the case before, which could otherwise get in the way of the new
        // one. The reference taken above is not to be used from here on.
        destroy_all<Ball>();
        if (c.in_the_way == Matter::rising) {
            create<Ball>({360, 350}, Matter::rising, Vec2{});
        } else {
            // Indexed by the numeric value of Matter, so the order here must match the first three
            // values of that enum. Rising matter is handled in the other branch, and item is never
            // used as an obstacle.
            constexpr auto kind_of =
                std::to_array({phy_obj::Kind::wall, phy_obj::Kind::ceiling, phy_obj::Kind::platform});
            create<phy_obj>({360, 350}, kind_of[static_cast<int>(c.in_the_way)], Vec2{300, 5});
        }
        // Starts below the obstacle and is thrown upwards, which is towards smaller y.
        const Ball& ball = create<Ball>({360, 600}, c.thrown, Vec2{0, -300});
        double highest = ball.y;
        for (int i = 0; i < 30; ++i) tick(), highest = std::min(highest, ball.y);
        // The obstacle sits at 350. A ball of radius 20 whose centre gets above 300 has cleared
        // it, while one that was stopped stays below it.
        EXPECT_EQ(highest < 300, c.passes) << c.what;
    }
}

std::vector<const StageLedge*> ledges_from_the_floor() {
    std::vector<const StageLedge*> found;
    for (const StageLedge& ledge : all<StageLedge>()) found.push_back(&ledge);
    // The largest y comes first, because y grows downwards and the floor is the lowest ledge.
    std::ranges::sort(found, std::greater{}, &StageLedge::y);
    return found;
}

int platforms() {
    int found = 0;
    for (const phy_obj& box : all<phy_obj>()) found += box.type == phy_obj::Kind::platform;
    return found;
}

TEST_F(Theatre, EveryStageStacksThreeAlternatingFlightsAndOnlyTheLowerTwoCarryPlatforms) {
    enter(0);
    // Gathers ornaments over all stages, as a single stage has too few flights to show every kind.
    std::set<Pic> ornaments_of_short_flights;
    for (int stage = 0; stage < 200; ++stage) {
        stage_clear();
        // Even stages are trainings and must have two platforms, odd ones are gun draws and must
        // have none.
        stage % 2 == 0 ? stage_training(0) : stage_gun_draw(0, 0);
        const auto ledges = ledges_from_the_floor();
        // Stops the test here on any other number, because the loop below indexes three ledges.
        ASSERT_EQ(ledges.size(), 3);
        EXPECT_EQ(platforms(), stage % 2 == 0 ? 2 : 0);

        double height = stage_floor;
        for (int i = 0; i < 3; ++i) {
            const StageLedge& ledge = *ledges[i];
            EXPECT_EQ(ledge.y, height);
            // Each ledge must start exactly where the one below ends: with fl at 9 the next one
            // lies 180 higher, with 11 it lies 220 higher.
            height -= 20 * ledge.fl;
            if (i > 0) EXPECT_NE(ledge.dir, ledges[i - 1]->dir);
            if (i == 2) EXPECT_EQ(ledge.fl, 23);
            if (i < 2) EXPECT_TRUE(within(ledge.fl, 9, 11));
            // The top ledge has 23, so only the lower two can add to this set.
            if (ledge.fl == 9) ornaments_of_short_flights.insert(ledge.part);

            EXPECT_TRUE(within(ledge.part_x, 30, 130));
            const bool large = ledge.part == Pic::deco_lantern;
            // The lantern has one fixed scale, the other ornaments a range of scales.
            EXPECT_TRUE(large ? ledge.xscale == 0.3 : within(ledge.xscale, 0.4, 0.5)) << ledge.xscale;
        }
    }
    // Five different ornaments must turn up on the shortest flights, and the lantern must not be
    // among them.
    EXPECT_EQ(ornaments_of_short_flights.size(), 5);
    EXPECT_FALSE(ornaments_of_short_flights.contains(Pic::deco_lantern));
}

}  // namespace
}  // namespace td
