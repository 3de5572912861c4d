#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <span>
#include <thread>

#include "assets/pictures.h"
#include "combat/enemy/enemy.h"
#include "harness/duel.h"
#include "platform/disk_files.h"
#include "platform/render/offscreen_display.h"
#include "runtime/canvas.h"

namespace td {
namespace {

/// What the renderer made of a list.
class Shot {
public:
    Shot(OffscreenDisplay& display, const DrawList& list) {
        display.renderer().draw(list);
        pixels_ = display.capture();
    }

    Colour at(int x, int y) const {
        const auto* const pixel = static_cast<std::uint8_t*>(pixels_->pixels) + y * pixels_->pitch + x * 3;
        return {pixel[0], pixel[1], pixel[2]};
    }
    template <class Test>
    std::vector<Vec2> where(Test test) const {
        std::vector<Vec2> found;
        for (int y = 0; y < pixels_->h; ++y) {
            for (int x = 0; x < pixels_->w; ++x) {
                if (test(at(x, y))) found.push_back({x + 0.5, y + 0.5});
            }
        }
        return found;
    }
    Box bounds_of(Colour colour) const {
        Box box{1e9, 1e9, -1e9, -1e9};
        for (const auto [x, y] : where([&](Colour found) { return found == colour; })) {
            box = {std::min(box.left, x - 0.5), std::min(box.top, y - 0.5), std::max(box.right, x + 0.5),
                   std::max(box.bottom, y + 0.5)};
        }
        return box;
    }
    /// How many pixels' worth of red there is.
    double red_area() const {
        double area = 0;
        for (const Vec2 spot : where([](Colour found) { return found.red > 0; })) {
            area += at(whole(spot.x), whole(spot.y)).red / 255.0;
        }
        return area;
    }

private:
    Owned<SDL_Surface> pixels_;
};

/// The default window, where a design unit is three quarters of a pixel.
class Rendering : public testing::Test {
protected:
    static constexpr double scale = 0.75;
    OffscreenDisplay display{540, 960, asset_folder()};

    template <class Draw>
    Shot shoot(Draw draw) {
        DrawList list;
        Canvas canvas(list, {});
        draw(canvas);
        return {display, list};
    }
};

TEST_F(Rendering, AbuttingRectanglesAndPatchesShowNoSeam) {
    const Shot shot = shoot([](Canvas& canvas) {
        const PictureInfo& sky = info(Pic::arena_sky);
        canvas.rectangle({0, 640, 720, 1280}, {.colour = colours::lime});
        for (double x = 0; x < 720; x += 33.3) {
            canvas.rectangle({x, 0, x + 33.3, 640}, {.alpha = 0.5});
            canvas.sprite_part(Pic::arena_sky, {0, 0, 33.3, sky.height}, {x, 640}, {.tint = colours::black});
        }
    });
    for (int x = 0; x < 540; ++x) {
        ASSERT_EQ(shot.at(x, 200), shot.at(5, 200)) << x;
        ASSERT_EQ(shot.at(x, 480), colours::black) << x;
    }
}

TEST_F(Rendering, SmoothedShapesCoverTheirTrueArea) {
    struct Case {
        const char* name;
        void (*draw)(Canvas&);
        double area;
    };
    const Case cases[] = {
        {"disc",
         [](Canvas& c) {
             c.circle({300, 300}, 40);
         },
         pi * 40 * 40},
        {"ring",
         [](Canvas& c) {
             c.circle({300, 300}, 100, {.stroke = 3});
         },
         2 * pi * 100 * 3},
        {"frame",
         [](Canvas& c) {
             c.rectangle({101, 101, 301, 301}, {.stroke = 2});
         },
         800 * 2},
        {"line",
         [](Canvas& c) {
             c.line(Vec2{100, 100}, {400, 500}, 5);
         },
         500 * 5},
        {"hairline",
         [](Canvas& c) {
             c.line(Vec2{100, 100}, {400, 500}, 0.5);
         },
         500 * 0.5},
        {"sliver between two rows",
         [](Canvas& c) {
             c.rectangle({0, 99.6, 400, 100.4});
         },
         400 * 0.8},
    };
    for (const auto& [name, draw, area] : cases) {
        const Shot shot = shoot(draw);
        EXPECT_NEAR(shot.red_area() / (scale * scale), area, area * 0.02) << name;
        EXPECT_GT(shot.where([](Colour c) { return c.red > 20 && c.red < 235; }).size(), 50U) << name;
    }
}

// The renderer keeps the outline of the last shape it drew, to use again for the next one like it.
TEST_F(Rendering, AShapeDrawnRightAfterAnotherLooksAsItDoesAlone) {
    struct Case {
        const char* name;
        void (*draw)(Canvas&);  ///< In the right half of the screen.
    };
    const Case cases[] = {
        {"the same elsewhere",
         [](Canvas& c) {
             c.circle({540.3, 600.7}, 40, {.colour = colours::red});
         }},
        {"larger",
         [](Canvas& c) {
             c.circle({540, 640}, 41, {.colour = colours::red});
         }},
        {"smaller than its rim",
         [](Canvas& c) {
             c.circle({540, 640}, 0.4, {.colour = colours::red});
         }},
        {"outlined",
         [](Canvas& c) {
             c.circle({540, 640}, 40, {.colour = colours::red, .stroke = 3});
         }},
        {"in a larger space",
         [](Canvas& c) {
             const auto larger = c.transformed({{540, 640}, {1.5, 0}, {0, 1.5}});
             c.circle({}, 40, {.colour = colours::red});
         }},
        {"in a turned space",
         [](Canvas& c) {
             const auto turned = c.transformed({{540, 640}, {0.8, 0.6}, {-0.6, 0.8}});
             c.circle({}, 40, {.colour = colours::red});
         }},
        {"a rounded box in a turned space",
         [](Canvas& c) {
             const auto turned = c.transformed({{540, 640}, {0.8, 0.6}, {-0.6, 0.8}});
             c.rectangle({-60, -30, 60, 30}, {.colour = colours::red, .corner = 40});
         }},
    };
    const auto differences_on_the_right = [](const Shot& a, const Shot& b) {
        int differences = 0;
        for (int y = 0; y < 960; ++y) {
            for (int x = 270; x < 540; ++x) differences += a.at(x, y) == b.at(x, y) ? 0 : 1;
        }
        return differences;
    };
    for (const auto& [name, draw] : cases) {
        DrawList alone, after;
        {
            Canvas canvas(alone, {});
            draw(canvas);
        }
        {
            Canvas canvas(after, {});
            canvas.circle({180, 640}, 40, {.colour = colours::red});
            draw(canvas);
        }
        OffscreenDisplay one(540, 960, asset_folder()), another(540, 960, asset_folder());
        EXPECT_EQ(differences_on_the_right(Shot(one, alone), Shot(another, after)), 0) << name;
    }
}

TEST_F(Rendering, AClipHoldsOnlyWithinItsScopeAndAnEmptyOneShowsNothing) {
    const Shot shot = shoot([](Canvas& canvas) {
        {
            const auto moved = canvas.transformed({{100, 200}, {2, 0}, {0, 2}});
            const auto clip = canvas.clipped({0, 0, 50, 100});
            canvas.rectangle(screen_box.grown(500), {.colour = colours::red});
        }
        {
            const auto clip = canvas.clipped({-300, 0, -100, 100});
            canvas.rectangle(screen_box, {.colour = colours::blue});
        }
        canvas.rectangle({0, 0, 40, 40}, {.colour = colours::lime});
    });
    const Box red = shot.bounds_of(colours::red);
    EXPECT_EQ((std::array{red.left, red.top, red.right, red.bottom}), (std::array{75.0, 150.0, 150.0, 300.0}));
    EXPECT_EQ(shot.at(500, 900), colours::black);
    EXPECT_EQ(shot.at(10, 10), colours::lime);
}

TEST(Letterbox, NothingSpillsIntoTheBars) {
    OffscreenDisplay display(400, 320, asset_folder());
    DrawList list;
    list.background = colours::blue;
    Canvas(list, {}).rectangle({-500, 0, 360, 1280}, {.colour = colours::red});
    const Shot shot(display, list);
    EXPECT_EQ(shot.bounds_of(colours::red).left, 110);
    EXPECT_EQ(shot.bounds_of(colours::red).right, 200);
    EXPECT_EQ(shot.bounds_of(colours::blue).right, 290);
}

TEST_F(Rendering, TextIsCentredOnItsPointAndItsOutlineStaysInk) {
    for (const Font font : {Font::t_font, Font::f_text, Font::font}) {
        const Shot shot = shoot([&](Canvas& canvas) {
            canvas.text("国国\n国国", {360, 640}, {.font = font, .scale = 1.6, .colour = colours::lime});
        });
        EXPECT_LT(distance(shot.bounds_of(colours::lime).centre(), screen_centre * scale), font_size(font).em / 14);
        EXPECT_EQ(shot.bounds_of(colours::ink).width() > 0, font != Font::t_font);
    }
}

TEST_F(Rendering, WhatTheDisplayFaceLacksComesFromThePlainOne) {
    const auto pixels_of = [&](char32_t character) {
        return display.typefaces().rasterise(Font::f_text, character, GlyphLayer::fill, 30).coverage;
    };
    constexpr char32_t in_no_font = U'\U0010FFFD';
    EXPECT_NE(pixels_of(U'★'), pixels_of(in_no_font));
    EXPECT_NE(pixels_of(U'燚'), pixels_of(in_no_font));
}

TEST_F(Rendering, TextSurvivesTheGlyphAtlasFillingUpInMidFrame) {
    const auto label = [](Canvas& canvas) { canvas.text("高塔 \xFF\xE4", {360, 200}); };
    const double alone = shoot(label).red_area();
    const Shot crowded = shoot([&](Canvas& canvas) {
        label(canvas);
        std::string crowd;
        for (int i = 0; i < 256; ++i)
            crowd += {'\xE5', static_cast<char>(0x90 + i / 64), static_cast<char>(0x80 + i % 64)};
        canvas.text(crowd, {360, 5000}, {.font = Font::font, .scale = 4});
        const auto lower = canvas.transformed({{0, 400}});
        label(canvas);
    });
    EXPECT_NEAR(crowded.red_area(), 2 * alone, 1);
}

// A screen about to open says what it will write; its letters are made on the side, and its first frame finds them.
TEST(ExpectedText, IsMadeAheadAndLooksAsTextMadeAsItIsDrawn) {
    constexpr std::string_view words = "高塔对决 第12层\n离线游玩中";
    constexpr std::array styles{TextStyle{.font = Font::f_text, .scale = 1.3}, TextStyle{.font = Font::t_font}};
    const auto write = [&](Canvas& canvas) {
        for (std::size_t i = 0; i < styles.size(); ++i) canvas.text(words, {360, 400.0 + 300 * i}, styles[i]);
    };
    const auto shot = [&](OffscreenDisplay& display) {
        DrawList list;
        Canvas canvas(list, {});
        write(canvas);
        display.renderer().draw(list);
        return display.capture();
    };
    const auto same = [](const Owned<SDL_Surface>& one, const Owned<SDL_Surface>& other) {
        return std::memcmp(one->pixels, other->pixels, static_cast<std::size_t>(one->pitch) * one->h) == 0;
    };

    OffscreenDisplay cold(540, 960, asset_folder());
    const auto drawn_cold = shot(cold);
    EXPECT_GT(cold.renderer().text().glyphs_made_here(), 20);

    OffscreenDisplay warmed(540, 960, asset_folder());
    TextPainter& text = warmed.renderer().text();
    for (int frame = 0; frame < 1000; ++frame) {
        DrawList list;
        Canvas canvas(list, {});
        for (const TextStyle& style : styles) canvas.expect_text(words, style);
        warmed.renderer().draw(list);
        if (frame > 0 && !text.making_glyphs_ahead()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(text.making_glyphs_ahead());
    EXPECT_TRUE(same(shot(warmed), drawn_cold));
    EXPECT_EQ(text.glyphs_made_here(), 0);
}

TEST_F(Rendering, TheBlendedAreaCountsEveryLayerWithinTheClip) {
    DrawList list;
    {
        Canvas canvas(list, {});
        canvas.rectangle({0, 0, 200, 100});
        canvas.rectangle({100, 0, 300, 100}, {.alpha = 0.5});
        const auto clip = canvas.clipped({0, 0, 720, 48});
        canvas.rectangle({0, 0, 720, 1280});
    }
    display.renderer().draw(list);
    EXPECT_NEAR(display.renderer().take_blended_area(), (200 * 100 * 2 + 720 * 48) * scale * scale, 1);
    EXPECT_EQ(display.renderer().take_blended_area(), 0);
}

TEST_F(Rendering, TheBlendedAreaOfTrianglesCountsOnlyTheirPartsWithinTheClip) {
    struct Case {
        const char* name;
        std::vector<Corner> corners;  ///< Three to a triangle, all in one batch.
        double area;
    };
    const Case cases[] = {
        {"within", {{{150, 150}}, {{250, 150}}, {{150, 250}}}, 5000},
        // Its corner beyond the clip's is cut off along both edges, and the clip's own corner along its side.
        {"across a corner", {{{200, 200}}, {{350, 200}}, {{200, 350}}}, 100 * 100 - 50 * 50 / 2},
        {"beyond", {{{400, 400}}, {{500, 400}}, {{400, 500}}}, 0},
        {"one of each",
         {{{150, 150}}, {{250, 150}}, {{150, 250}}, {{200, 200}}, {{350, 200}}, {{200, 350}}},
         5000 + 100 * 100 - 50 * 50 / 2},
    };
    for (const auto& [name, corners, area] : cases) {
        DrawList list;
        {
            Canvas canvas(list, {});
            const auto clip = canvas.clipped({100, 100, 300, 300});
            for (std::size_t i = 0; i < corners.size(); i += 3) canvas.strip(std::span(corners).subspan(i, 3));
        }
        display.renderer().draw(list);
        EXPECT_NEAR(display.renderer().take_blended_area(), area * scale * scale, 0.01) << name;
    }
}

/// A tower of translucent layers with a coin, a label and a sprite in front of it, as frame `f` of a short story.
DrawList tower_frame(int f) {
    DrawList list;
    const Vec2 view = f >= 5 ? Vec2{-10, 4} : Vec2{};
    {
        Canvas canvas(list, Affine{view});
        for (int floor = 0; floor < 6; ++floor) {
            const double top = floor * 220.0;
            canvas.rectangle({-12, top, 732, top + 200}, {.colour = Colour::from_hsv(40.0 * floor, 120, 160)});
            canvas.rectangle({-12, top + 20, 732, top + 240}, {.colour = colours::ink, .alpha = 0.4});
            canvas.sprite_part(Pic::arena_sky, {0, 0, 300, 150}, {100.0 + 50 * floor, top}, {.alpha = 0.6});
        }
        if (f != 4) canvas.sprite(Pic::coin, {300 + (f >= 2 ? 3.0 : 0.0), 500}, {.scale = 2, .angle = 20});
        if (f == 9) canvas.text("高塔", {200, 900}, {.scale = 2});
        list.backdrop_end = static_cast<std::uint32_t>(list.commands.size());
        canvas.sprite(Pic::bullet, {360, 640}, {.scale = 3});
        canvas.text("对决", {200, 1000}, {.scale = 2});
    }
    list.background = f >= 6 ? colours::near_black : colours::blue;
    return list;
}

/// By how many levels the two pictures differ in the channel of some pixel where they differ most. A picture drawn
/// from a texture with smoothing can differ by one level, as the rasteriser's sums round one way or the other.
int worst_difference(const SDL_Surface& a, const SDL_Surface& b) {
    const auto bytes = [](const SDL_Surface& picture) {
        return std::span(static_cast<const std::uint8_t*>(picture.pixels), std::size_t(picture.pitch) * picture.h);
    };
    int worst = 0;
    for (std::size_t i = 0; i < bytes(a).size(); ++i) worst = std::max(worst, std::abs(bytes(a)[i] - bytes(b)[i]));
    return worst;
}

// A screen that covers all with an opaque colour, as the dictionary does once it has faded in, hides what lies behind
// it: the scenery and the sprites before it are not drawn, nor their pages loaded.
TEST(Covers, AnOpaqueScreenLeavesAllBehindItUndrawn) {
    const auto frame = [](bool behind, double cover_alpha) {
        DrawList list;
        Canvas canvas(list, Affine{{0, -40}});
        if (behind) {
            canvas.sprite(Pic::wall, {360, 640}, {.scale = 3});
            list.backdrop_end = static_cast<std::uint32_t>(list.commands.size());
            canvas.sprite(Pic::coin, {300, 500}, {.scale = 2});
        }
        const auto screen = canvas.on_screen();
        canvas.rectangle(screen_box, {.colour = {42, 33, 80}, .alpha = cover_alpha});
        canvas.sprite(Pic::bullet, {360, 640}, {.scale = 3});
        return list;
    };
    const auto show = [](const DrawList& list) {
        OffscreenDisplay display(540, 960, asset_folder());
        display.renderer().draw(list);
        return std::tuple{display.capture(), display.renderer().take_blended_area(),
                          display.renderer().pictures().pages_loaded()};
    };
    const auto [covered, covered_area, covered_pages] = show(frame(true, 1));
    const auto [alone, alone_area, alone_pages] = show(frame(false, 1));
    EXPECT_EQ(worst_difference(*covered, *alone), 0);
    EXPECT_EQ(covered_area, alone_area);
    EXPECT_EQ(covered_pages, alone_pages);
    // Seen through, however little, all of it is drawn.
    const auto [_, seen_area, seen_pages] = show(frame(true, 0.99));
    EXPECT_GT(seen_area, covered_area);
    EXPECT_GT(seen_pages, covered_pages);
}

/// Shows the frames of the story painted afresh, then again with the scenery kept, in a window of the given size.
void tell_the_story(int width, int height, Drawing drawing) {
    OffscreenDisplay display(width, height, asset_folder(), drawing);
    const auto show = [&](DrawList list, bool keeping) {
        if (!keeping) list.backdrop_end = 0;
        display.renderer().draw(list);
        return std::pair{display.capture(), display.renderer().take_blended_area()};
    };
    constexpr int frames = 10;
    std::vector<std::pair<Owned<SDL_Surface>, double>> afresh;
    for (int f = 0; f < frames; ++f) afresh.push_back(show(tower_frame(f), false));
    // Once more, so that each picture is drawn from the copy that it keeps from then on.
    afresh.clear();
    for (int f = 0; f < frames; ++f) afresh.push_back(show(tower_frame(f), false));

    // 1, 3, 7 and 8 repeat the frame before; 2 moves the coin, 4 takes it away, 5 moves the view, 6 changes the
    // background and 9 adds a label to the scenery.
    for (int f = 0; f < frames; ++f) {
        const auto [kept, area] = show(tower_frame(f), true);
        EXPECT_LE(worst_difference(*kept, *afresh[f].first), 1) << f;
        if (f == 3 || f == 8) {
            EXPECT_LT(area, 0.6 * afresh[f].second) << f;
        }
    }
}

TEST(Scenery, KeptLooksAsWhenPaintedAfreshAndCostsLess) {
    for (const Drawing drawing : {Drawing::own_rasteriser, Drawing::sdl_renderer}) {
        tell_the_story(540, 960, drawing);
        tell_the_story(500, 960, drawing);  // With bars above and below.
    }
}

/// A frame of the title and one of a boss fight, as the game draws them.
std::vector<DrawList> frames_of_the_game(Typefaces& typefaces) {
    Duel duel;
    duel.fake.glyphs.real = &typefaces;
    duel.launch_to_title();
    duel.tick(60);
    std::vector<DrawList> frames{world().draw_list()};
    duel.start_run();
    duel.skip_to_floor(25);
    duel.await_fight();
    duel.fire();
    duel.tick(20);
    frames.push_back(world().draw_list());
    return frames;
}

/// Draws the frames with each device on an output of `size`: they must differ in few bytes and by little.
void compare_devices(const std::vector<DrawList>& frames, SDL_Point size, int worst = 32) {
    const auto captures = [&](Drawing drawing) {
        OffscreenDisplay display(size.x, size.y, asset_folder(), drawing);
        std::vector<Owned<SDL_Surface>> shown;
        for (const DrawList& frame : frames) {
            display.renderer().draw(frame);
            shown.push_back(display.capture());
        }
        return shown;
    };
    const auto ours = captures(Drawing::own_rasteriser);
    const auto sdls = captures(Drawing::sdl_renderer);
    for (std::size_t f = 0; f < frames.size(); ++f) {
        const auto bytes = [](const SDL_Surface& picture) {
            return std::span(static_cast<const std::uint8_t*>(picture.pixels), std::size_t(picture.pitch) * picture.h);
        };
        const auto a = bytes(*ours[f]), b = bytes(*sdls[f]);
        std::size_t apart = 0;
        for (std::size_t i = 0; i < a.size(); ++i) apart += std::abs(a[i] - b[i]) > 1;
        EXPECT_LT(static_cast<double>(apart) / a.size(), 0.01) << f << " at " << size.x;
        EXPECT_LE(worst_difference(*ours[f], *sdls[f]), worst) << f << " at " << size.x;
    }
}

// The rasteriser keeps its textures premultiplied and weighs texels in 256ths, so edges and filtered texels may round
// apart by a few levels: nothing more. At the size the window first opens at, a design unit is three quarters of a
// pixel, and every edge at 4k + 2 lies on the centres of a row of pixels.
TEST(Devices, TheTitleAndABossFightLookTheSameWhicheverDeviceDrawsThem) {
    Typefaces typefaces(asset_folder());
    const std::vector<DrawList> frames = frames_of_the_game(typefaces);
    for (const SDL_Point size : {SDL_Point{540, 960}, SDL_Point{720, 1280}}) {
        compare_devices(frames, size);
    }
}

// Flat colours, so that only the choice of pixels on an edge can tell the devices apart.
TEST(Devices, EdgesOnPixelCentresFallOnTheSameRowsWhicheverDeviceDrawsThem) {
    DrawList list;
    Canvas canvas(list, {});
    const auto square = [&](Vec2 from, double side, Colour colour) {
        const std::array<Corner, 4> corners{{{from, colour},
                                             {from + Vec2{side, 0}, colour},
                                             {from + Vec2{side, side}, colour},
                                             {from + Vec2{0, side}, colour}}};
        canvas.fan(corners);
    };
    // From 4k + 2 to 4k + 2 of the design screen: on centres of pixels at 540 wide.
    square({14, 14}, 12, colours::red);
    square({102, 30}, 40, colours::lime);
    // A diamond and a fan about a centre, whose slanting edges cross centres too.
    const std::array<Corner, 4> diamond{{{{202, 30}, colours::blue},
                                         {{242, 70}, colours::blue},
                                         {{202, 110}, colours::blue},
                                         {{162, 70}, colours::blue}}};
    canvas.fan(diamond);
    const std::array<Corner, 6> fan{{{{302, 302}, colours::orange},
                                     {{342, 302}, colours::orange},
                                     {{342, 342}, colours::orange},
                                     {{302, 342}, colours::orange},
                                     {{262, 342}, colours::orange},
                                     {{262, 262}, colours::orange}}};
    canvas.fan(fan);
    compare_devices({list}, {540, 960}, 0);
}

// SDL refuses a whole batch for one index that names no vertex, or for a count of indices not a multiple of three.
TEST(Devices, ATriangleThatCantBeDrawnIsLeftOutAndTheRestOfItsBatchIsDrawn) {
    constexpr float nowhere = std::numeric_limits<float>::quiet_NaN();
    constexpr float endless = std::numeric_limits<float>::infinity();
    constexpr SDL_Color red{255, 0, 0, 255};
    // A quad on the left half, and a triangle over the right half that each case spoils.
    const std::vector<SDL_Vertex> fine{{{0, 0}, red, {0, 0}},  {{8, 0}, red, {1, 0}}, {{8, 16}, red, {1, 1}},
                                       {{0, 16}, red, {0, 1}}, {{8, 0}, red, {0, 0}}, {{16, 0}, red, {1, 0}},
                                       {{16, 16}, red, {1, 1}}};
    struct Case {
        const char* what;
        std::vector<int> spoilt;  ///< Indices of the triangle between the quad's two.
        void (*spoil)(SDL_Vertex&);
    } cases[] = {
        {"an index before the first vertex", {4, 5, -1}, nullptr},
        {"an index past the last", {4, 5, 7}, nullptr},
        {"a huge index", {1 << 30, 5, 6}, nullptr},
        {"a corner that is not a number", {4, 5, 6}, [](SDL_Vertex& v) { v.position.x = nowhere; }},
        {"a corner infinitely far", {4, 5, 6}, [](SDL_Vertex& v) { v.position.y = endless; }},
        {"a texture coordinate that is not a number", {4, 5, 6}, [](SDL_Vertex& v) { v.tex_coord.y = nowhere; }},
        {"two indices left over", {4, 5}, nullptr},
    };
    for (const Drawing drawing : {Drawing::own_rasteriser, Drawing::sdl_renderer}) {
        OffscreenDisplay display(16, 16, asset_folder(), drawing);
        Device& device = display.device();
        const auto white = device.make_texture({1, 1}, Filter::nearest);
        const SDL_Color texel{255, 255, 255, 255};
        device.update(*white, {0, 0, 1, 1}, &texel, 4);
        for (const Case& c : cases) {
            std::vector<SDL_Vertex> vertices = fine;
            if (c.spoil != nullptr) c.spoil(vertices[6]);
            std::vector<int> indices{0, 1, 2};
            indices.insert(indices.end(), c.spoilt.begin(), c.spoilt.end());
            // Left over at the end, or a triangle in the middle of the batch.
            if (c.spoilt.size() % 3 == 0)
                indices.insert(indices.end(), {0, 2, 3});
            else
                indices.insert(indices.begin() + 3, {0, 2, 3});
            device.clear(colours::black);
            device.draw_triangles(white.get(), Blend::normal, vertices, indices);
            device.flush();
            const auto shown = display.capture();
            const auto* const pixels = static_cast<const std::uint8_t*>(shown->pixels);
            int left = 0, right = 0;
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) (x < 8 ? left : right) += pixels[y * shown->pitch + x * 3] == 255;
            }
            const char* const device_name = drawing == Drawing::sdl_renderer ? "SDL's renderer" : "ours";
            EXPECT_EQ(left, 8 * 16) << c.what << ", " << device_name;
            EXPECT_EQ(right, 0) << c.what << ", " << device_name;
        }
    }
}

TEST(Scenery, ChangesJoinWhereTheyOverlap) {
    using Areas = std::vector<SDL_Rect>;
    struct Case {
        const char* name;
        Areas areas;
        Areas joined;
    };
    const Case cases[] = {
        {"apart", {{0, 0, 10, 10}, {20, 0, 10, 10}}, {{0, 0, 10, 10}, {20, 0, 10, 10}}},
        {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
        {"a chain", {{0, 0, 10, 10}, {40, 0, 10, 10}, {8, 0, 35, 5}}, {{0, 0, 50, 10}}},
        {"empty ones drop", {{0, 0, 0, 10}, {3, 3, 4, 4}}, {{3, 3, 4, 4}}},
        {"too many", {{0, 0, 1, 1}, {10, 0, 1, 1}, {20, 5, 1, 1}}, {{0, 0, 21, 6}}},
    };
    for (const auto& [name, areas, joined] : cases) {
        const Areas found = merged(areas, 2);
        ASSERT_EQ(found.size(), joined.size()) << name;
        for (std::size_t i = 0; i < found.size(); ++i) EXPECT_TRUE(SDL_RectEquals(&found[i], &joined[i])) << name;
    }
}

/// The scale of the copy of a button that the renderer would draw at `shown` times its size.
double copy_drawn(PictureAtlas& atlas, double shown) {
    const Region region = atlas.find(Pic::spr_ui_btn, 0, shown);
    return region.box.width() * region.texture->size().x / info(Pic::spr_ui_btn).width;
}

TEST(PictureCopies, APictureAtRestIsDrawnFromTheSmallestCopyThatIsLargeEnough) {
    for (const auto& [shown, copy] : {std::pair{0.2, 0.25},
                                      {0.25, 0.25},
                                      {0.2502, 0.25},
                                      {0.27, 0.5},
                                      {0.75, 0.75},
                                      {0.8, 1.0},
                                      {1.5, 2.0},
                                      {50.0, 2.0}}) {
        OffscreenDisplay display(540, 960, asset_folder());
        EXPECT_NEAR(copy_drawn(display.renderer().pictures(), shown), copy, 0.01) << shown;
    }
}

// Frame by frame, with the scales it is drawn at in each.
TEST(PictureCopies, AZoomKeepsTheCopyItHasUntilItLooksSoftOrShimmersAndTakesTheSharpOneAtRest) {
    struct Frame {
        std::vector<double> shown, copies;
    };
    const Frame frames[] = {
        {{1.0}, {1.0}},
        {{0.5}, {1.0}},
        {{0.4}, {0.5}},
        {{0.6}, {1.0}},  // Of the copies it has loaded, one that is large enough comes first.
        {{1.3}, {1.0}},
        {{1.3}, {2.0}},
        {{0.7}, {1.0}},
        {{0.7}, {1.0}},  // At rest, too, though the sharp copy is at 0.75.
        // Drawn at two sizes in each frame, it is at rest at both.
        {{0.3, 0.6}, {0.5, 1.0}},
        {{0.3, 0.6}, {0.5, 1.0}},
    };
    OffscreenDisplay display(540, 960, asset_folder());
    PictureAtlas& atlas = display.renderer().pictures();
    for (std::size_t f = 0; f < std::size(frames); ++f) {
        atlas.begin_frame();
        for (std::size_t i = 0; i < frames[f].shown.size(); ++i) {
            EXPECT_NEAR(copy_drawn(atlas, frames[f].shown[i]), frames[f].copies[i], 0.01) << f << " " << i;
        }
    }
}

// Breathing, as the theatre's mascot does, here between 0.63 and 0.77 of its size once a second; after four seconds it
// zooms.
TEST(PictureCopies, APictureThatBreathesIsAtRestAndDrawnAsLargeAsItsBreathButAZoomOutOfItKeepsItsCopy) {
    OffscreenDisplay display(540, 960, asset_folder());
    PictureAtlas& atlas = display.renderer().pictures();
    const auto shown_at = [](int frame) { return 0.7 * (1 + 0.1 * std::sin(2 * std::numbers::pi * frame / 60)); };
    for (int frame = 0; frame < 240; ++frame) {
        atlas.begin_frame();
        const double copy = copy_drawn(atlas, shown_at(frame));
        if (frame >= 180) {
            EXPECT_NEAR(copy, 1.0, 0.01) << frame;
        }
    }
    for (const auto& [shown, copy] : {std::pair{0.8, 1.0}, {1.2, 1.0}, {1.3, 1.0}, {1.3, 2.0}}) {
        atlas.begin_frame();
        EXPECT_NEAR(copy_drawn(atlas, shown), copy, 0.01) << shown;
    }
}

TEST(PictureCopies, ALargePictureThatZoomsKeepsOnlyTheCopyItShows) {
    OffscreenDisplay display(540, 960, asset_folder());
    PictureAtlas& atlas = display.renderer().pictures();
    const auto page_bytes = [](const Region& region) {
        const SDL_Point size = region.texture->size();
        return std::size_t{4} * size.x * size.y;
    };
    for (const double shown : {0.75, 2.0, 0.75}) {
        atlas.begin_frame();
        EXPECT_EQ(atlas.loaded_bytes(), page_bytes(atlas.find(Pic::wall, 0, shown))) << shown;
    }
}

// The first page that a frame lacks has all the others it draws read side by side, the figures of a painted number
// among them, so that it waits about as long as for one.
TEST_F(Rendering, AFrameThatLacksPagesWaitsForThemSideBySide) {
    PictureAtlas& pictures = display.renderer().pictures();
    shoot([](Canvas& canvas) {
        canvas.sprite(Pic::spr_logo, {360, 300});
        canvas.text("+1234", {360, 800}, {.font = Font::Shadow_Font, .scale = 1.5});
    });
    EXPECT_GE(pictures.pages_loaded(), 2);
    EXPECT_EQ(pictures.take_most_pages_waited_for(), 1);
}

TEST_F(Rendering, APictureOutOfSightLoadsNoPage) {
    const auto pages_loaded = [&] { return display.renderer().pictures().pages_loaded(); };
    shoot([](Canvas& canvas) {
        canvas.sprite(Pic::spr_ui_btn, {-400, 640});
        const auto clip = canvas.clipped({0, 0, 100, 100});
        canvas.sprite(Pic::spr_ui_btn, {360, 640});
    });
    EXPECT_EQ(pages_loaded(), 0);
    shoot([](Canvas& canvas) { canvas.sprite(Pic::spr_ui_btn, {360, 640}); });
    EXPECT_EQ(pages_loaded(), 1);
}

TEST_F(Rendering, AFrameThatShowedMoreThanTheCeilingGivesItBackOnceItHasGoneAndOldPagesGoPastTheBudget) {
    PictureAtlas& atlas = display.renderer().pictures();
    atlas.begin_frame();
    for (std::size_t picture = 1; atlas.loaded_bytes() <= atlas.ceiling(); ++picture) {
        atlas.find(static_cast<Pic>(picture), 0, 2);
    }
    for (int frame = 0; frame < 2; ++frame) {
        atlas.begin_frame();
        atlas.find(Pic::spr_ui_btn, 0, 1);
    }
    EXPECT_LE(atlas.loaded_bytes(), atlas.ceiling());
    EXPECT_GT(atlas.loaded_bytes(), atlas.budget());
    for (long frame = 0; frame < PictureAtlas::recent_frames; ++frame) {
        atlas.begin_frame();
        atlas.find(Pic::spr_ui_btn, 0, 1);
    }
    EXPECT_LE(atlas.loaded_bytes(), atlas.budget());
}

// As the muzzle flash is in a fight, or a sparkle on the result screen.
TEST_F(Rendering, PagesDrawnNowAndThenStayWhileTheCeilingHolds) {
    PictureAtlas& atlas = display.renderer().pictures();
    std::size_t many = 1;
    atlas.begin_frame();
    for (; atlas.loaded_bytes() <= atlas.budget() + (atlas.ceiling() - atlas.budget()) / 2; ++many) {
        atlas.find(static_cast<Pic>(many), 0, 2);
    }
    const long loaded = atlas.pages_loaded();
    for (int frame = 1; frame < 4 * PictureAtlas::recent_frames; ++frame) {
        atlas.begin_frame();
        for (std::size_t picture = 1; picture < many; ++picture) {
            if ((frame + picture) % (PictureAtlas::recent_frames / 2) == 0) atlas.find(static_cast<Pic>(picture), 0, 2);
        }
    }
    EXPECT_EQ(atlas.pages_loaded(), loaded);
}

TEST_F(Rendering, EveryPictureCanBeShownInTurnWithinTheCeiling) {
    PictureAtlas& atlas = display.renderer().pictures();
    for (std::size_t picture = 1; picture < all_pictures().size(); ++picture) {
        atlas.begin_frame();
        ASSERT_NE(atlas.find(static_cast<Pic>(picture), 0, 1).texture, nullptr);
        ASSERT_LE(atlas.loaded_bytes(), atlas.ceiling());
    }
}

}  // namespace
}  // namespace td
