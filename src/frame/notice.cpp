#include "frame/notice.h"

#include "frame/dialog.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr int btn_close = 0;

}  // namespace

void ui_notice::on_create() {
    depth = dialog_depth;
    level = count<ui_info>();
    buttons_.s_ui_btn_set(btn_close, {x, y + 430}, 80);
}

void ui_notice::step() {
    panel_.step();
    if (panel_.gone()) return destroy();
    if (panel_.shown()) buttons_.pop_in();

    const bool listening = panel_.shown() && count<ui_info>() <= level;
    if (buttons_.track(listening)) panel_.close();
    if (listening && input().back_pressed) panel_.close();
}

void ui_notice::draw(Canvas& canvas) { canvas.text(text, position()); }

ui_notice& s_call_notice(NoticeType type, std::string text) {
    return create<ui_notice>(screen_centre, type, std::move(text));
}

}  // namespace td
