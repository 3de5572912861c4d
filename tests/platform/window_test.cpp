/*
 * Feeds InputReader, TickSchedule and PromptOverlay with SDL events built by hand and moments
 * chosen by the test. Events go in through read or handle, and take or tick gives back what the
 * game would see in one tick. The prompt tests get a fresh overlay from their fixture and collect
 * its answers with poll.
 */
#include <gtest/gtest.h>

#include "platform/sdl.h"
#include "platform/window/input_reader.h"
#include "platform/window/pacing.h"
#include "platform/window/prompt_overlay.h"

namespace td {
namespace {

using namespace std::chrono_literals;

SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    // Serves motion events too: SDL_Event is a union, and x and y lie at the same offsets in its
    // button and motion members.
    event.button = {type, 0, 0, 0, SDL_BUTTON_LEFT, 0, 1, 0, x, y};
    return event;
}

SDL_Event finger(Uint32 type, SDL_FingerID id) {
    SDL_Event event{type};
    event.tfinger.fingerId = id;
    return event;
}

SDL_Event key(SDL_Keycode code, Uint16 modifiers = 0) {
    SDL_Event event{SDL_KEYDOWN};
    event.key.keysym.sym = code;
    event.key.keysym.mod = modifiers;
    return event;
}

SDL_Event text(Uint32 type, const char* characters) {
    SDL_Event event{type};
    SDL_strlcpy(type == SDL_TEXTINPUT ? event.text.text : event.edit.text, characters, sizeof event.text.text);
    return event;
}

TEST(InputReader, TapsBetweenTwoTicksAllArriveWhereTheyWereMade) {
    // The 640 rows show 1280 game units, two to a pixel, so 720 units of width take 360 columns
    // and leave 100 on either side. Column 280 is therefore (280 - 100) * 2 = 360.
    constexpr Vec2 wide_window{560, 640};
    InputReader reader;
    for (const int x : {100, 280}) {
        reader.read(mouse(SDL_MOUSEBUTTONDOWN, x, 320), wide_window);
        reader.read(mouse(SDL_MOUSEBUTTONUP, x, 320), wide_window);
    }
    reader.read(mouse(SDL_MOUSEMOTION, 460, 0), wide_window);

    for (const double x : {0, 360}) {
        const Touch tap = reader.take().pointer();
        EXPECT_TRUE(tap.pressed && tap.released && !tap.held);
        EXPECT_EQ(tap.at, (Vec2{x, 640}));
    }
    const Touch hover = reader.take().pointer();
    EXPECT_FALSE(hover.pressed || hover.released);
    EXPECT_EQ(hover.at, (Vec2{720, 0}));
}

TEST(InputReader, FourFingersKeepTheirPlacesAndAFifthIsIgnored) {
    InputReader reader;
    const auto held_after = [&](std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) reader.read(event, {540, 960});
        std::string held;
        for (const Touch& touch : reader.take().touches) held += touch.pressed ? 'P' : touch.held ? 'h' : '-';
        return held;
    };
    EXPECT_EQ(held_after({finger(SDL_FINGERDOWN, 7), finger(SDL_FINGERDOWN, 8)}), "PP--");
    // Fingers 1 and 2 fill the last two places, so 3 gets none and lifting it changes nothing.
    // Lifting 8 frees the second place, which 9 then takes.
    EXPECT_EQ(held_after({finger(SDL_FINGERDOWN, 1), finger(SDL_FINGERDOWN, 2), finger(SDL_FINGERDOWN, 3)}), "hhPP");
    EXPECT_EQ(held_after({finger(SDL_FINGERUP, 3), finger(SDL_FINGERUP, 8)}), "h-hh");
    EXPECT_EQ(held_after({finger(SDL_FINGERDOWN, 9)}), "hPhh");
}

TEST(TickSchedule, DealsSixtyTicksASecondOnAnyDisplay) {
    for (const int frames_per_second : {24, 60, 144}) {
        TickSchedule schedule({});
        int ticks = 0;
        for (int frame = 1; frame <= 10 * frames_per_second; ++frame) {
            // Worked out from the start rather than summed, so that rounding doesn't pile up.
            ticks += schedule.take_due_ticks(Moment{} + Moment::duration(1s) * frame / frames_per_second);
        }
        EXPECT_NEAR(ticks, 600, 1) << frames_per_second;
    }
}

TEST(TickSchedule, CatchesUpByThreeTicksAndForgetsTheRestOfAStall) {
    TickSchedule schedule({});
    // Five seconds owe 300 ticks, but three are dealt and the rest dropped; the next falls due
    // about 16.7 ms later.
    EXPECT_EQ(schedule.take_due_ticks(Moment{5s}), 3);
    EXPECT_EQ(schedule.take_due_ticks(Moment{5s + 1ms}), 0);
    EXPECT_EQ(schedule.take_due_ticks(Moment{5s + 17ms}), 1);
}

class Prompt : public testing::Test {
protected:
    PromptOverlay overlay;

    void send(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) ASSERT_TRUE(overlay.handle(event));
    }
    Input tap(PromptOverlay::Button button) {
        Input input;
        input.touches[0] = {.at = overlay.centre_of(button), .pressed = true, .released = true};
        // Returns the input that the overlay leaves for the game.
        return overlay.tick(input);
    }
};

TEST_F(Prompt, TakesComposedTypedAndPastedTextAtTheCaret) {
    // SDL's clipboard needs the video subsystem, so this comes first and outlives the paste.
    const SdlVideo for_the_clipboard("offscreen");
    SDL_SetClipboardText("对\r\n\xFF决");
    const RequestId id = overlay.ask_text("名字", "塔楼");

    // Backspace takes 楼, Left puts the caret before 塔, and the editing event starts a composition.
    send({key(SDLK_BACKSPACE), key(SDLK_LEFT), text(SDL_TEXTEDITING, "gao")});
    send({key(SDLK_DELETE), key(SDLK_RETURN), key(SDLK_ESCAPE)});  // The input method's, while it composes.
    // The typed 高 ends the composition, so End and the keys after it work again. The paste drops
    // the line break and the byte that isn't UTF-8.
    send({text(SDL_TEXTINPUT, "高"), key(SDLK_END), key(SDLK_v, KMOD_LCTRL), key(SDLK_RETURN)});

    const auto answers = overlay.poll();
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].id, id);
    EXPECT_TRUE(answers[0].accepted);
    EXPECT_EQ(answers[0].text, "高塔对决");
}

TEST_F(Prompt, PanelsComeInTurnAndKeepTheirTapsFromTheGame) {
    overlay.show_message("请输入名字");
    overlay.ask_text("名字", "塔");
    EXPECT_FALSE(overlay.text_field());
    EXPECT_FALSE(tap(PromptOverlay::Button::ok).pointer().pressed);
    // A message leaves no answer; its OK only makes way for the question waiting behind it.
    EXPECT_TRUE(overlay.poll().empty());

    EXPECT_TRUE(overlay.text_field());
    EXPECT_FALSE(tap(PromptOverlay::Button::cancel).pointer().released);
    EXPECT_FALSE(overlay.poll().at(0).accepted);

    EXPECT_TRUE(tap(PromptOverlay::Button::ok).pointer().pressed);
    EXPECT_FALSE(overlay.handle(key(SDLK_BACKSPACE)));
}

}  // namespace
}  // namespace td
