/*
 * Draws the looping pictures of the manual. No sketch keeps any state: each works out its whole
 * scene from `easel.ticks`, taking the remainder for its place in the loop and `progress` for the
 * share of a phase that has passed, so the same tick gives the same timing. The small helpers at
 * the top place figures, guns, bullets and captions, and multiply in `easel.alpha` so that a
 * sketch fades with its page. Later calls cover earlier ones, so the backdrop comes first in every
 * sketch.
 */
#include "hub/screens/manual_sketches.h"

#include "assets/pictures.h"
#include "frame/app.h"
#include "frame/ids.h"

#include "frame/palette.h"
#include "hub/screens/portrait.h"

namespace td {
namespace {

constexpr Vec2 hero_feet{150, 615};
constexpr Vec2 foe_feet{575, 485};
// Hand positions are kept relative to the feet, here (162, 563), so a figure can be moved by
// changing its feet alone. Aim, bullets and guns all start from these points.
constexpr Vec2 hero_grip = hero_feet + Vec2{12, -52};
constexpr Vec2 foe_grip = foe_feet + Vec2{-10, -48};
constexpr Vec2 foe_head = foe_feet + Vec2{0, -100};
constexpr int revolver = gun::starter;

/// From 0 to 1 between two ticks of a loop.
double progress(int tick, int first, int last) { return clamp01(static_cast<double>(tick - first) / (last - first)); }

// `share` isn't held to 0 to 1. `sketch_jumping` passes 1.35 to get a point beyond the hero.
Vec2 between(Vec2 from, Vec2 to, double share) { return from + (to - from) * share; }

// Callers give the picture's own opacity, and the page's is multiplied in here. Calls that go
// straight to `easel.canvas`, such as those to `draw_centred`, have to pass `easel.alpha`
// themselves.
void put(const Easel& easel, Pic picture, Vec2 at, SpriteStyle style = {}) {
    style.alpha *= easel.alpha;
    easel.canvas.sprite(picture, at, style);
}

void label(const Easel& easel, std::string_view text, Vec2 at, double scale = 0.8, Colour colour = colours::white) {
    easel.canvas.text(text, at, {.scale = scale, .colour = colour, .alpha = easel.alpha});
}

void fill(const Easel& easel, const Box& box, Colour colour, double alpha = 1, double corner = 0) {
    easel.canvas.rectangle(box, {.colour = colour, .alpha = alpha * easel.alpha, .corner = corner});
}

void stand(const Easel& easel, const Portrait& portrait, Vec2 feet, Scale scale) {
    // Adding the place to the phase keeps figures that stand side by side from breathing in step.
    const double wave = std::sin(easel.ticks * 0.1 + feet.x);
    draw_portrait(easel.canvas, portrait, feet,
                  {.scale = scale, .breath = 0.03 * wave, .nod = 2 + 2 * wave, .alpha = easel.alpha});
}

/// Guns are painted pointing up.
void hold_gun(const Easel& easel, int gun, Vec2 grip, double aim) {
    // A gun aimed left is mirrored, or it would be upside down. An aim of 0 turns the upright
    // picture by -90 to point right; an aim of 180 turns it by 90 and flips it.
    const bool faces_left = std::cos(radians(aim)) < 0;
    put(easel, picture(Family::gun, gun), grip, {.scale = {faces_left ? -0.36 : 0.36, 0.36}, .angle = aim - 90});
}

void fly_bullet(const Easel& easel, Vec2 from, Vec2 to, double flown, Colour colour) {
    // Nothing is drawn at either end, and since `progress` stays at 0 before a flight and at 1
    // after it, callers needn't check whether the bullet is in the air.
    if (flown <= 0 || flown >= 1) return;
    const Vec2 at = between(from, to, flown);
    // The trail covers the last quarter of the path and thickens from clear to 0.7 at the bullet.
    // It is held at the start of the path: at 0.6 it begins at 0.35, but at 0.1 it begins at 0.
    easel.canvas.line({between(from, to, std::max(flown - 0.25, 0.0)), colour, 0}, {at, colour, 0.7 * easel.alpha}, 12);
    put(easel, Pic::bullet, at, {.scale = 0.3, .angle = direction_to(from, to), .tint = colour});
}

/// A mark that springs up as `age` leaves 0.
void pop(const Easel& easel, Pic picture, Vec2 at, double age, double scale) {
    // The sine makes the mark overshoot before it settles: the factor is 0.9 at an `age` of 0.5,
    // about 1.03 at 0.75 and 1 at the end, where it stays.
    if (age > 0) put(easel, picture, at, {.scale = scale * (age + 0.4 * std::sin(age * pi))});
}

// `height` is upwards, while y grows downwards. It lifts the figure and the grip together so the
// gun stays in the hand, but `aim` is used as given, so the caller must take it from the raised
// grip.
void draw_hero(const Easel& easel, double aim, double height = 0) {
    const Vec2 lift{0, -height};
    stand(easel, {picture(Family::hero_head, hero_cube), picture(Family::hero_body, hero_cube)}, hero_feet + lift,
          0.55);
    hold_gun(easel, revolver, hero_grip + lift, aim);
}

void draw_foe(const Easel& easel) {
    // Head and body are both placed by the neck, 69 above the feet. `sketch_head_hits` uses the
    // same 69 for the border between its two zones, so the two must change together.
    const Vec2 neck = foe_feet + Vec2{0, -69};
    put(easel, Pic::enemy_body, neck, {.scale = {-0.9, 1.15}, .tint = col_red});
    put(easel, Pic::enemy_head, neck, {.scale = {-1.9, 1.9}});
    hold_gun(easel, revolver, foe_grip, direction_to(foe_grip, hero_grip));
}

void draw_aim_line(const Easel& easel, double aim, Colour colour) {
    // The dots start 85 from the grip, beyond the 70 at which bullets appear, and end at 397, a
    // little short of the foe's grip some 422 away. Their opacity falls from 1 to 0.35 on the way.
    for (int dot = 0; dot < 14; ++dot) {
        easel.canvas.circle(hero_grip + polar(85 + 24 * dot, aim), 4,
                            {.colour = colour, .alpha = easel.alpha * (1 - dot / 20.0)});
    }
}

void draw_night(const Easel& easel) {
    constexpr double wall_height = 180;
    fill(easel, sketch_window, {70, 44, 96});
    for (int row = 0; row < 3; ++row) {
        put(easel, Pic::wall, {0, sketch_window.top + row * wall_height}, {.frame = row + 1, .alpha = 0.8});
    }
}

/// A floor of the tower, with stairs up to the foe's landing.
void draw_landing(const Easel& easel) {
    constexpr int steps = 5;
    constexpr Colour stone{176, 116, 74};
    constexpr Colour tread{232, 184, 116};
    draw_night(easel);
    // Runs from the landing down to the floor, because each block reaches to the bottom right of
    // the window and covers the lower part of the one before. Each step is 26 high, from 615 at
    // the floor to 485 at the landing; the opposite order would bury the stairs under the landing.
    for (int step = steps; step >= 0; --step) {
        const double top = hero_feet.y + (foe_feet.y - hero_feet.y) * step / steps;
        const double left = step == 0 ? sketch_window.left : 300 + 36 * step;
        fill(easel, {left, top, sketch_window.right, sketch_window.bottom}, mix(stone, colours::ink, 0.06 * step));
        fill(easel, {left - 5, top, step == 0 || step == steps ? sketch_window.right : left + 38, top + 10}, tread, 1,
             4);
    }
}

/// The two halves of the screen under the landing, as the player has set them, with a hand tapping one.
void draw_controls(const Easel& easel, bool taps_fire, bool finger_down) {
    for (const bool fire : {true, false}) {
        // In mode 1 both sides of the comparison are true for the fire half, which puts fire on
        // the left and jump on the right; in other modes they change places. The mode is read on
        // every draw, so the picture matches the setting.
        const bool on_left = fire == (app().control_mode == 1);
        const bool tapped = fire == taps_fire;
        const Vec2 at{on_left ? 205.0 : 515.0, 670};
        const Colour lit = fire ? col_red : col_blue;
        fill(easel, Box::around(at, 148, 32), tapped ? lit : colours::ink, tapped && finger_down ? 1 : 0.7, 20);
        label(easel, std::string(on_left ? "左半屏" : "右半屏") + (fire ? " 开火" : " 跳跃"),
              at - Vec2{tapped ? 26.0 : 0.0, 0}, 0.75);
        if (tapped)
            put(easel, Pic::tutorial_hand, at + Vec2{104, -20}, {.frame = finger_down, .scale = 0.5, .angle = 15});
    }
}

/// A shop's box, ready for its wares.
void draw_box(const Easel& easel, Vec2 at, Colour colour, double scale) {
    put(easel, Pic::offer_box, at, {.scale = scale, .tint = colour});
}

void draw_price(const Easel& easel, std::string_view name, std::string_view price, Vec2 box) {
    label(easel, name, box + Vec2{0, 108}, 0.75);
    put(easel, Pic::coin, box + Vec2{-30, 152}, {.scale = 1.1});
    label(easel, price, box + Vec2{16, 152}, 0.85, col_yellow);
}

}  // namespace

void sketch_aiming(const Easel& easel) {
    constexpr int shot = 100;
    const int tick = easel.ticks % 180;
    const double on_target = direction_to(hero_grip, foe_grip);
    // One whole swing, 16 degrees to either side: +16 at tick 25, -16 at tick 75 and back on the
    // foe at 100. `progress` then stays at 1, so the aim holds still for the shot and for the rest
    // of the loop.
    const double aim = on_target + 16 * std::sin(progress(tick, 0, shot) * 2 * pi);

    draw_landing(easel);
    draw_aim_line(easel, aim, std::abs(aim - on_target) < 4 ? col_yellow : colours::white);
    draw_foe(easel);
    draw_hero(easel, aim);
    // The bullet takes ticks 100 to 120, and the sparkle starts on the tick it arrives. The
    // remaining time up to 180 is a pause before the loop begins again.
    fly_bullet(easel, hero_grip + polar(70, aim), foe_grip, progress(tick, shot, shot + 20), col_yellow);
    pop(easel, Pic::p_sparkle, foe_grip, progress(tick, shot + 20, shot + 30), 0.9);
    label(easel, tick < shot ? "等瞄准线对上敌人……" : "就是现在！", {260, 290}, 0.95,
          tick < shot ? colours::white : col_yellow);
    draw_controls(easel, true, within(tick, shot - 4, shot + 25));
}

void sketch_jumping(const Easel& easel) {
    constexpr int leap = 60;
    constexpr int landing = 170;
    const int tick = easel.ticks % 200;
    const double airborne = progress(tick, leap, landing);
    // The root makes the jump rise fast and hang: a tenth of the way through it gives a height of
    // about 94, where the bare sine would give 53. The top of 170 comes halfway, at tick 115.
    const double height = 170 * std::sqrt(std::sin(airborne * pi));
    const bool slowed = within(tick, leap, landing);

    draw_landing(easel);
    if (slowed) fill(easel, sketch_window, col_blue, 0.25 * std::sin(airborne * pi));
    easel.canvas.circle(hero_grip, 105, {.colour = col_red, .alpha = 0.7 * easel.alpha, .stroke = 3});
    draw_foe(easel);
    draw_hero(easel, direction_to(hero_grip - Vec2{0, height}, foe_grip), height);
    // Covers 0.57 of the path in 30 ticks and the other 0.43 in the 110 of the jump, about a fifth
    // of the speed, which is the slow motion. The two shares add up to 1 and join without a jump
    // at tick 60.
    const double flown = 0.57 * progress(tick, 30, leap) + 0.43 * airborne;
    // The path runs on to 1.35 times the distance so the bullet passes under the hero. At the leap
    // it has come about 97 from the grip, just inside the red ring of 105; it crosses the grip
    // near tick 104, when the hero is almost at his highest.
    fly_bullet(easel, foe_grip, between(foe_grip, hero_grip, 1.35), flown, col_red);
    label(easel, slowed ? "子弹时间！" : "等子弹飞近……", {370, 275}, 0.95, slowed ? col_sky : colours::white);
    draw_controls(easel, false, within(tick, leap - 4, leap + 25));
}

void sketch_head_hits(const Easel& easel) {
    constexpr int volley = 110;
    const int tick = easel.ticks % volley;
    // Whole volleys take turns: ticks 0 to 109 aim at the head, 110 to 219 at the body, and so on.
    const bool at_head = easel.ticks / volley % 2 == 0;
    const Vec2 target = at_head ? foe_head : foe_feet + Vec2{0, -30};
    const double aim = direction_to(hero_grip, target);

    draw_landing(easel);
    const double neck = foe_feet.y - 69;
    // The two zones meet at the neck, at 416, with a gap of 4. The head target at 385 and the body
    // target at 455 each fall inside their own.
    fill(easel, {490, neck - 78, 660, neck - 2}, col_yellow, 0.3, 12);
    fill(easel, {490, neck + 2, 660, foe_feet.y}, colours::white, 0.15, 12);
    draw_aim_line(easel, aim, at_head ? col_yellow : colours::white);
    draw_foe(easel);
    draw_hero(easel, aim);
    fly_bullet(easel, hero_grip + polar(70, aim), target, progress(tick, 20, 40), col_yellow);
    if (at_head) pop(easel, Pic::mark_head_kill, foe_head + Vec2{0, -105}, progress(tick, 40, 52), 0.85);
    if (tick >= 40)
        label(easel, at_head ? "-20" : "-10", target + Vec2{-130, -50}, at_head ? 1.6 : 1,
              at_head ? col_yellow : colours::white);
    label(easel, "头部 伤害×2", {205, 670}, 0.9, col_yellow);
    label(easel, "身体 伤害×1", {515, 670}, 0.9);
}

void sketch_resistances(const Easel& easel) {
    struct Match {
        int gun;
        int boss;
        std::string_view name;
    };
    // By the gun's kind; each boss is shown with the kind that this gun beats.
    constexpr std::array<Match, 3> matches{{
        {gun::blaze, affix::counter_1, "火克草"},
        {gun::wasp, affix::jumping, "草克水"},
        {gun::deep_frost, affix::attack_1, "水克火"},
    }};

    draw_night(easel);
    // `kind` is also the frame of the badges, so the order of `matches` matters. The gun's badge
    // uses it as it is, and the boss's picture takes the frame one higher.
    for (int kind = 0; kind < std::ssize(matches); ++kind) {
        const Match& match = matches[kind];
        const double y = 300 + 165 * kind;
        // Sets the rows 40 ticks apart, firing from top to bottom: the first starts its loop at
        // tick 0, the second at 40 and the third at 80.
        const int tick = (easel.ticks + 40 * (3 - kind)) % 120;
        fill(easel, Box::around({360, y}, 300, 72), colours::ink, 0.65, 26);
        put(easel, Pic::spr_ui_res_w, {115, y}, {.frame = kind, .scale = 0.75});
        draw_centred(easel.canvas, picture(Family::gun, match.gun), {228, y},
                     {.scale = 0.46, .angle = -90, .alpha = easel.alpha});
        label(easel, match.name, {375, y - 36});
        // Swells for 20 ticks from tick 25, the moment at which the bullet below finishes its
        // flight.
        label(easel, "伤害×2", {375, y + 38}, tick >= 25 && tick < 45 ? 0.95 : 0.8, col_yellow);
        fly_bullet(easel, {290, y}, {480, y}, progress(tick, 0, 25), col_yellow);
        stand(easel, boss_portrait(match.boss), {500, y + 64}, {-0.8, 0.8});
        put(easel, Pic::spr_ui_res, {604, y}, {.frame = kind + 1, .scale = 0.78});
    }
}

void sketch_shop(const Easel& easel) {
    constexpr std::array<Vec2, 3> boxes{{{165, 430}, {360, 430}, {555, 430}}};
    const int tick = easel.ticks % 80;

    draw_night(easel);
    put(easel, Pic::shop_board_low, {360, 440}, {.scale = {0.9, 1.12}});
    draw_box(easel, boxes[0], colours::white, 0.8);
    put(easel, Pic::offer_life, boxes[0], {.scale = 0.95});
    draw_price(easel, "生命+2", "10", boxes[0]);
    draw_box(easel, boxes[1], col_blue, 0.8);
    draw_centred(easel.canvas, picture(Family::gun, gun::big_head), boxes[1],
                 {.scale = 0.52, .angle = -60, .alpha = easel.alpha});
    draw_price(easel, "新枪", "25", boxes[1]);
    draw_box(easel, boxes[2], col_green, 0.8);
    draw_centred(easel.canvas, picture(Family::outfit_head, outfit::barbarian), boxes[2],
                 {.scale = 0.66, .alpha = easel.alpha});
    draw_price(easel, "装备", "10", boxes[2]);
    // The hand spends one loop of 80 ticks on each box and then moves on: at tick 170 it is at the
    // third box, 10 ticks into its visit. The 80 must match the one that `tick` is taken from, or
    // the hand would move in the middle of a tap.
    put(easel, Pic::tutorial_hand, boxes[easel.ticks / 80 % 3] + Vec2{44, 20},
        {.frame = within(tick, 30, 55), .scale = 0.55, .angle = 20});
    label(easel, "点一下商品就能买下", {360, 682});
}

void sketch_sets(const Easel& easel) {
    // `shown`, `tiers` and `letters` are read with the same index and must stay equally long. Each
    // entry has 120 ticks: at tick 250 `current` is 2, which is outfit 12 with purple and the
    // letter A.
    constexpr std::array shown{1, 7, 12, 23, 29};
    constexpr std::array tiers{col_green, col_blue, col_purple, col_gold, col_red};
    constexpr std::array letters{"C", "B", "A", "S", "X"};
    constexpr int turn = 120;
    const int current = easel.ticks / turn % std::ssize(shown);
    const Portrait set = outfit_portrait(shown[current]);

    draw_night(easel);
    fill(easel, sketch_window, colours::ink, 0.45);
    for (const auto& [piece, x, name] : {std::tuple{set.head, 130.0, "头部"}, {set.body, 320.0, "衣服"}}) {
        draw_box(easel, {x, 355}, tiers[current], 0.68);
        draw_centred(easel.canvas, piece, {x, 355}, {.scale = 0.56, .alpha = easel.alpha});
        label(easel, name, {x, 462});
    }
    label(easel, "+", {225, 355}, 1.4);
    label(easel, "=", {422, 355}, 1.4);
    put(easel, Pic::card_ring, {555, 345}, {.angle = easel.ticks * 1.0, .tint = tiers[current]});
    // A short bounce whenever the set changes: the scale goes from 0.62 to 0.72 at tick 7 and is
    // back at 14, where `progress` stays until the next change.
    stand(easel, set, {555, 432}, 0.62 + 0.1 * std::sin(progress(easel.ticks % turn, 0, 14) * pi));
    label(easel, "套装效果！", {560, 478}, 0.85, col_yellow);

    fill(easel, {60, 525, 660, 700}, colours::ink, 0.7, 26);
    for (int tier = 0; tier < std::ssize(shown); ++tier) {
        const double x = 130 + 115 * tier;
        stand(easel, outfit_portrait(shown[tier]), {x, 648}, tier == current ? 0.4 : 0.32);
        label(easel, letters[tier], {x, 674}, 0.9, tiers[tier]);
    }
}

void sketch_theatre(const Easel& easel) {
    constexpr double boards = 590;
    // The absolute value turns the wave into hops that rise up to 46 and never sink below the
    // boards. The phase sets performers apart; the two puppets get -0.8 and 0.8.
    const auto hop = [&](double phase) { return 46 * std::abs(std::sin(easel.ticks * 0.06 + phase)); };

    put(easel, Pic::theatre_back_curtain, {0, sketch_window.bottom}, {.tint = col_purple});
    put(easel, Pic::theatre_hangings, {sketch_window.left, sketch_window.top + 20}, {.scale = 0.88});
    put(easel, Pic::stage_apron, {sketch_window.left, boards - 4}, {.scale = 0.88});
    // One pass for each half of the stage, with `side` mirroring places, pictures and aims so that
    // the puppets face each other. The left one aims at 10 degrees and the right one at 170, both
    // a little upwards.
    for (const int side : {-1, 1}) {
        const Vec2 feet{360.0 + 150 * side, boards - hop(side * 0.8)};
        stand(easel, {Pic::stage_puppet_head, Pic::stage_puppet_body}, feet, {-0.8 * side, 0.8});
        hold_gun(easel, side < 0 ? 27 : 32, feet + Vec2{-8.0 * side, -40}, 90 + 80 * side);
        const double edge = side < 0 ? sketch_window.left : sketch_window.right;
        put(easel, Pic::theatre_drape, {edge, sketch_window.top}, {.scale = {-0.7 * side, 0.48}});
    }
    // Comes after the loop so that it hangs in front of the tops of both drapes.
    put(easel, Pic::theatre_valance, {sketch_window.left, sketch_window.top}, {.scale = 0.88});
    put(easel, Pic::s_star, {360, 430 - hop(0) / 4},
        {.frame = 1, .scale = 0.85, .angle = 10 * std::sin(easel.ticks * 0.05)});
    label(easel, "站到最后的木偶，会把奖品送给你！", {360, 688}, 0.8, col_yellow);
}

}  // namespace td
