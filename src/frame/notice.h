#pragma once

#include <string>

#include "frame/buttons.h"
#include "frame/fading_panel.h"
#include "frame/screen.h"
#include "runtime/timer.h"

namespace td {

enum NoticeType : int {
    notice_news,  ///< The update notes, under their title on a tall board.
    notice_text,  ///< A text in the middle of a flatter board.
};

/// A board for texts too long for a box. It asks nothing, and closes with its button or the back key.
class ui_notice final : public par_ui {
public:
    ui_notice(NoticeType kind, std::string message) : type(kind), text(std::move(message)) {}

    const NoticeType type;
    std::string text;

    void on_create() override;
    void run_timers() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    void prepare_text();
    void draw_news(Canvas& canvas) const;
    void draw_plain_text(Canvas& canvas) const;

    FadingPanel panel_{FadingPanel::content_then_panel};
    Buttons buttons_;
    int level = 0;  ///< How many boxes were open beneath it; one more blocks it.
    int age_ = 0;
    /// The opener may still set `text` after creating the board, so the words are laid out a little later.
    Timer prepare_timer;
    std::string text2;  ///< The words as they are shown, once prepared.
};

ui_notice& s_call_notice(NoticeType type, std::string text);

/// The faint stars that drift behind the words of a board that is `age` ticks old.
void draw_star_grid(Canvas& canvas, int age, double alpha);

}  // namespace td
