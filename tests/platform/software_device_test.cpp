#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/render/software_device.h"

namespace td {
namespace {

constexpr SDL_Color white{255, 255, 255, 255};

struct Rgba {
    int r, g, b, a;
};

/// A small offscreen picture, with the few ways of drawing on it that the renderer uses.
class SoftwareDrawing : public testing::Test {
protected:
    SoftwareDevice device{{8, 8}};

    SoftwareDrawing() { device.clear(colours::black); }

    std::unique_ptr<Texture> texture(SDL_Point size, Filter filter, const std::vector<SDL_Color>& texels) {
        auto made = device.make_texture(size, filter);
        device.update(*made, {0, 0, size.x, size.y}, texels.data(), size.x * 4);
        return made;
    }

    /// A rectangle in two triangles, as the renderer sends one.
    void quad(const Texture* texture, SDL_FRect at, SDL_Color colour = white, Blend blend = Blend::normal,
              SDL_FRect texels = {0, 0, 1, 1}) {
        const float right = at.x + at.w, bottom = at.y + at.h;
        const float u = texels.x + texels.w, v = texels.y + texels.h;
        const SDL_Vertex corners[] = {{{at.x, at.y}, colour, {texels.x, texels.y}},
                                      {{right, at.y}, colour, {u, texels.y}},
                                      {{right, bottom}, colour, {u, v}},
                                      {{at.x, bottom}, colour, {texels.x, v}}};
        const int indices[] = {0, 1, 2, 0, 2, 3};
        device.draw_triangles(texture, blend, corners, indices);
    }
    void triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color colour, Blend blend = Blend::additive) {
        const SDL_Vertex corners[] = {{a, colour, {}}, {b, colour, {}}, {c, colour, {}}};
        const int indices[] = {0, 1, 2};
        device.draw_triangles(nullptr, blend, corners, indices);
    }

    Rgba at(int x, int y) {
        std::uint8_t p[4];
        device.read_pixels({x, y, 1, 1}, p, 4);
        return {p[0], p[1], p[2], p[3]};
    }
};

void expect_near(Rgba found, Rgba expected, const std::string& where) {
    EXPECT_NEAR(found.r, expected.r, 1) << where;
    EXPECT_NEAR(found.g, expected.g, 1) << where;
    EXPECT_NEAR(found.b, expected.b, 1) << where;
}

// As OpenGL decides it in a window, whose rows it counts from the bottom up.
TEST_F(SoftwareDrawing, AQuadCoversThePixelsWhoseCentresItHoldsOnItsBottomAndLeftEdges) {
    // Centres at x = 1.5 and y = 3.5 lie on the left and bottom edges, those at 4.5 and 0.5 on the right and top.
    const SDL_FRect area{1.5, 0.5, 3, 3};
    const SDL_Color red{40, 0, 0, 255};
    const SDL_FPoint corners[] = {{1.5, 0.5}, {4.5, 0.5}, {4.5, 3.5}, {1.5, 3.5}};
    const auto in_quad = [](int x, int y) { return x >= 1 && x <= 3 && y >= 1 && y <= 3; };
    struct Case {
        const char* how;
        std::function<void()> draw;
    } cases[] = {
        {"as a rectangle", [&] { quad(nullptr, area, red, Blend::additive); }},
        {"split down one diagonal",
         [&] {
             triangle(corners[0], corners[1], corners[2], red);
             triangle(corners[0], corners[2], corners[3], red);
         }},
        {"split down the other, turned the other way",
         [&] {
             triangle(corners[1], corners[0], corners[3], red);
             triangle(corners[3], corners[2], corners[1], red);
         }},
    };
    for (const Case& c : cases) {
        device.clear(colours::black);
        c.draw();
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(at(x, y).r, in_quad(x, y) ? 40 : 0) << c.how << " at " << x << ", " << y;
        }
    }
}

TEST_F(SoftwareDrawing, AFanPaintsEveryPixelInsideItOnceWhereverItsSpokesCrossCentres) {
    // Spokes at every eighth of a turn from a pixel corner run through pixel centres on the diagonals.
    const SDL_FPoint centre{4, 4};
    std::vector<SDL_FPoint> rim;
    for (int i = 0; i < 8; ++i) {
        const double angle = i * std::numbers::pi / 4;
        rim.push_back({static_cast<float>(4 + 3.7 * std::cos(angle)), static_cast<float>(4 + 3.7 * std::sin(angle))});
    }
    for (int i = 0; i < 8; ++i) triangle(centre, rim[i], rim[(i + 1) % 8], {30, 0, 0, 255});

    const auto inside = [&](double x, double y) {
        for (int i = 0; i < 8; ++i) {
            const SDL_FPoint a = rim[i], b = rim[(i + 1) % 8];
            if ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) < 0) return false;
        }
        return true;
    };
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(at(x, y).r, inside(x + 0.5, y + 0.5) ? 30 : 0) << x << ", " << y;
    }
}

TEST_F(SoftwareDrawing, DrawingStaysWithinTheClipAndTheTargetButClearingDoesNot) {
    const SDL_Rect clip{2, 3, 3, 2};
    device.clip_to(&clip);
    quad(nullptr, {-4, -4, 20, 20}, {255, 0, 0, 255});
    device.fill({0, 0, 3, 8}, colours::blue);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool within = x >= 2 && x < 5 && y >= 3 && y < 5;
            const Rgba expected = !within ? Rgba{0, 0, 0, 255} : x < 3 ? Rgba{0, 0, 255, 255} : Rgba{255, 0, 0, 255};
            expect_near(at(x, y), expected, std::to_string(x) + ", " + std::to_string(y));
        }
    }
    device.clear(colours::lime);
    EXPECT_EQ(at(0, 0).g, 255);
    device.clip_to(nullptr);
    quad(nullptr, {6, 6, 9, 9}, {255, 0, 0, 255});
    EXPECT_EQ(at(7, 7).r, 255);
}

// What lies nowhere is left out, and what lies partly off a picture is read or written only where it lies on it.
TEST_F(SoftwareDrawing, NothingOutsideThePicturesIsReadOrWritten) {
    constexpr float nowhere = std::numeric_limits<float>::quiet_NaN();
    const auto plain = texture({1, 1}, Filter::linear, {{90, 0, 0, 255}});
    for (const SDL_FRect& place : {SDL_FRect{nowhere, 0, 8, 8}, SDL_FRect{0, 0, nowhere, 8},
                                   SDL_FRect{0, 0, std::numeric_limits<float>::infinity(), 8}}) {
        quad(nullptr, place, white, Blend::additive);
        quad(plain.get(), place);
    }
    quad(plain.get(), {0, 0, 8, 8}, white, Blend::normal, {nowhere, 0, 1, 1});
    const auto empty = device.make_texture({0, 0}, Filter::linear);
    quad(empty.get(), {0, 0, 8, 8});
    // Indices that name no vertex.
    const SDL_Vertex corners[] = {{{0, 0}, white, {}}, {{8, 0}, white, {}}, {{0, 8}, white, {}}};
    for (const int stray : {-1, 3, 1 << 30}) {
        const int indices[] = {0, 1, stray, stray, 1, 2};
        device.draw_triangles(nullptr, Blend::normal, corners, indices);
    }
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(at(x, y).r + at(x, y).g + at(x, y).b, 0) << x << ", " << y;
    }

    // A 2 x 2 patch, half of it off the bottom right corner.
    const std::vector<SDL_Color> patch(4, {0, 200, 0, 255});
    const auto small = texture({8, 8}, Filter::nearest, std::vector<SDL_Color>(64, {0, 0, 0, 255}));
    device.update(*small, {7, 7, 2, 2}, patch.data(), 2 * 4);
    quad(small.get(), {0, 0, 8, 8});
    EXPECT_EQ(at(7, 7).g, 200);
    EXPECT_EQ(at(6, 7).g, 0);
    std::uint8_t read[2 * 2 * 4] = {};
    device.read_pixels({7, 7, 2, 2}, read, 2 * 4);
    EXPECT_EQ(read[1], 200);
    EXPECT_EQ(read[2 * 4 + 1], 0);  // Off the picture: left as it was.
}

// Far beyond the texture, texels are those of its edges, however far: a picture of one colour stays that colour.
TEST_F(SoftwareDrawing, HugeButFiniteTextureCoordinatesSampleTheEdgesOfTheTexture) {
    constexpr float huge = 1e38F, largest = std::numeric_limits<float>::max();
    const std::vector<SDL_Color> green(100 * 100, {0, 200, 0, 255});
    const std::pair<SDL_FPoint, SDL_FPoint> far_corners[] = {
        {{0, huge}, {1, 0}}, {{0, 0}, {-huge, 1}}, {{largest, largest}, {1, -largest}}, {{huge, huge}, {huge, huge}}};
    for (const Filter filter : {Filter::linear, Filter::nearest}) {
        const auto picture = texture({100, 100}, filter, green);
        for (const auto& [first, second] : far_corners) {
            device.clear(colours::black);
            const SDL_Vertex corners[] = {{{0, 0}, white, first}, {{8, 0}, white, second}, {{0, 8}, white, {0, 1}}};
            const int indices[] = {0, 1, 2};
            device.draw_triangles(picture.get(), Blend::normal, corners, indices);
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x + y < 7; ++x) expect_near(at(x, y), {0, 200, 0, 255}, std::to_string(first.y));
            }
            EXPECT_EQ(at(7, 7).g, 0);
        }
    }
}

TEST_F(SoftwareDrawing, BothBlendsFollowTheirFormulas) {
    struct Case {
        Colour under;
        SDL_Color vertex;
        SDL_Color texel;
        Blend blend;
    } cases[] = {
        {colours::grey, {255, 0, 0, 255}, white, Blend::normal},
        {colours::grey, {255, 0, 0, 128}, white, Blend::normal},
        {colours::orange, {10, 200, 90, 51}, {200, 100, 255, 200}, Blend::normal},
        {colours::white, {0, 0, 0, 0}, white, Blend::normal},
        {colours::grey, {255, 255, 255, 255}, {0, 0, 0, 0}, Blend::normal},
        {colours::grey, {255, 64, 0, 128}, white, Blend::additive},
        {colours::orange, {200, 200, 200, 255}, {255, 128, 64, 100}, Blend::additive},
    };
    for (const Case& c : cases) {
        device.clear(c.under);
        // Rows of texels one to a pixel, and of one texel stretched: eight, for eight at a time, and six, for four at
        // a time and two alone.
        const auto row = texture({8, 1}, Filter::linear, std::vector(8, c.texel));
        const auto lone = texture({1, 1}, Filter::linear, {c.texel});
        for (const int width : {8, 6}) {
            const float y = width == 8 ? 0 : 2, w = static_cast<float>(width);
            quad(row.get(), {0, y, w, 1}, c.vertex, c.blend, {0, 0, w / 8, 1});
            quad(lone.get(), {0, y + 1, w, 1}, c.vertex, c.blend);
        }
        const double alpha = c.vertex.a / 255.0 * c.texel.a / 255.0;
        const auto expected = [&](int under, int vertex, int texel) {
            const double src = vertex / 255.0 * texel / 255.0 * alpha;
            const double out = c.blend == Blend::normal ? src + under / 255.0 * (1 - alpha) : src + under / 255.0;
            return static_cast<int>(std::lround(std::min(1.0, out) * 255));
        };
        const Rgba wanted{expected(c.under.red, c.vertex.r, c.texel.r), expected(c.under.green, c.vertex.g, c.texel.g),
                          expected(c.under.blue, c.vertex.b, c.texel.b), 255};
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < (y < 2 ? 8 : 6); ++x)
                expect_near(at(x, y), wanted, "case " + std::to_string(&c - cases));
        }
    }
}

TEST_F(SoftwareDrawing, LinearFilteringWeighsTheNearestTexelsAndClampsAtTheEdges) {
    const SDL_Color black{0, 0, 0, 255};
    const auto texels = texture({2, 1}, Filter::linear, {black, white});
    quad(texels.get(), {0, 0, 8, 1});
    // Centre x samples texel (x + 0.5) / 4 - 0.5, below 0 and above 1 the edge texels.
    const int expected[] = {0, 0, 32, 96, 159, 223, 255, 255};
    for (int x = 0; x < 8; ++x) EXPECT_NEAR(at(x, 0).r, expected[x], 1) << x;

    // Two texels down as well as across, each a quarter in from its neighbours.
    const auto square = texture({2, 2}, Filter::linear, {black, {255, 0, 0, 255}, {0, 255, 0, 255}, white});
    quad(square.get(), {0, 2, 4, 4});
    // A quarter of red and white across, a quarter of green and white down, a sixteenth of white.
    expect_near(at(1, 3), {64, 64, 16, 255}, "a quarter in each way");
}

TEST_F(SoftwareDrawing, OneTexelToAPixelGivesTheTexelsAndHalfwayGivesTheirMean) {
    std::vector<SDL_Color> texels;
    for (int i = 0; i < 9; ++i)
        texels.push_back({static_cast<std::uint8_t>(i * 30), 0, static_cast<std::uint8_t>(i), 255});
    const auto picture = texture({3, 3}, Filter::linear, texels);
    quad(picture.get(), {2, 1, 3, 3});
    for (int i = 0; i < 9; ++i) EXPECT_EQ(at(2 + i % 3, 1 + i / 3).r, i * 30) << i;

    device.clear(colours::black);
    quad(picture.get(), {2.5, 1, 3, 3});
    EXPECT_NEAR(at(3, 1).r, 15, 1);
    EXPECT_NEAR(at(4, 2).r, 135, 1);

    // A quarter of a pixel along, and turned round as a fighter facing left is: beyond the first pixel, each is a
    // quarter of one texel and three of the next, and the first takes the edge's.
    std::vector<SDL_Color> row;
    for (int i = 0; i < 6; ++i) row.push_back({static_cast<std::uint8_t>(i * 40), 0, 0, 255});
    const auto strip = texture({6, 1}, Filter::linear, row);
    quad(strip.get(), {0.25, 5, 6, 1});
    quad(strip.get(), {0.25, 6, 6, 1}, white, Blend::normal, {1, 0, -1, 1});
    EXPECT_EQ(at(0, 5).r, 0);
    EXPECT_EQ(at(0, 6).r, 200);
    for (int x = 1; x < 6; ++x) {
        EXPECT_NEAR(at(x, 5).r, 40 * x - 10, 1) << x;
        EXPECT_NEAR(at(x, 6).r, 210 - 40 * x, 1) << x;
    }
}

TEST_F(SoftwareDrawing, FilteringNeverBringsOutTheColourOfClearTexels) {
    const auto texels = texture({2, 1}, Filter::linear, {{255, 0, 0, 255}, {0, 255, 0, 0}});
    quad(texels.get(), {0, 0, 2, 1}, white, Blend::normal, {0.25f, 0, 0.5f, 1});  // Both centres halfway.
    expect_near(at(0, 0), {191, 0, 0, 255}, "a quarter in");
    expect_near(at(1, 0), {64, 0, 0, 255}, "three quarters in");
}

TEST_F(SoftwareDrawing, NearestFilteringTakesTheTexelUnderEachCentre) {
    const auto texels = texture({2, 1}, Filter::nearest, {{0, 0, 0, 255}, white});
    quad(texels.get(), {0, 0, 8, 1});
    for (int x = 0; x < 8; ++x) EXPECT_EQ(at(x, 0).r, x < 4 ? 0 : 255) << x;
}

// A window whose surface SDL can't make, as one too large for it, or on a display whose pixels it can't lay out: the
// game draws on unseen, and shows its frames again as soon as the window has a surface.
TEST(SoftwareDevice, AWindowThatLosesItsSurfaceGoesOnDrawingAndShowsFramesOnceItHasOneAgain) {
    const SdlVideo video("offscreen");
    const auto window = own(SDL_CreateWindow("", 0, 0, 8, 8, SDL_WINDOW_HIDDEN), "can't make a window");
    SoftwareDevice device(window.get());
    const auto frame = [&](Colour colour) {
        const SDL_Point size = device.output_size();
        device.clear(colour);
        const SDL_Color texel{255, 255, 255, 255};
        const auto picture = device.make_texture({1, 1}, Filter::nearest);
        device.update(*picture, {0, 0, 1, 1}, &texel, 4);
        const auto w = static_cast<float>(size.x), h = static_cast<float>(size.y);
        const SDL_Vertex corners[] = {{{0, 0}, texel, {0, 0}}, {{w, 0}, texel, {1, 0}}, {{0, h / 2}, texel, {0, 1}}};
        const int indices[] = {0, 1, 2};
        device.draw_triangles(picture.get(), Blend::normal, corners, indices);
        device.present();
        return size;
    };

    SDL_SetWindowSize(window.get(), 1 << 30, 8);
    ASSERT_EQ(SDL_GetWindowSurface(window.get()), nullptr);
    for (int lost = 0; lost < 3; ++lost) {
        SDL_Point drawn{};
        EXPECT_NO_THROW(drawn = frame(colours::blue));
        EXPECT_GT(drawn.x, 0);
    }

    SDL_SetWindowSize(window.get(), 16, 12);
    EXPECT_EQ(frame(colours::lime).x, 16);
    const SDL_Surface* const shown = SDL_GetWindowSurface(window.get());
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->w, 16);
    SDL_Color bottom_right{}, top_left{};
    SDL_GetRGBA(static_cast<const Uint32*>(shown->pixels)[11 * shown->pitch / 4 + 15], shown->format, &bottom_right.r,
                &bottom_right.g, &bottom_right.b, &bottom_right.a);
    SDL_GetRGBA(static_cast<const Uint32*>(shown->pixels)[0], shown->format, &top_left.r, &top_left.g, &top_left.b,
                &top_left.a);
    EXPECT_EQ(bottom_right.g, 255);
    EXPECT_EQ(bottom_right.r, 0);
    EXPECT_EQ(top_left.r, 255);
}

TEST(SoftwareDevice, TurnedPicturesSampleWhatLiesUnderEachPixelCentre) {
    // 12 x 12 texels stretched to 2.5 pixels a texel in the middle of 32 x 32, turned: by 30 degrees, the middle 8 x 8
    // as a picture lies in an atlas; a quarter round, as the title's gun is; and by 150 degrees the whole texture,
    // whose edges clamp.
    constexpr int side = 12;
    constexpr double scale = 2.5, centre = 16;
    const auto texel = [](int x, int y) {
        x = std::clamp(x, 0, side - 1), y = std::clamp(y, 0, side - 1);
        return Rgba{x * 21, y * 21, (x * 7 + y * 13) % 8 * 36, 255};
    };
    std::vector<SDL_Color> texels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Rgba t = texel(x, y);
            texels.push_back({std::uint8_t(t.r), std::uint8_t(t.g), std::uint8_t(t.b), 255});
        }
    }
    struct Turn {
        double angle;
        int margin;
    };
    double c = 0, s = 0;
    // From texels to pixels, and back.
    const auto place = [&](double u, double v) {
        const double x = (u - side / 2.0) * scale, y = (v - side / 2.0) * scale;
        return SDL_FPoint{static_cast<float>(centre + x * c - y * s), static_cast<float>(centre + x * s + y * c)};
    };
    const auto texel_at = [&](double x, double y) {
        const double dx = x - centre, dy = y - centre;
        return std::pair{(dx * c + dy * s) / scale + side / 2.0, (-dx * s + dy * c) / scale + side / 2.0};
    };
    const auto corner = [&](int u, int v) {
        return SDL_Vertex{place(u, v), white, {static_cast<float>(u) / side, static_cast<float>(v) / side}};
    };

    for (const auto [angle, margin] :
         {Turn{std::numbers::pi / 6, 2}, Turn{std::numbers::pi / 2, 2}, Turn{std::numbers::pi * 5 / 6, 0}}) {
        c = std::cos(angle), s = std::sin(angle);
        for (const Filter filter : {Filter::linear, Filter::nearest}) {
            SoftwareDevice device({32, 32});
            device.clear(colours::black);
            auto picture = device.make_texture({side, side}, filter);
            device.update(*picture, {0, 0, side, side}, texels.data(), side * 4);
            const int far = side - margin;
            const SDL_Vertex corners[] = {corner(margin, margin), corner(far, margin), corner(far, far),
                                          corner(margin, far)};
            const int indices[] = {0, 1, 2, 0, 2, 3};
            device.draw_triangles(picture.get(), Blend::normal, corners, indices);

            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    const auto [u, v] = texel_at(x + 0.5, y + 0.5);
                    // Only inside the picture, and where no rounding at a texel's edge can decide.
                    if (u < margin || v < margin || u > far || v > far) continue;
                    if (filter == Filter::nearest &&
                        (std::abs(u - std::round(u)) < 0.01 || std::abs(v - std::round(v)) < 0.01)) {
                        continue;
                    }
                    Rgba expected{};
                    if (filter == Filter::nearest) {
                        expected = texel(static_cast<int>(u), static_cast<int>(v));
                    } else {
                        const int i = static_cast<int>(std::floor(u - 0.5)), j = static_cast<int>(std::floor(v - 0.5));
                        const double a = u - 0.5 - i, b = v - 0.5 - j;
                        const auto mix = [&](auto channel) {
                            const double top = channel(texel(i, j)) * (1 - a) + channel(texel(i + 1, j)) * a;
                            const double bottom = channel(texel(i, j + 1)) * (1 - a) + channel(texel(i + 1, j + 1)) * a;
                            return static_cast<int>(std::lround(top * (1 - b) + bottom * b));
                        };
                        expected = {mix([](Rgba t) { return t.r; }), mix([](Rgba t) { return t.g; }),
                                    mix([](Rgba t) { return t.b; }), 255};
                    }
                    std::uint8_t found[4];
                    device.read_pixels({x, y, 1, 1}, found, 4);
                    const std::string where =
                        std::to_string(x) + ", " + std::to_string(y) + " at " + std::to_string(angle);
                    expect_near({found[0], found[1], found[2], found[3]}, expected, where);
                }
            }
        }
    }
}

TEST_F(SoftwareDrawing, CornerColoursAndAlphaBlendAcrossTheTrianglesTimesTheTexels) {
    // Red grows to the right and blue downwards, as the picture fades from opaque to a fifth.
    const SDL_Vertex corners[] = {{{0, 0}, {0, 0, 0, 255}, {}},
                                  {{8, 0}, {255, 0, 0, 255}, {}},
                                  {{8, 8}, {255, 0, 255, 51}, {}},
                                  {{0, 8}, {0, 0, 255, 51}, {}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    const auto halves_blue = texture({1, 1}, Filter::linear, {{255, 255, 128, 255}});
    for (const Texture* const texels : std::initializer_list<const Texture*>{nullptr, halves_blue.get()}) {
        device.clear(colours::black);
        device.draw_triangles(texels, Blend::normal, corners, indices);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const double across = (x + 0.5) / 8 * 255, down = (y + 0.5) / 8 * 255;
                const double alpha = (255 - (255 - 51) * (y + 0.5) / 8) / 255;
                const double blue = down * (texels != nullptr ? 128 / 255.0 : 1);
                const Rgba expected{static_cast<int>(std::lround(across * alpha)), 0,
                                    static_cast<int>(std::lround(blue * alpha)), 255};
                expect_near(at(x, y), expected, std::to_string(x) + ", " + std::to_string(y));
            }
        }
    }
}

// Runs of a few shaded pixels, as the spokes of a glow have, are painted by a loop of their own. Cut into slices one
// to three pixels wide, whose corners lie on the same exact gradient, a bar must come out as it does whole, where its
// runs are long enough for the loops that take four and eight pixels at a time.
TEST(ShadedRuns, ShortRunsPaintWhatLongOnesWould) {
    constexpr int width = 64, height = 12;
    // Alpha and red grow to the right and green downwards by whole steps, so that every slice meets the same sums.
    const auto corner = [](float x, float y) {
        const auto step = [](float value) { return static_cast<Uint8>(value); };
        return SDL_Vertex{{x, y}, {step(3 * x), step(20 * y), 90, step(2 * x + 8 * y)}, {}};
    };
    const auto paint = [&](Blend blend, const std::vector<float>& cuts) {
        std::vector<raster::Pixel> pixels(width * height);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            pixels[i] = raster::premultiplied(int(i * 7 % 256), int(i * 3 % 256), 200, 255);
        }
        const raster::Image image{pixels.data(), width, height, width};
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const int first = static_cast<int>(vertices.size());
            for (const auto& [x, y] :
                 {std::pair{cuts[i], 0.0F}, {cuts[i + 1], 0.0F}, {cuts[i + 1], 10.0F}, {cuts[i], 10.0F}}) {
                vertices.push_back(corner(x, y));
            }
            for (const int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
        }
        raster::Rasteriser rasteriser;
        rasteriser.aim(image, {0, 0, width, height});
        rasteriser.draw(nullptr, blend, vertices, indices);
        return pixels;
    };
    std::vector<float> slices{1};
    for (int i = 0; slices.back() < 60; ++i) slices.push_back(std::min(60.0F, slices.back() + 1 + i % 3));
    for (const Blend blend : {Blend::normal, Blend::additive}) {
        EXPECT_EQ(paint(blend, slices), paint(blend, {1, 60})) << static_cast<int>(blend);
    }
}

// What painting costs is counted as it goes, and decides whether the next frame is shared: a row a triangle crosses
// counts for many pixels, and a pixel sampled between texels for several, so that thin shapes and scaled pictures
// weigh what they take. The count is the same however the rows were shared out.
TEST(PaintingWork, RowsAndSamplingCountForMoreThanTheirPixels) {
    constexpr int side = 520;
    std::vector<raster::Pixel> texels(32 * 32);
    for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = raster::premultiplied(int(i % 32) * 8, 100, 50, 255);
    const raster::Texels picture{texels.data(), 32, 32, 32, true};
    std::vector<raster::Pixel> pixels(side * side);
    const raster::Image image{pixels.data(), side, side, side};
    const auto work = [&](const raster::Texels* with, SDL_FRect at, SDL_FRect uv, int shares = 1) {
        const SDL_Vertex corners[] = {{{at.x, at.y}, white, {uv.x, uv.y}},
                                      {{at.x + at.w, at.y}, white, {uv.x + uv.w, uv.y}},
                                      {{at.x + at.w, at.y + at.h}, white, {uv.x + uv.w, uv.y + uv.h}},
                                      {{at.x, at.y + at.h}, white, {uv.x, uv.y + uv.h}}};
        const int indices[] = {0, 1, 2, 0, 2, 3};
        double sum = 0;
        for (int share = 0; share < shares; ++share) {
            raster::Rasteriser rasteriser;
            rasteriser.aim(image, {0, 0, side, side}, {share, shares});
            rasteriser.draw(with, Blend::normal, corners, indices);
            sum += rasteriser.take_work();
            EXPECT_EQ(rasteriser.take_work(), 0);
        }
        return sum;
    };
    const double square = work(&picture, {0, 0, 32, 32}, {0, 0, 1, 1});  // A copy, a texel to a pixel.
    const double bar = work(&picture, {0, 0, 2, 512}, {0, 0, 1.0F / 16, 1});
    const double scaled = work(&picture, {0, 0, 32, 32}, {0.1F, 0.1F, 0.55F, 0.55F});
    const double plain = work(nullptr, {0, 0, 32, 32}, {});
    EXPECT_GE(square, 32 * 32);
    EXPECT_EQ(plain, square);
    EXPECT_GT(bar, 8 * square);  // As many pixels, in sixteen times the rows.
    EXPECT_GT(scaled, 2 * square);
    for (const int shares : {2, 3, 6}) {
        EXPECT_EQ(work(&picture, {0, 0, 32, 32}, {0.1F, 0.1F, 0.55F, 0.55F}, shares), scaled) << shares;
        EXPECT_EQ(work(&picture, {0, 0, 2, 512}, {0, 0, 1.0F / 16, 1}, shares), bar) << shares;
    }
}

// Frames as heavy as these, a turned picture over the whole output twice and a glow of thin spokes, are shared
// between threads on a machine of more than one core: the first once its own painting has come to enough, the others
// from the start. Each must come out as one thread alone paints it.
TEST(SharedFrames, HeavyFramesComeOutAsOneThreadPaintsThem) {
    constexpr SDL_Point size{720, 1280};
    std::vector<SDL_Color> texels;
    for (int i = 0; i < 64 * 64; ++i) texels.push_back({Uint8(i * 5), Uint8(i / 64 * 4), 90, Uint8(128 + i % 128)});
    const SDL_Vertex turned[] = {{{360, -500}, white, {0, 0}},
                                 {{1300, 640}, white, {1, 0}},
                                 {{360, 1780}, white, {1, 1}},
                                 {{-580, 640}, white, {0, 1}}};
    const int quad[] = {0, 1, 2, 0, 2, 3};
    std::vector<SDL_Vertex> glow{{{360, 640}, {255, 200, 90, 220}, {}}};
    std::vector<int> spokes;
    for (int i = 0; i < 300; ++i) {
        const double angle = i * 2 * std::numbers::pi / 300;
        glow.push_back(
            {{static_cast<float>(360 + 340 * std::cos(angle)), static_cast<float>(640 + 340 * std::sin(angle))},
             {255, 90, 30, 0},
             {}});
        spokes.insert(spokes.end(), {0, 1 + i, 1 + (i + 1) % 300});
    }
    const auto frame = [&](SoftwareDevice& device, const Texture& picture) {
        device.clear(colours::ink);
        for (int time = 0; time < 2; ++time) device.draw_triangles(&picture, Blend::normal, turned, quad);
        device.draw_triangles(nullptr, Blend::additive, glow, spokes);
        std::vector<std::uint8_t> pixels(std::size_t{4} * size.x * size.y);
        device.read_pixels({0, 0, size.x, size.y}, pixels.data(), size.x * 4);
        return pixels;
    };
    const auto painted = [&](SoftwareDevice::Threads threads, int frames) {
        SoftwareDevice device(size, threads);
        const auto picture = device.make_texture({64, 64}, Filter::linear);
        device.update(*picture, {0, 0, 64, 64}, texels.data(), 64 * 4);
        std::vector<std::vector<std::uint8_t>> shown;
        for (int time = 0; time < frames; ++time) shown.push_back(frame(device, *picture));
        return shown;
    };
    const auto alone = painted(SoftwareDevice::Threads::one, 1).front();
    const auto shared = painted(SoftwareDevice::Threads::as_in_a_window, 4);
    for (std::size_t time = 0; time < shared.size(); ++time) EXPECT_TRUE(shared[time] == alone) << time;
}

// A page is made ready on the thread that read it, in rows that may be longer than the picture, and then kept as it is.
TEST_F(SoftwareDrawing, PixelsMadeReadyAheadDrawAsThoseUpdatedInto) {
    constexpr SDL_Point size{5, 4};
    constexpr int pitch = 4 * 7;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(pitch) * size.y, 0xEE);
    std::vector<SDL_Color> texels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const SDL_Color texel{Uint8(40 * x), Uint8(60 * y), 200, Uint8(x == 0 ? 0 : 50 * x + 10 * y)};
            texels.push_back(texel);
            std::memcpy(&rows[static_cast<std::size_t>(y) * pitch + 4 * x], &texel, 4);
        }
    }
    Owned<SDL_Surface> read(
        SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), size.x, size.y, 32, pitch, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(read);
    device.make_ready(*read);
    const auto ready = device.texture_of(std::move(read), Filter::linear);
    const auto updated = texture(size, Filter::linear, texels);
    ASSERT_EQ(ready->size().x, size.x);
    ASSERT_EQ(ready->size().y, size.y);

    // Scaled and between texels, so that filtering reads every texel with its neighbours.
    const auto drawn = [&](const Texture& picture) {
        device.clear(colours::ink);
        quad(&picture, {0.3F, 0.2F, 7.4F, 7.5F});
        std::vector<std::uint8_t> pixels(4 * 8 * 8);
        device.read_pixels({0, 0, 8, 8}, pixels.data(), 8 * 4);
        return pixels;
    };
    EXPECT_EQ(drawn(*ready), drawn(*updated));
}

TEST_F(SoftwareDrawing, ATargetDrawnOnShowsEitherWayUpAndReadsBackInRows) {
    auto target = device.make_target({8, 8});
    device.draw_on(target.get());
    device.clear(colours::black);
    device.fill({0, 0, 8, 2}, colours::red);
    quad(nullptr, {0, 6, 8, 2}, {0, 0, 255, 255});
    device.draw_on(nullptr);
    device.clear(colours::white);

    device.show(*target, false);
    EXPECT_EQ(at(3, 0).r, 255);
    EXPECT_EQ(at(3, 7).b, 255);
    device.show(*target, true);
    EXPECT_EQ(at(3, 0).b, 255);
    EXPECT_EQ(at(3, 7).r, 255);
    EXPECT_EQ(at(3, 4).r + at(3, 4).b, 0);

    // A black row over a red one, further apart than they are long.
    std::uint8_t rows[2][12] = {};
    device.read_pixels({5, 5, 2, 2}, rows, 12);
    EXPECT_EQ(rows[0][0], 0);
    EXPECT_EQ(rows[0][3], 255);
    EXPECT_EQ(rows[1][0], 255);
    EXPECT_EQ(rows[1][4 + 2], 0);
    EXPECT_EQ(rows[1][8], 0);
}

// Rasterisers that share a batch's rows between them, each on a thread of its own, paint every row once: added
// colours show a row painted twice, and a row left out shows black.
TEST(SharedRows, RasterisersThatShareTheRowsPaintWhatOneWould) {
    constexpr int side = 61;
    std::vector<raster::Pixel> texels(16 * 16);
    for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = raster::premultiplied(int(i % 16) * 16, 90, 40, 200);
    const raster::Texels picture{texels.data(), 16, 16, 16, true};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    const auto corner = [&](float x, float y, float u, float v) {
        vertices.push_back({{x, y}, {200, 180, 255, 160}, {u, v}});
    };
    // A turned picture, an upright one, and a fan, over one another.
    corner(30, 2, 0, 0), corner(58, 30, 1, 0), corner(30, 58, 1, 1), corner(2, 30, 0, 1);
    corner(5.5F, 9.5F, 0, 0), corner(41.5F, 9.5F, 1, 0), corner(41.5F, 44.5F, 1, 1), corner(5.5F, 44.5F, 0, 1);
    for (const int first : {0, 4}) {
        for (const int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
    }
    corner(30, 30, 0.5F, 0.5F);
    for (int i = 0; i < 12; ++i) {
        const double angle = i * std::numbers::pi / 6;
        corner(static_cast<float>(30 + 25 * std::cos(angle)), static_cast<float>(30 + 25 * std::sin(angle)), 0, 0);
    }
    for (int i = 0; i < 12; ++i) indices.insert(indices.end(), {8, 9 + i, 9 + (i + 1) % 12});

    const auto paint = [&](int shares) {
        std::vector<raster::Pixel> pixels(side * side, raster::opaque(colours::ink));
        const raster::Image image{pixels.data(), side, side, side};
        for (int share = 0; share < shares; ++share) {
            raster::Rasteriser rasteriser;
            rasteriser.aim(image, {0, 3, side, side - 5}, {share, shares});
            rasteriser.draw(&picture, Blend::additive, vertices, indices);
            rasteriser.draw(nullptr, Blend::normal, vertices, indices);
        }
        return pixels;
    };
    const auto alone = paint(1);
    for (const int shares : {2, 3, 4}) EXPECT_EQ(paint(shares), alone) << shares;
}

// A batch of many small triangles is shared in bands of rows instead, each rasteriser clipped to its own band and
// passing over the triangles that lie wholly beyond it. That must neither paint a row twice nor leave one out, nor
// change how the triangles pair into rectangles: here dots and upright quads straddle the bands' edges, and two
// triangles that make no rectangle lie half beyond one.
TEST(SharedRows, RasterisersThatShareTheRowsInBandsPaintWhatOneWould) {
    constexpr int side = 64;
    std::vector<raster::Pixel> texels(8 * 8);
    for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = raster::premultiplied(int(i) * 4, 200, 30, 230);
    const raster::Texels picture{texels.data(), 8, 8, 8, true};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    const auto corner = [&](float x, float y, float u, float v, Uint8 alpha = 150) {
        vertices.push_back({{x, y}, {220, 190, 255, alpha}, {u, v}});
        return static_cast<int>(vertices.size()) - 1;
    };
    for (int dot = 0; dot < 40; ++dot) {  // A smoothed dot: a faint ring of its own colour round a fan.
        const float x = 3.3F + static_cast<float>(dot % 8) * 7.7F, y = 2.6F + static_cast<float>(dot / 8) * 12.9F;
        const int centre = corner(x, y, 0.5F, 0.5F);
        for (int i = 0; i < 8; ++i) {
            const double angle = i * std::numbers::pi / 4;
            corner(x + static_cast<float>(2.5 * std::cos(angle)), y + static_cast<float>(2.5 * std::sin(angle)), 0, 0);
            corner(x + static_cast<float>(3.5 * std::cos(angle)), y + static_cast<float>(3.5 * std::sin(angle)), 1, 1,
                   0);
        }
        for (int i = 0; i < 8; ++i) {
            const int inner = centre + 1 + 2 * i, next = centre + 1 + 2 * ((i + 1) % 8);
            indices.insert(indices.end(), {centre, inner, next, inner, inner + 1, next + 1, inner, next + 1, next});
        }
    }
    for (const float top : {-9.0F, 7.5F, 20.25F, 40.0F, 70.0F}) {  // Upright quads, some wholly off the picture.
        const int first = corner(10, top, 0, 0);
        corner(50, top, 1, 0), corner(50, top + 11.5F, 1, 1), corner(10, top + 11.5F, 0, 1);
        for (const int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
    }
    const int high = corner(2, -20, 0, 0), low = corner(60, 30, 1, 1);
    indices.insert(indices.end(), {high, corner(60, -20, 1, 0), corner(2, -8, 0, 1), high, low, corner(2, 30, 0, 1)});

    const SDL_Rect clip{1, 2, side - 3, side - 5};
    const auto paint = [&](int shares) {
        std::vector<raster::Pixel> pixels(side * side, raster::opaque(colours::ink));
        const raster::Image image{pixels.data(), side, side, side};
        for (int share = 0; share < shares; ++share) {
            const int from = clip.y + clip.h * share / shares, to = clip.y + clip.h * (share + 1) / shares;
            raster::Rasteriser rasteriser;
            rasteriser.aim(image, {clip.x, from, clip.w, to - from});
            rasteriser.draw(&picture, Blend::additive, vertices, indices);
            rasteriser.draw(nullptr, Blend::normal, vertices, indices);
        }
        return pixels;
    };
    const auto alone = paint(1);
    for (const int shares : {2, 3, 6, 11}) EXPECT_EQ(paint(shares), alone) << shares;
}

}  // namespace
}  // namespace td
