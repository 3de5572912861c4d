/*
 * Checks the runtime that the game's objects live in: the order of phases, lifetimes and handles,
 * collisions, drawing, text, saving and number helpers. The world tests create cats and balls, run
 * a tick, and read what these recorded, cats as letters in a shared diary and balls as a list of
 * those they met. The canvas tests inspect the list of drawing commands instead, and the last few
 * need no world at all.
 */
#include "runtime/world.h"

#include <gmock/gmock.h>

#include "assets/pictures.h"
#include "harness/fake_devices.h"
#include "runtime/canvas.h"
#include "runtime/fields.h"
#include "runtime/timer.h"

namespace td {
namespace {

using testing::ElementsAre;

struct Animal : Instance {
    using Kin = Animal;
};

/// Writes each handler it runs into a diary, and does what the test tells it to in its step.
struct Cat final : Animal {
    Cat(std::string& shared_diary, char initial) : diary(shared_diary), name(initial) {}

    // Runs during creation, and records whether the cat can already be found by handle and by type
    // at that point.
    void on_create() override { found_itself = Handle<Cat>(*this).get() == this && exists<Cat>(); }
    void run_timers() override { note(nap.tick() ? "T" : ""); }
    void step() override { note("s"), on_step(); }
    void end_step() override { note("e"); }
    void draw(Canvas&) override { note("d"); }
    void on_destroy() override { note("x"); }
    // An empty event leaves no trace, so a timer that does not fire adds nothing to the diary.
    void note(std::string_view event) { diary += event.empty() ? "" : name + std::string(event) + ' '; }

    std::string& diary;
    char name;
    Timer nap;
    bool found_itself = false;
    std::function<void()> on_step = [] {};
};

struct Ball final : Instance {
    Shape shape() const override { return Shape::circle(position(), radius); }
    void collide() override {
        // A ball may destroy others while the search is still going on, so the search has to cope
        // with instances that vanish under it.
        for_each_touching<Ball>(*this, [&](Ball& other) {
            met.push_back(&other);
            if (hungry && other.edible) other.destroy();
        });
    }

    double radius = 0;
    bool hungry = false;  ///< Destroys the edible balls that it meets.
    bool edible = false;
    // Addresses to compare by identity; a ball listed here may have been destroyed since.
    std::vector<const Ball*> met;
};

struct Runtime : testing::Test {
    Cat& cat(char name) { return create<Cat>({}, diary, name); }
    std::string tick() {
        // Cleared first, so the result covers this tick and nothing from creation or earlier
        // ticks.
        diary.clear();
        sandbox.tick({});
        return diary;
    }

    // Declared before the world and so destroyed after it, since the cats in the world hold a
    // reference to it. The devices come before the world for the same reason.
    std::string diary;
    FakeDevices fake;
    World sandbox{fake.ports()};
};

TEST_F(Runtime, PhasesRunInOrderOfCreationAndDrawingByDepth) {
    cat('a').nap.set(1);
    cat('b');
    cat('c').depth = -1;
    cat('d').depth = 1;
    // Each phase finishes for all cats before the next begins. Drawing goes from the greatest
    // depth to the least: d at 1, then a and b at 0 in order of creation, then c at -1.
    EXPECT_EQ(tick(), "aT as bs cs ds ae be ce de dd ad bd cd ");
}

TEST_F(Runtime, CreatingAndDestroyingDuringAStepTakeEffectAtOnce) {
    Cat& a = cat('a');
    Cat& b = cat('b');
    a.on_step = [&] {
        b.destroy();
        b.destroy();
        EXPECT_TRUE(cat('c').found_itself);
        EXPECT_EQ(count<Animal>(), 2);
    };
    // The second destroy() adds no further x, and b gets no step though its turn was still to
    // come. The new cat c misses the step phase it was born in but takes part in the end of the
    // step and the drawing.
    EXPECT_EQ(tick(), "as bx ae ce ad cd ");
}

TEST_F(Runtime, AHandleIsEmptyWhileItsInstanceIsOffAndForGoodOnceItIsGone) {
    const Handle<Animal> handle = cat('a');
    handle.get()->switch_off();
    EXPECT_FALSE(handle || exists<Cat>());
    EXPECT_EQ(tick(), "");

    world().switch_all_on();
    // The handle works again once its cat is back on, or this would have nothing to destroy.
    handle.get()->destroy();
    tick();
    // The new cat gets the old one's slot, so a handle has to tell them apart by more than the
    // slot number.
    EXPECT_EQ(cat('b').id().slot, handle.id().slot);
    EXPECT_FALSE(handle);
}

TEST_F(Runtime, OnlyLastingInstancesFollowIntoTheNextRoom) {
    cat('a').lasting = true;
    cat('b').switch_off();
    view().left = 50;
    world().change_room([] { create<Ball>(); });
    tick();
    // Had the switched-off cat b come along, it would be counted now.
    world().switch_all_on();
    EXPECT_EQ(count<Cat>(), 1);
    EXPECT_TRUE(exists<Ball>());
    EXPECT_EQ(view().left, 0);
}

TEST_F(Runtime, ABallThatIsEatenOrOffMeetsNoOneLaterInThePhase) {
    const auto ball = [&](bool hungry, bool edible) -> Ball& {
        Ball& made = create<Ball>({100, 100});
        made.radius = 10, made.hungry = hungry, made.edible = edible;
        return made;
    };
    // They all lie on one spot, so each would meet every other. The eater comes first and destroys
    // both meals during its own turn, so the last ball finds just the eater.
    Ball& eater = ball(true, false);
    const Ball* const first_meal = &ball(false, true);
    const Ball* const second_meal = &ball(false, true);
    ball(false, false).switch_off();
    Ball& last = ball(false, false);
    tick();
    EXPECT_THAT(eater.met, ElementsAre(first_meal, second_meal, &last));
    EXPECT_THAT(last.met, ElementsAre(&eater));
}

TEST_F(Runtime, TheGridFindsExactlyWhatTryingEveryPairFinds) {
    for (int i = 0; i < 400; ++i) {
        // Eight of the 400 balls have a radius of 200 and the rest at most 20, and some lie left
        // of the screen, so the grid must handle large shapes and negative positions.
        create<Ball>({random_real(-100, 800), random_real(1300)}).radius = i % 50 == 0 ? 200 : random_real(20);
    }
    tick();
    for (const Ball& ball : all<Ball>()) {
        std::vector<const Ball*> expected;
        for (const Ball& other : all<Ball>()) {
            if (&other != &ball && touches(ball.shape(), other.shape())) expected.push_back(&other);
        }
        // The order has to agree too, not just the set. Comparing after the tick works because
        // these balls neither move nor eat.
        ASSERT_EQ(ball.met, expected);
    }
}

TEST_F(Runtime, RandomRangesIncludeBothBoundsInEitherOrder) {
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[random_int(1, -1)];
    EXPECT_THAT(seen, ElementsAre(testing::Key(-1), testing::Key(0), testing::Key(1)));
}

TEST_F(Runtime, OpacityIsClampedWhenDrawing) {
    DrawList list;
    Canvas canvas(list, {});
    canvas.circle({}, 5, {.alpha = 1.5});
    canvas.circle({}, 5, {.alpha = -0.5});
    // The second circle is clamped to clear and never listed, so the last command is still the
    // first circle, with 1.5 clamped to 255.
    EXPECT_EQ(std::get<DrawList::RoundBox>(list.commands.back()).paint.alpha, 255);
}

// 0.001 * 255 is 0.255, which rounds to 0, while the 0.003 used below gives 0.765 and rounds to 1.
constexpr Corner faint{{0, 0}, colours::white, 0.001};  ///< Rounds to clear.

TEST_F(Runtime, WhatWouldChangeNoPixelNeverReachesTheList) {
    struct Case {
        const char* name;
        void (*draw)(Canvas&);
    };
    const Case unseen[] = {
        {"sprite that rounds to clear", [](Canvas& c) { c.sprite(Pic::coin, {}, {.alpha = 0.001}); }},
        {"sprite squashed flat",
         [](Canvas& c) {
             c.sprite(Pic::coin, {}, {.scale = {1, 0}});
         }},
        {"part beside its picture",
         [](Canvas& c) {
             c.sprite_part(Pic::coin, {-20, 0, -10, 5}, {});
         }},
        {"clear stretched picture",
         [](Canvas& c) {
             c.sprite_quad(Pic::coin, {Vec2{}, {9, 0}, {9, 9}, {0, 9}}, {.alpha = -1});
         }},
        {"clear text", [](Canvas& c) { c.text("高塔", {}, {.alpha = 0.001}); }},
        {"clear box",
         [](Canvas& c) {
             c.rectangle({0, 0, 50, 50}, {.alpha = 0.001});
         }},
        {"box without area",
         [](Canvas& c) {
             c.rectangle({0, 0, 50, 0});
         }},
        {"clear line",
         [](Canvas& c) {
             c.line(Vec2{}, {50, 50}, 3, colours::white, 0.001);
         }},
        {"line of no width",
         [](Canvas& c) {
             c.line(Vec2{}, {50, 50}, 0);
         }},
        {"clear fan",
         [](Canvas& c) {
             c.fan(std::array{faint, faint, faint, faint});
         }},
        {"strip of two corners",
         [](Canvas& c) {
             c.strip(std::array{Corner{}, Corner{{5, 5}}});
         }},
    };
    for (const auto& [name, draw] : unseen) {
        DrawList list;
        Canvas canvas(list, {});
        draw(canvas);
        EXPECT_EQ(list.commands.size(), 1U) << name;  // Only the room's space.
        EXPECT_TRUE(list.characters.empty() && list.vertices.empty()) << name;
    }

    // The faintest that shows, and a frame around nothing, still do.
    DrawList list;
    Canvas canvas(list, {});
    canvas.sprite(Pic::coin, {}, {.alpha = 0.003});
    canvas.rectangle({0, 0, 50, 0}, {.stroke = 2});
    // One visible corner is enough to keep a strip. Together with the sprite, the frame and the
    // room's space that makes 4 commands.
    canvas.strip(std::array{faint, faint, Corner{{5, 5}, colours::white, 0.003}});
    EXPECT_EQ(list.commands.size(), 4U);
}

TEST_F(Runtime, TheListMarksWhereTheSceneryEnds) {
    // Cats draw nothing on the canvas, so the mark has to count commands, not instances, and must
    // be set even though the cat at the border of 100 adds no command.
    for (const double depth : {300, 200, 100, 0}) cat(' ').depth = depth;
    struct Painter final : Instance {
        void draw(Canvas& canvas) override { canvas.rectangle({0, 0, 10, 10}); }
    };
    for (const double depth : {250, 50}) create<Painter>({}).depth = depth;

    tick();
    EXPECT_EQ(sandbox.draw_list().backdrop_end, 0U) << "no scenery unless asked";
    sandbox.scenery_depth = 100;
    tick();
    // The room's space and the painter at 250; the one at 50 comes after.
    const auto& commands = sandbox.draw_list().commands;
    EXPECT_EQ(sandbox.draw_list().backdrop_end, 2U);
    const auto boxes_after = std::ranges::count_if(commands.begin() + 2, commands.end(), [](const auto& command) {
        return std::holds_alternative<DrawList::RoundBox>(command);
    });
    EXPECT_EQ(boxes_after, 1);
}

TEST_F(Runtime, TextSurvivesBadBytes) {
    // Each stray byte counts as one character: 高, two bytes of a cut-off character, a, and the
    // last byte make 5. The literal is split because the a would otherwise be read as part of the
    // hex escape.
    EXPECT_EQ(character_count("高\xE5\xA1"
                              "a\xFF"),
              5);
    EXPECT_EQ(first_characters("高塔对决", 2), "高塔");
    // Negative zero loses its sign, and fractions are rounded to two places.
    EXPECT_EQ(number_text(-0.0) + ' ' + number_text(12.345678), "0 12.35");
}

// A number moves whole to the next line: 暴击率 takes 60 and 12.5 another 40, which is over 90.
// Closing marks may hang over the edge instead of starting a line: in a width of 80, 暴击率12 fills
// it and the % still stays. An opening bracket goes along with what follows it. A space may hang
// over too, and a word wider than a whole line is cut, as 1234567 is at 30.
TEST_F(Runtime, TextWrapsBeforeItOverflowsAndKeepsWordsAndMarksTogether) {
    // Chinese characters are 20 wide here, and Latin ones 10.
    const struct {
        std::string_view text;
        double width;
        std::string_view wrapped;
    } cases[] = {
        {"高塔对决，高\n塔", 40, "高塔\n对决，\n高\n塔"},
        {"高塔\n对决", 40, "高塔\n对决"},
        {"暴击率12.5%起", 90, "暴击率\n12.5%起"},
        {"暴击率12%起", 80, "暴击率12%\n起"},
        {"攻击+1~30", 70, "攻击\n+1~30"},
        {"标签【攻击】", 60, "标签\n【攻击】"},
        {"to the top", 60, "to the \ntop"},
        {"号1234567", 30, "号\n123\n456\n7"},
        {"高塔", 0, "高\n塔"},
    };
    // A width of 0 still puts one character on each line, so wrapping always moves forward.
    for (const auto& [text, width, wrapped] : cases) EXPECT_EQ(wrap_text(Font::t_font, text, width), wrapped);
}

struct Saved {
    int lives = 0;
    std::string name;
    std::array<Vec2, 2> trail{};
    Handle<Cat> pet;

    // The same list serves both directions, and its order decides the order in the record.
    void fields(Fields& f) {
        TD_FIELDS(f, lives, name, trail, pet);
        // The limit is part of the list, so load() reports a breach through sound() just like a
        // value of the wrong kind.
        f.require(lives <= 9);
    }
    bool load(const Record& record) {
        Fields loader = Fields::loading_from(record);
        fields(loader);
        return loader.sound();
    }
};

TEST_F(Runtime, OneFieldListSavesLoadsAndChecks) {
    Saved original{3, "汤姆", {{{1, 2}, {3, 4.5}}}, cat('a')};
    Record record;
    Fields saver = Fields::saving_to(record);
    original.fields(saver);
    EXPECT_THAT(record.names, ElementsAre("lives", "name", "trail", "pet"));

    Saved copy;
    ASSERT_TRUE(copy.load(record));
    EXPECT_EQ(std::tie(copy.lives, copy.name, copy.trail), std::tie(original.lives, original.name, original.trail));
    EXPECT_EQ(copy.pet.get(), original.pet.get());

    // Index 0 is lives, the first in the field list. 10 breaks the limit of 9, 2.5 and NaN are no
    // whole numbers, and text or a list is no number at all, not even "3".
    for (const Value& wrong : {Value(10.0), Value(2.5), Value(std::nan("")), Value("3"), Value(Values{})}) {
        record.values[0] = wrong;
        EXPECT_FALSE(Saved().load(record));
    }
}

TEST(Timers, RestAtMinusOneAndCanBeAddedTo) {
    Timer timer;
    EXPECT_FALSE(timer.tick());
    timer.add(60);
    // The loop counts the ticks that do not fire, so starting at 1 includes the one that does. A
    // resting timer stands at -1, so adding 60 gives 59 and it fires on the 59th tick.
    int ticks = 1;
    while (!timer.tick()) ++ticks;
    EXPECT_EQ(ticks, 59);
    EXPECT_EQ(timer.left(), -1);
}

TEST(Numbers, SumsOfStepsReachTheirThresholds) {
    int steps = 0;
    // 0.1 has no exact binary form, so a tiny remainder is left after 100 steps; above() has to
    // treat it as 0 or there would be one step more.
    for (double reload = 10; above(reload, 0); reload -= 0.1) ++steps;
    EXPECT_EQ(steps, 100);
    // In doubles this product is just under 2 and the next one just over 3, so a plain floor and
    // ceiling would give 1 and 4.
    EXPECT_EQ(round_down(10 * (1 - 0.8)), 2);
    EXPECT_EQ(round_up(0.1 * 3 * 10), 3);
}

TEST(Collision, ASegmentCrossesABoxOnlyWhenItPassesThroughIt) {
    const Shape box{{10, 10, 20, 20}};
    EXPECT_TRUE(crosses({0, 0}, {30, 30}, box));
    // This segment's bounds overlap the box, but it cuts past the corner. The next one points
    // straight at the box and ends too early.
    EXPECT_FALSE(crosses({0, 15}, {15, 0}, box));
    EXPECT_FALSE(crosses({0, 0}, {5, 5}, box));
    // The nearest point of the box is its corner (20, 20), 3 and 4 away from the centre. That is a
    // distance of 5, less the radius of 1.
    EXPECT_EQ(gap_between(box, Shape::circle({23, 24}, 1)), 4);
}

}  // namespace
}  // namespace td
