/*
 * Photographs the splash, the dialog boxes and the notice boards, opening the last two directly
 * with sample text instead of playing up to them. Boxes follow one pattern: open one, adjust it
 * through the returned reference, then call snap_box, which lets it settle, photographs it and
 * removes it.
 */
#include "assets/pictures.h"
#include "build_settings.h"
#include "frame/dialog.h"
#include "frame/notice.h"
#include "frame/palette.h"
#include "playtest/tour.h"

namespace td {
namespace {

constexpr int settle_ticks = 40;

const Scene splash("splash", [](Tour& tour) {
    // These values have to be stored before launch() for the start of the game to find them.
    tour.store("nKAVCODE2", version_code);
    tour.store("d_continue", 3);
    tour.fake.http.silent = true;
    tour.launch();
    // The counts add up: the logo is taken 60 ticks after launch and the emblem 240.
    tour.tick(60);
    tour.snap("splash_logo");
    tour.tick(180);
    tour.snap("splash_emblem");
    tour.skip_splash();
    tour.tick(settle_ticks);
    tour.snap("splash_continue");
});

// Removing the box keeps it out of the next picture. It also means that a reference to it, such as
// `unlock`, must not be used after this call.
void snap_box(Tour& tour, std::string_view name) {
    tour.tick(settle_ticks);
    tour.snap(name);
    destroy_all<ui_info>();
}

// The box is returned before any tick, so the caller can still add what its type needs, such as an
// angle, a second picture or a text.
ui_info& open_prize_box(InfoType type, int id, Pic picture) {
    ui_info& box = s_call_info(type, "");
    box.sp_id = id;
    box.sp = picture;
    box.sp_rank = "S";
    box.sp_rank_c = col_gold;
    return box;
}

const Scene boxes("box", [](Tour& tour) {
    tour.launch_to_title();

    s_call_info(info_message, "继承成功，请重新启动游戏");
    snap_box(tour, "box_message");
    std::string long_message;
    // Six copies of a sentence that says long messages shrink until they fit the box.
    for (int sentence = 0; sentence < 6; ++sentence) long_message += "很长的消息会缩小字号，直到能够放进对话框。";
    s_call_info(info_message, long_message);
    snap_box(tour, "box_long_message");
    s_call_info(info_confirm, "是否直接退出游戏？");
    snap_box(tour, "box_confirm");
    s_call_info(info_wait, "通信中...");
    snap_box(tour, "box_wait");

    s_call_info(info_ad_offer, "观看一段广告#即可获得200星星").text_title = "免费星星";
    snap_box(tour, "box_ad_offer");
    s_call_info(info_two_choice, "选择复活的方式").text_title = "复活";
    snap_box(tour, "box_two_choices");
    ui_info& unlock = s_call_info(info_two_choice, "\n星星解锁:3000\n是否解锁该英雄？");
    unlock.text_title = "解锁英雄：傀儡师";
    // The second label is left empty, which makes this the single-choice form of the two-choice
    // box.
    unlock.btntext = {"星星解锁", ""};
    snap_box(tour, "box_single_choice");

    open_prize_box(info_new_item, 27, picture(Family::gun, 27)).sp_anngle = ui_info::gun_angle;
    snap_box(tour, "box_new_gun");
    ui_info& outfit = open_prize_box(info_level_up, 23, picture(Family::outfit_body, 23));
    outfit.sp2 = picture(Family::outfit_head, 23);
    outfit.sp_text = "+3 -> +5\n格挡率";
    snap_box(tour, "box_outfit_level");
});

const Scene boards("board", [](Tour& tour) {
    tour.launch_to_title();

    std::string news;
    for (int entry = 1; entry <= 8; ++entry) {
        news += std::to_string(entry) + ". 星星剧场新增了木偶戏，快去看看谁会从幕布后面掉下来吧！\n";
    }
    s_call_notice(notice_news, news);
    tour.tick(settle_ticks);
    tour.snap("board_news");
    // Otherwise the news board would still be up when the text board opens.
    destroy_all<ui_notice>();

    s_call_notice(notice_text,
                  "[排名奖励]\n第1名: [白金]奖励-10000\n第2名: [黄金]奖励-6000\n第3名: [白银]奖励-3000\n"
                  "第4~10名: [青铜]奖励-1500\n\n[额外奖励]\n达到10万分额外奖励-500\n达到20万分额外奖励-1000\n"
                  "(此奖励只按最高奖励结算一次)");
    tour.tick(settle_ticks);
    tour.snap("board_text");
});

}  // namespace
}  // namespace td
