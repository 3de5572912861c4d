/*
 * Builds one test picture by hand: texts in several fonts and scales, shapes with varying strokes
 * and corners, and sprites that are scaled, turned, tinted and clipped. The three helpers append
 * to one Canvas over one DrawList, after a background rectangle that has to come first, and the
 * finished list goes to the snapshot.
 */
#include "assets/pictures.h"
#include "playtest/tour.h"
#include "runtime/canvas.h"

namespace td {
namespace {

void draw_texts(Canvas& canvas) {
    constexpr std::string_view passage = "高塔对决：瞄准敌人的头部，一枪爆头！攻击 +12.5%，霸王龙★ Tower Duel 2026。";
    double y = 30;
    for (const double scale : {0.9, 1.0, 1.2, 1.5}) {
        // The wrap width is divided by the scale so that their product stays 680: about 756 at
        // scale 0.9 and 453 at 1.5.
        canvas.text(
            passage, {20, y},
            {.font = Font::t_font, .align = Align::left, .anchor = Anchor::top, .scale = scale, .wrap = 680 / scale});
        y += 52 * scale;
    }
    for (const double scale : {0.5, 0.7, 1.0}) {
        canvas.rectangle(Box::around({360, y + 30}, 340, 25 * scale), {.colour = colours::teal, .corner = 12});
        canvas.text("开始游戏 ★240 继续挑战 鑫燚 Go!", {360, y + 30}, {.scale = scale, .colour = colours::yellow});
        y += 60;
    }
    canvas.text("爆头 1234", {200, 520}, {.font = Font::font, .angle = 8, .colour = colours::orange});
    canvas.text("通关", {560, 520}, {.font = Font::font, .scale = 2});
    canvas.text("+0123456789-*/.5万", {360, 630}, {.font = Font::Shadow_Font, .colour = colours::lime});
}

void draw_shapes(Canvas& canvas) {
    for (int i = 0; i < 6; ++i) {
        const Vec2 at{70.0 + 116 * i, 760};
        // The radii grow from 2 to 47, so each disc stays inside the outline of radius 52.
        canvas.circle(at, 2 + 9 * i, {.colour = colours::cyan});
        canvas.circle(at, 52, {.stroke = 0.5 + i});
        // Integer arithmetic gives six different pairs: stroke 0 or 4 from i % 2, corner 0, 12 or
        // 24 from i / 2. For i = 3 that is stroke 4 and corner 12.
        canvas.rectangle(Box::around(at + Vec2{0, 100}, 50, 30),
                         {.alpha = 0.6, .stroke = i % 2 * 4.0, .corner = i / 2 * 12.0});
        canvas.line(at + Vec2{-50, 150}, at + Vec2{50, 160.0 + 8 * i}, 0.5 + 1.5 * i, colours::yellow);
    }
}

void draw_pictures(Canvas& canvas) {
    double x = 20;
    for (const double scale : {0.12, 0.25, 0.5, 1.0}) {
        x += 60 * scale + 20;
        canvas.sprite(picture(Family::gun, 20), {x, 1190}, {.scale = scale});
        x += 60 * scale;
    }
    canvas.sprite(Pic::heart, {440, 1100}, {.scale = 2, .angle = 20});
    canvas.sprite(Pic::glow, {600, 1100}, {.tint = colours::orange, .blend = Blend::additive});
    // Kept in a named variable so that it lives until the function returns, past the sprite drawn
    // below.
    const auto window = canvas.clipped({400, 1180, 700, 1240});
    canvas.sprite(Pic::spr_ui_btn, {550, 1210});
}

/// Every kind of thing the renderer draws, for judging sharpness at some `--width`.
const Scene test_card("test_card", [](Tour& tour) {
    tour.launch();
    DrawList list;
    Canvas canvas(list, {});
    canvas.rectangle(screen_box, {.colour = {63, 49, 104}});
    draw_texts(canvas);
    draw_shapes(canvas);
    draw_pictures(canvas);
    tour.snap("test_card", list);
});

}  // namespace
}  // namespace td
