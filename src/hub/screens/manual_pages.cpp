/*
 * Holds the manual's pages as a constant table and lays out whichever one is asked for. A page
 * names its heading, motto, three tips and a function that draws its moving picture, so adding or
 * reordering pages is a matter of the table and `manual_page_count`. `draw_manual_page` goes from
 * the wallpaper up, passing one `alpha` to every part so that the page fades as a whole; the tick
 * count goes to the picture alone.
 */
#include "hub/screens/manual_pages.h"

#include "assets/pictures.h"
#include "hub/screens/manual_sketches.h"
#include "hub/screens/portrait.h"
#include "hub/screens/wallpaper.h"

namespace td {
namespace {

struct Tip {
    Pic icon;
    std::string_view text;
};

// One row of `pages`. The table must have as many rows as `manual_page_count`: with fewer it would
// still compile, but the last rows would be empty and their null `draw_sketch` would be called.
struct Page {
    std::string_view heading;
    void (*draw_sketch)(const Easel&);
    std::string_view motto;
    std::array<Tip, 3> tips;
};

// clang-format off
constexpr std::array<Page, manual_page_count> pages{{
    {"瞄准与开火", sketch_aiming, "看准了，再开枪", {{
        {Pic::spr_r_lock, "枪口会自己上下摆动，\n瞄准线对上敌人时点击开火。"},
        {Pic::sprite27_skull_1123, "子弹打空，敌人就会立刻反击，\n拖得太久他也会先动手。"},
        {Pic::s_gunnum, "弹药打光会换回默认枪。装弹完毕后，\n点右下角的枪可以切换武器。"}}}},
    {"跳跃与闪避", sketch_jumping, "越惊险，越从容", {{
        {Pic::tutorial_hand, "点击屏幕的另一半就能跳跃，\n让子弹从脚下飞过去。"},
        {Pic::mark_air_hit, "等子弹贴近再起跳，会进入子弹时间：\n世界变慢，正好在空中还击。"},
        {Pic::btn_controls, "左右手不顺？\n在设置的「操作模式」里可以对调。"}}}},
    {"爆头", sketch_head_hits, "抬高一点，伤害翻倍", {{
        {Pic::mark_head_hit, "命中头部造成双倍伤害，\n对付头目尤其划算。"},
        {Pic::mark_head_kill, "爆头击杀能拿到额外的分数，\n不少枪支和宝物也靠爆头发动。"},
        {Pic::mark_air_hit, "跳在空中爆头击杀，得分还会更高。\n艺高人胆大，试试看！"}}}},
    {"头目与克制", sketch_resistances, "火克草，草克水，水克火", {{
        {Pic::sprite27_skull_1123, "每五层守着一名头目，\n各有各的本领，也各有一种属性。"},
        {Pic::spr_ui_res_w, "枪的属性克制头目时伤害加倍，\n被克制时伤害只剩一半。"},
        {Pic::btn_boss_line, "暂停画面和商店里能看到后续头目，\n提前备好两把不同属性的枪。"}}}},
    {"商店", sketch_shop, "金币带不走，放心花", {{
        {Pic::wheel_icon, "打倒头目后商店开张，\n生命、攻击、枪支和装备都有得卖。"},
        {Pic::btn_refresh, "不满意就花金币刷新，一次比一次贵；\n长按枪支、装备或宝物可以看详情。"},
        {Pic::btn_keep, "暂时买不起的商品可以先点「保存」，\n下一家商店里再买。"}}}},
    {"套装与宝物", sketch_sets, "穿成一套，才见真章", {{
        {Pic::btn_draw_outfit, "头部和衣服各有加成，\n凑成同一套还能激活套装效果。"},
        {Pic::spr_out_rank_3, "凑齐套装、买下好枪会提升购买等级，\n商店随之摆出更高级的货。"},
        {Pic::btn_item_book, "宝物在整局里一直生效，大多能叠加，\n在「装备详情」里随时查看。"}}}},
    {"星星与剧场", sketch_theatre, "每一次倒下，都不白费", {{
        {Pic::s_star, "每局结算都会获得星星，\n爬得越高，星星越多。"},
        {Pic::btn_draw_gun, "花100星星看一场木偶戏，赢家的枪或\n装备就归你，以后会在商店里出现。"},
        {Pic::btn_train, "训练能给枪加暴击、给装备加格挡；\n星星还能解锁英雄、提升能力。"}}}},
}};
// clang-format on

constexpr Colour dusk{63, 49, 104};
constexpr Colour gold{255, 210, 63};
constexpr Colour cream{255, 246, 227};

void draw_sketch(const Easel& easel, const Page& page) {
    easel.canvas.rectangle(sketch_window.grown(14), {.colour = colours::ink, .alpha = easel.alpha, .corner = 22});
    easel.canvas.rectangle(sketch_window.grown(10), {.colour = cream, .alpha = easel.alpha, .corner = 18});
    easel.canvas.rectangle(sketch_window.grown(3), {.colour = colours::ink, .alpha = easel.alpha, .corner = 6});
    const auto window = easel.canvas.clipped(sketch_window);
    page.draw_sketch(easel);
}

void draw_page_dots(Canvas& canvas, int page, double alpha) {
    for (int dot = 0; dot < manual_page_count; ++dot) {
        // Centres the row on the screen. With seven pages the dots run from -108 to 108 around the
        // middle, 36 apart. Dividing by 2.0 keeps the half step that an even number of pages would
        // need.
        const Vec2 at{screen_centre.x + (dot - (manual_page_count - 1) / 2.0) * 36, 842};
        if (dot == page) {
            canvas.sprite(Pic::s_star, at, {.scale = 0.28, .alpha = alpha});
        } else {
            canvas.circle(at, 6, {.colour = cream, .alpha = 0.45 * alpha});
        }
    }
}

void draw_tip(Canvas& canvas, const Tip& tip, double y, double alpha) {
    const PictureInfo& icon = info(tip.icon);
    canvas.rectangle(Box::around({screen_centre.x, y}, 330, 42), {.colour = dusk, .alpha = alpha, .corner = 24});
    // The longer side sets the scale, so wide and tall icons are treated alike and start their
    // texts at the same 136.
    draw_centred(canvas, tip.icon, {84, y}, {.scale = 66 / std::max(icon.width, icon.height), .alpha = alpha});
    canvas.text(tip.text, {136, y},
                {.font = Font::t_font,
                 .align = Align::left,
                 .scale = 1.35,
                 .colour = cream,
                 .alpha = alpha,
                 .spacing = 26,
                 .fit = 540});
}

}  // namespace

// `page` indexes the table unchecked and must lie from 0 to `manual_page_count` - 1; the manual
// keeps to that by wrapping its page number.
void draw_manual_page(Canvas& canvas, int page, int ticks, double alpha) {
    const Page& shown = pages[page];
    draw_night_wallpaper(canvas, alpha);

    canvas.text(shown.heading, {screen_centre.x, 140}, {.font = Font::font, .colour = gold, .alpha = alpha});
    draw_sketch({canvas, ticks, alpha}, shown);
    canvas.text(shown.motto, {screen_centre.x, 785}, {.colour = gold, .alpha = alpha, .fit = 390});
    draw_page_dots(canvas, page, alpha);
    // Rows are 94 apart and a tip's bar is 84 high, which leaves a gap of 10 between them.
    for (int row = 0; row < std::ssize(shown.tips); ++row) draw_tip(canvas, shown.tips[row], 936 + 94 * row, alpha);
}

}  // namespace td
