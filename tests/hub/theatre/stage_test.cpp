#include "hub/theatre/stage/bodies.h"
#include "hub/theatre/stage/casting.h"
#include "hub/theatre/theatre_fixture.h"

namespace td {
namespace {

/// A ball of a given matter, thrown once its body is made.
class Ball final : public par_phy_obj {
public:
    Ball(Matter matter, Vec2 impulse) : matter_(matter), impulse_(impulse) {}

    Shape shape() const override { return Shape::circle(position(), radius); }
    void draw(Canvas&) override {}

private:
    static constexpr double radius = 20;

    void make_body() override {
        body_.emplace(*this, BallSpec{.matter = matter_, .radius = radius});
        body_->push(impulse_);
    }

    Matter matter_;
    Vec2 impulse_;
};

TEST_F(Theatre, ABallInMidHopPassesThroughPlatformsAndRisingPuppetsButNeverTheWalls) {
    struct Case {
        const char* what;
        Matter thrown;
        Matter in_the_way;
        bool passes;
    };
    enter(0);
    stage_clear();
    const Ball& sideways = create<Ball>({100, 600}, Matter::rising, Vec2{-600, -100});
    double leftmost = sideways.x;
    for (int i = 0; i < 60; ++i) tick(), leftmost = std::min(leftmost, sideways.x);
    EXPECT_GT(leftmost, 0) << "it went through the left wall";

    for (const Case& c : {Case{"hop through a platform", Matter::rising, Matter::platform, true},
                          {"hop through a hopper", Matter::rising, Matter::rising, true},
                          {"stand on a platform", Matter::item, Matter::platform, false},
                          {"hop into a wall", Matter::rising, Matter::wall, false}}) {
        stage_clear();
        destroy_all<Ball>();
        if (c.in_the_way == Matter::rising) {
            create<Ball>({360, 350}, Matter::rising, Vec2{});
        } else {
            create<phy_obj>({360, 350}, c.in_the_way == Matter::wall ? phy_obj::Kind::wall : phy_obj::Kind::platform,
                            Vec2{300, 5});
        }
        const Ball& ball = create<Ball>({360, 600}, c.thrown, Vec2{0, -300});
        double highest = ball.y;
        for (int i = 0; i < 30; ++i) tick(), highest = std::min(highest, ball.y);
        EXPECT_EQ(highest < 300, c.passes) << c.what;
    }
}

}  // namespace
}  // namespace td
