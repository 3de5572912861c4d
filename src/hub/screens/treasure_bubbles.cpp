/*
 * Shows the carried treasures as a cloud of bubbles that push each other apart, and lets the
 * player select one or hold it for its card. blow() drops the bubbles at random spots and grants a
 * few ticks of jostling, which step() spends on moving crowded pairs. The selection decides which
 * bubble sways and shows a tooltip, while info_n times the hold: 0 means that no press is being
 * timed. A positive info_n implies a valid selected_, which both the hold and its progress bar
 * rely on.
 */
#include "hub/screens/treasure_bubbles.h"

#include "assets/pictures.h"
#include "frame/easing.h"
#include "frame/effects/bar.h"
#include "frame/palette.h"
#include "hub/screens/captions.h"
#include "hub/screens/info_card.h"

namespace td {
namespace {

constexpr int last_shown_item = item::soul_pearl;
constexpr Vec2 cloud_centre{360, 500};
constexpr Box cloud_limits{50, 205, 670, 795};  ///< Between the title and the plate.

constexpr double gap = 81;
constexpr double gap_between_copies = 60;
constexpr double touch_radius = 35;
constexpr int long_press = 20;

Vec2 within_cloud(Vec2 at) {
    return {std::clamp(at.x, cloud_limits.left, cloud_limits.right),
            std::clamp(at.y, cloud_limits.top, cloud_limits.bottom)};
}

/// Says whether the two were too close.
bool separate(ui_item& a, ui_item& b) {
    constexpr double spare = 2;  // Overshooting a little lets a crowd come to rest.
    // Positive when the pair is too close. Two different treasures 71 apart overlap by 10, so each
    // moves 10 / 2 + 2 = 7 and they end up 85 apart.
    const double overlap = (a.type == b.type ? gap_between_copies : gap) - distance(a.at, b.at);
    if (overlap <= 0) return false;

    // Bubbles on the same spot have no direction between them, and blow() puts all copies of a
    // treasure on one spot, so chance picks the way.
    const double heading = a.at == b.at ? random_real(360) : direction_to(a.at, b.at);
    const Vec2 push = polar(overlap / 2 + spare, heading);
    // At the edge of the cloud the clamp may swallow part of the push. The pair then stays too
    // close and is pushed again in a later pass.
    a.at = within_cloud(a.at - push);
    b.at = within_cloud(b.at + push);
    return true;
}

void draw_bubble(Canvas& canvas, const ui_item& bubble, bool selected, double alpha) {
    // `atime` advances only for the selected bubble, so the others hold still at the phase where
    // they were left.
    const double sway = std::sin(bubble.atime);
    const Vec2 at = bubble.at + Vec2{0, 3 * std::sin(bubble.atime / 5)};
    const double angle = bubble.tilt + 10 * sway;
    if (selected)
        canvas.sprite(Pic::treasure_bubble, at,
                      {.scale = 0.9, .alpha = std::abs(sway) * alpha, .blend = Blend::additive});
    canvas.sprite(item_picture(bubble.type), at, {.scale = selected ? 0.8 : 0.68, .angle = angle, .alpha = alpha});
    canvas.sprite(Pic::treasure_bubble, at, {.scale = selected ? 0.84 : 0.72, .alpha = alpha});
}

/// Two pairs of lines that grow and shrink from opposite corners.
void trace_outline(Canvas& canvas, const Box& box, double sway, double alpha) {
    // The starting corners are top right and bottom left while sway is positive, otherwise bottom
    // right and top left. The change happens at zero, where the lines have no length, so no jump
    // is seen. At a full sway of 1 the four lines close the outline.
    const double rise = sway > 0 ? 1 : -1;
    for (const double side : {-1.0, 1.0}) {
        const Vec2 diagonal{side * box.width(), -side * rise * box.height()};
        const Vec2 corner = box.centre() + diagonal * 0.5;
        canvas.line(corner, corner - Vec2{diagonal.x * std::abs(sway), 0}, 2, colours::white, alpha);
        canvas.line(corner, corner - Vec2{0, diagonal.y * std::abs(sway)}, 2, colours::white, alpha);
    }
}

void draw_tooltip(Canvas& canvas, const ui_item& bubble, double bag_alpha) {
    constexpr double name_scale = 0.85;
    constexpr double effect_scale = 1.25;
    const std::string_view name = s_get_str(txt_item_name, bubble.type);
    const std::string effect = item_effect(bubble.type);
    const double risen = sinpro(bubble.str_alpha);
    const double alpha = risen * bag_alpha;

    const double widest =
        std::max(text_width(Font::f_text, name) * name_scale, text_width(Font::t_font, effect) * effect_scale);
    // Capped at half the screen, which also keeps the lower bound of the clamp below from passing
    // the upper one. Longer effect texts are fitted into the box instead.
    const double half_width = std::min(widest / 2 + 22, screen_centre.x);
    // Starts 135 pixels above the bubble and settles to 105 above it as `risen` goes from 0 to 1.
    const Vec2 centre{std::clamp(bubble.at.x, half_width, screen_width - half_width), bubble.at.y - 135 + 30 * risen};
    const Box box = Box::around(centre, half_width, 48);

    canvas.rectangle(box, {.colour = colours::dark_grey, .alpha = alpha});
    trace_outline(canvas, box, std::sin(bubble.atime), alpha);
    canvas.text(name, centre + Vec2{0, -20}, {.scale = name_scale, .alpha = alpha});
    canvas.text(effect, centre + Vec2{0, 22},
                {.font = Font::t_font, .scale = effect_scale, .alpha = alpha, .fit = box.width() - 20});
}

}  // namespace

// Adds to the bubbles already there. Copies share a starting spot and differ only in tilt until
// separate() drives them apart.
void TreasureBubbles::blow(const ItemCounts& carried) {
    for (int item = 1; item <= last_shown_item; ++item) {
        const Vec2 at = cloud_centre + Vec2{random_whole(-200, 200), random_whole(-200, 200)};
        for (int copy = 0; copy < carried[item]; ++copy) bubbles_.push_back({item, at, random_whole(-45, 45)});
    }
    // With eight passes a tick this allows at most 80 passes; step() stops sooner once a pass
    // moves nobody.
    jostling_ticks_ = 10;
}

void TreasureBubbles::step(bool listening) {
    // The work is bounded, since a hoard too large for the cloud would never come to rest.
    constexpr int passes_per_tick = 8;
    for (int pass = 0; jostling_ticks_ > 0 && pass < passes_per_tick; ++pass) {
        if (!push_apart()) jostling_ticks_ = 0;
    }
    if (jostling_ticks_ > 0) --jostling_ticks_;

    if (listening) {
        listen();
    } else {
        // Drops the timed press but not the selection, so the tooltip stays up.
        info_n = 0;
    }

    for (int index = 0; ui_item & bubble : bubbles_) {
        const bool selected = index++ == selected_;
        // A tooltip takes 10 ticks to appear and 7 to fade, so the old one may still be fading
        // while the next comes up.
        bubble.str_alpha = clamp01(bubble.str_alpha + (selected ? 0.1 : -0.15));
        if (selected) bubble.atime += 0.03;
    }
}

bool TreasureBubbles::push_apart() {
    bool moved = false;
    for (std::size_t a = 0; a < bubbles_.size(); ++a) {
        // Visits each pair once. The |= runs separate() even after something has moved, which a
        // short-circuiting || would skip.
        for (std::size_t b = 0; b < a; ++b) moved |= separate(bubbles_[a], bubbles_[b]);
    }
    return moved;
}

void TreasureBubbles::listen() {
    const Touch& pointer = input().pointer();
    if (pointer.pressed) {
        // The first bubble in reach claims the press, as they take their turns in the order they appeared.
        const auto first = std::ranges::find_if(
            bubbles_, [&](const ui_item& bubble) { return distance(bubble.at, pointer.at) < touch_radius; });
        const bool hit = first != bubbles_.end();
        // A press that hits no bubble clears the selection, and its tooltip fades.
        selected_ = hit ? static_cast<int>(first - bubbles_.begin()) : nobody;
        info_n = hit ? 1 : 0;
    }
    if (!pointer.held) info_n = 0;
    if (info_n > 0) keep_holding(pointer.at);
}

void TreasureBubbles::keep_holding(Vec2 pointer) {
    const ui_item& bubble = bubbles_[selected_];
    if (distance(pointer, bubble.at) >= touch_radius) {
        info_n = 0;
    } else if (info_n++ > long_press) {
        info_n = 0;
        open_item_card(bubble.type);
    }
}

void TreasureBubbles::draw(Canvas& canvas, double alpha) const {
    for (int index = 0; const ui_item& bubble : bubbles_) {
        if (index++ != selected_) draw_bubble(canvas, bubble, false, alpha);
    }
    // The selected bubble comes after the others so that its larger picture lies on top; tooltips
    // follow in a loop of their own, above every bubble.
    if (selected_ != nobody) draw_bubble(canvas, bubbles_[selected_], true, alpha);
    for (const ui_item& bubble : bubbles_) {
        if (bubble.str_alpha > 0) draw_tooltip(canvas, bubble, alpha);
    }
    // A brief tap shows no bar, as it waits for a count of 3; at 10 it is half full.
    if (info_n > 2) {
        const Box bar = Box::around(bubbles_[selected_].at + Vec2{0, -46}, 30, 3);
        draw_bar(canvas, bar, static_cast<double>(info_n) / long_press,
                 {colours::dark_grey, colours::white, colours::black});
    }
}

}  // namespace td
