#include "frame/notice.h"

#include "assets/pictures.h"
#include "frame/depths.h"
#include "frame/dialog.h"
#include "frame/sound.h"
#include "frame/text_layout.h"
#include "frame/texts/texts.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr int btn_close = 0;
constexpr int news_title = 15;
constexpr double board_scale = 0.9;

/// The news is a page of fixed size below the title, cut off where it ends: the board does not scroll.
constexpr Vec2 page_size{620, 664};
constexpr Vec2 page_from_board{-300, -350};
constexpr double news_scale = 1.1;
constexpr double news_width = 540;  ///< In font pixels. The page has room for the one character that may overhang.
constexpr double plain_text_width = 600;  ///< In font pixels, before the text's scale.

/// The top and the foot of the tall board, joined: squeezing all of it would flatten its crest.
void draw_low_board(Canvas& canvas, Vec2 centre, double alpha) {
    constexpr double half = 300;
    const PictureInfo& size = info(Pic::s_ui_shop);
    const SpriteStyle style{.scale = board_scale * alpha, .alpha = alpha};
    const Vec2 joint = centre - Vec2{size.width / 2 * style.scale.x, 0};
    canvas.sprite_part(Pic::s_ui_shop, {0, 0, size.width, half}, joint - Vec2{0, half * style.scale.y}, style);
    canvas.sprite_part(Pic::s_ui_shop, {0, size.height - half, size.width, size.height}, joint, style);
}

}  // namespace

void ui_notice::on_create() {
    depth = depths::dialogs;
    level = count<ui_info>();
    buttons_.s_ui_btn_set(btn_close, {x, y + 430}, 80);
    // Over open boxes the news sits a little lower, so that two boards never show as one. Only the words move.
    y = std::min(y + 3 * level - 3, 800.0);
    snd_play(UiSound::window_opens);
    prepare_timer.set(2);
}

void ui_notice::run_timers() {
    if (prepare_timer.tick()) prepare_text();
}

void ui_notice::prepare_text() { text2 = type == notice_news ? s_strbreak(Font::t_font, text, news_width) : text; }

void ui_notice::step() {
    panel_.step();
    if (panel_.gone()) return destroy();
    if (panel_.shown()) buttons_.pop_in();

    const bool listening = panel_.shown() && count<ui_info>() <= level;
    if (buttons_.track(listening)) {
        SC_Sound(Sound::ui_back, 1.1);
        panel_.close();
    }
    if (listening && input().back_pressed) panel_.close();
}

void ui_notice::draw(Canvas& canvas) {
    ++age_;
    alpha = panel_.alpha();
    draw_black_bg(canvas, 0.5 * alpha);

    const auto screen = canvas.on_screen();
    type == notice_text ? draw_plain_text(canvas) : draw_news(canvas);
    canvas.sprite(Pic::spr_ui_btn, buttons_.at(btn_close) + Vec2{0, 50 - 50 * panel_.content_alpha()},
                  {.frame = face_close, .scale = buttons_.scale(btn_close), .alpha = alpha});
}

void ui_notice::draw_plain_text(Canvas& canvas) const {
    draw_low_board(canvas, screen_centre, alpha);
    canvas.text(text2, screen_centre,
                {.scale = 0.75, .alpha = panel_.content_alpha(), .spacing = 50, .wrap = plain_text_width});
}

void ui_notice::draw_news(Canvas& canvas) const {
    const double content = panel_.content_alpha();
    canvas.sprite(Pic::s_ui_shop, screen_centre, {.scale = board_scale * alpha, .alpha = alpha});
    draw_star_grid(canvas, age_, alpha);

    const Vec2 title{x, 120 + 80 * content};
    canvas.text(s_get_str(txt_star, news_title), title, {.anchor = Anchor::top, .scale = 1.2, .alpha = content});
    canvas.text("(本地版本:2.010)", title + Vec2{0, 56}, {.anchor = Anchor::top, .scale = 0.6, .alpha = content});

    const Vec2 corner = position() + page_from_board;
    const auto clip = canvas.clipped(Box::spanning(corner, corner + page_size));
    canvas.text(text2, corner,
                {.font = Font::t_font,
                 .align = Align::left,
                 .anchor = Anchor::top,
                 .scale = news_scale,
                 .alpha = content,
                 .spacing = 26});
}

/// Faint stars drift to the left, growing in at one edge and shrinking away at the other.
void draw_star_grid(Canvas& canvas, int age, double alpha) {
    constexpr int rows = 14;
    constexpr int columns = 11;
    constexpr int ticks_per_column = 200;
    const double drift = static_cast<double>(age % ticks_per_column) / ticks_per_column;

    const auto inside_frame = canvas.clipped({42, 190, 678, 1090});
    for (int column = 0; column < columns; ++column) {
        const double size = column == 0 ? 1 - drift : column == columns - 1 ? drift : 1;
        for (int row = 0; row < rows; ++row) {
            canvas.sprite(Pic::s_star, {73 + 64 * (column - drift), 200.0 + 64 * row},
                          {.scale = 0.5 * size, .alpha = 0.05 * alpha});
        }
    }
}

ui_notice& s_call_notice(NoticeType type, std::string text) {
    return create<ui_notice>(screen_centre, type, std::move(text));
}

}  // namespace td
