/*
 * Photographs prompts that lie outside the game's world: each overlay is ticked on its own while
 * the game stands still, and its list is drawn on top.
 */
#include "platform/window/prompt_overlay.h"
#include "playtest/tour.h"

namespace td {
namespace {

void snap_opened(Tour& tour, PromptOverlay& overlay, std::string_view name) {
    for (int i = 0; i < 20; ++i) overlay.tick({});
    tour.snap(name, overlay.draw());
}

const Scene prompts("prompts", [](Tour& tour) {
    tour.launch_to_title();
    PromptOverlay message;
    message.show_message("当前名字已存在或者有非法字符");
    snap_opened(tour, message, "prompt_message");

    PromptOverlay question;
    question.ask_text("请输入需要更改的名字(最多10个字)", "高塔");
    // Shows text still being composed in an input method, beside the name already filled in.
    SDL_Event composing{SDL_TEXTEDITING};
    SDL_strlcpy(composing.edit.text, "yong shi", sizeof composing.edit.text);
    question.handle(composing);
    snap_opened(tour, question, "prompt_text");
});

}  // namespace
}  // namespace td
