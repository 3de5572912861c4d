#include "run/tutorial.h"

#include "frame/app.h"
#include "frame/depths.h"
#include "frame/game.h"
#include "frame/text_layout.h"
#include "run/hero/player.h"
#include "run/screens/menu.h"
#include "shop/shop.h"

namespace td {
namespace {

struct Hint {
    Box box;
    Vec2 anchor;  ///< At the top of the text.
    Align align;
    std::string_view text;
};

// clang-format off
/// By step, with the trigger on the left half and the coming-boss button on the right. The two halves keep clear of
/// the pause button, which the dimming then covers whole (pausing waits until the hint is done), and of the hearts.
constexpr auto hints = std::to_array<Hint>({
    // left  top  right bottom  anchor
    {{ 10,  140, 360, 1170}, {180,  400}, Align::centre, "点击这里\n开火"},
    {{370,  140, 710, 1000}, {540,  400}, Align::centre, "点击这里\n跳跃躲避子弹"},
    {{ 70,  360, 250,  620}, {160,  260}, Align::centre, "点击消耗金币\n购买属性"},
    {{470,  360, 650,  620}, {560,  260}, Align::centre, "点击消耗金币\n购买武器"},
    {{540, 1150, 720, 1280}, {680, 1015}, Align::right,  "点击这里\n装弹完毕后\n可以切换武器"},
    {{ 44,  240, 156,  364}, { 50,  400}, Align::left,   "点击这里\n花少量金币刷新道具\n刷出合适的装备"},
    {{ 70,  360, 250,  620}, {160,  225}, Align::centre, "套装出现了！\n点击这里\n购买N1头部装备"},
    {{470,  360, 650,  620}, {560,  260}, Align::centre, "点击这里\n购买N1衣服装备"},
    {{ 10,   50, 680,  230}, {360,  260}, Align::centre, "获得了套装属性！\n装备购买等级也提升了！\n可以购买更多高级的装备\n"
                                                         "不断购买更高级的套装提升自己吧\n\n点击区域继续游戏"},
    {{524,  142, 636,  250}, {640,  284}, Align::right,  "点击这里查看\n后续头目详情\n(也可以在暂停画面里查看)"},
    {{ 20,  540, 700,  800}, {360,  830}, Align::centre, "这是后面层数头目的\n技能和对应的属性\n"
                                                         "参照克制表可以更轻松的战胜他们\n\n点击区域继续游戏"},
    {{220, 1000, 500, 1130}, {360,  900}, Align::centre, "点击这里查看当前的装备与武器\n还有已经获取的宝物"},
});
// clang-format on
static_assert(hints.size() == tut_done);

Hint mirrored(Hint hint) {
    hint.box = {screen_width - hint.box.right, hint.box.top, screen_width - hint.box.left, hint.box.bottom};
    hint.anchor.x = screen_width - hint.anchor.x;
    if (hint.align != Align::centre) hint.align = hint.align == Align::left ? Align::right : Align::left;
    return hint;
}

bool changes_sides(int step) {
    if (step == tut_fire || step == tut_jump) return !app().control_mode;
    const sys_choose* const shop = find<sys_choose>();
    return step == tut_boss_line && shop != nullptr && shop->pdir != 0;
}

Hint current_hint() {
    const int step = game().g_guide;
    return changes_sides(step) ? mirrored(hints[step]) : hints[step];
}

/// Some steps are shown only by the end of the one before. An interrupted lesson starts over, or it could never end.
int start_of_lesson(int step) {
    switch (step) {
        case tut_buy_gun: return tut_buy_stat;
        case tut_buy_head:
        case tut_buy_body: return tut_refresh;
        case tut_set_bonus:
        case tut_boss_skills: return tut_boss_line;
        default: return step;
    }
}

void draw_guide(Canvas& canvas, const Box& box, double pulse) {
    constexpr double dimming = 0.7;
    const auto screen = canvas.on_screen();
    for (const Box& side : {Box{0, 0, screen_width, box.top}, Box{0, box.bottom, screen_width, screen_height},
                            Box{0, box.top, box.left, box.bottom}, Box{box.right, box.top, screen_width, box.bottom}}) {
        canvas.rectangle(side, {.colour = colours::near_black, .alpha = dimming});
    }
    canvas.rectangle(box, {.colour = cream, .alpha = dimming, .stroke = 2});
    for (const double x : {box.left, box.right}) {
        for (const double y : {box.top, box.bottom}) canvas.circle({x, y}, 5);
    }

    const double share = 0.5 - pulse * 0.2;
    canvas.rectangle(Box::around(box.centre(), box.width() * share, box.height() * share),
                     {.alpha = pulse, .corner = 12});
}

/// On a card, because it often lies over the shop's own captions. The card keeps clear of the screen's edges.
void draw_instruction(Canvas& canvas, const Hint& hint) {
    constexpr double scale = 0.8;
    constexpr double margin = 20;  // The rim of the card lies outside its box.
    const Vec2 size{text_width(Font::f_text, hint.text) * scale,
                    line_count(hint.text) * font_size(Font::f_text).line_height * scale};
    const double lead = hint.align == Align::left ? 0 : hint.align == Align::centre ? size.x / 2 : size.x;
    const Vec2 corner = hint.anchor - Vec2{lead, 0};
    const Box card = Box::spanning(corner - Vec2{8, 0}, corner + size + Vec2{8, 0}).grown(14);
    const Vec2 nudge{std::max(margin - card.left, 0.0) - std::max(card.right - (screen_width - margin), 0.0), 0};

    const auto screen = canvas.on_screen();
    draw_card(canvas, card + nudge, 1);
    draw_real_text(canvas, hint.anchor + nudge, hint.text, 1, {.align = hint.align, .anchor = Anchor::top});
}

}  // namespace

void sys_guide::on_create() {
    lasting = true;
    depth = depths::tutorial;
    game().g_guide = start_of_lesson(game().g_guide);
}

void sys_guide::step() {
    atime += 0.1;

    // A hint must not outlive the run that it speaks of. It comes back at its next occasion.
    const player* const hero = find<player>();
    if (_guide_show && (hero == nullptr || !hero->alive())) {
        _guide_show = false;
        game().g_guide = start_of_lesson(game().g_guide);
    }
}

void sys_guide::draw(Canvas& canvas) {
    if (!guide_now()) return;
    const Hint hint = current_hint();
    draw_guide(canvas, hint.box, std::abs(std::sin(atime)) * 0.2);
    draw_instruction(canvas, hint);
}

void guide_show(TutorialStep step) {
    sys_guide* const guide = find<sys_guide>();
    if (guide != nullptr && step == game().g_guide) guide->_guide_show = true;
}

void guide_pass(TutorialStep step) {
    if (step != game().g_guide || !guide_now()) return;
    find<sys_guide>()->_guide_show = false;
    game().GAME_SPEED = 1;
    SC_INI_W("g_guide", ++game().g_guide);
}

bool guide_now() {
    const sys_guide* const guide = find<sys_guide>();
    return guide != nullptr && guide->_guide_show && game().g_guide < tut_done;
}

std::optional<Box> guide_box() { return guide_now() ? std::optional(current_hint().box) : std::nullopt; }

}  // namespace td
