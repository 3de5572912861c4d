/*
 * Takes a box from its opening to the delivery of its answer. A click is turned into an answer by
 * click, close notes it and starts the fade, and once the panel is gone step leaves it with the
 * owner and destroys the box. The owner then collects it through take_answer, so an answer arrives
 * only after the fade.
 */
#include "frame/dialog.h"

#include "frame/depths.h"
#include "frame/sound.h"
#include "hub/screens/gun_card.h"
#include "hub/screens/info_card.h"
#include "online/net.h"

namespace td {
namespace {

constexpr int longest_wait = 30 * ticks_per_second;

}  // namespace

std::optional<DialogOwner::Reply> DialogOwner::take_answer() {
    if (call_id == back_none) return std::nullopt;
    // Copied before the reset, which wipes both fields.
    const Reply reply{call_id, call_c_id};
    s_back_ini();
    return reply;
}

ui_info::ui_info(InfoType kind, std::string message)
    : type(kind), text(std::move(message)), panel_({.step = kind == info_wait ? 0.16 : 0.06, .content_first = false}) {}

void ui_info::on_create() {
    depth = depths::dialogs;
    snd_play(UiSound::window_opens);
    if (type == info_wait) online().waiting_time_out.set(longest_wait);
}

void ui_info::step() {
    panel_.step();
    // The box is destroyed in there, so its buttons must not be touched afterwards.
    if (panel_.gone()) return hand_over_answer();

    place_buttons();
    if (panel_.shown()) buttons_.pop_in();
    if (const auto clicked = buttons_.track(takes_input())) click(static_cast<Button>(*clicked));
}

void ui_info::close(Answer answer) {
    call_c_id = answer;
    panel_.close();
}

// Takes the last box visited as the newest, so it relies on the boxes being visited in order of
// creation. A waiting box blocks the rest until it is gone, even while it fades.
bool ui_info::takes_input() const {
    const ui_info* newest = nullptr;
    for (const ui_info& box : all<ui_info>()) {
        if (box.type == info_wait) return false;
        newest = &box;
    }
    return newest == this && panel_.shown();
}

// Not on creation, since the opener has yet to say how many choices there are.
void ui_info::place_buttons() {
    const auto place = [this](Button button, Vec2 offset) { buttons_.s_ui_btn_set(button, position() + offset, 80); };
    const bool single_choice = type == info_two_choice && btntext[1].empty();

    if (single_choice) {
        place(btn_first, {0, 120});
    } else if (type == info_confirm || type == info_two_choice) {
        place(btn_first, {-100, 120});
        place(btn_second, {100, 120});
    } else if (type != info_wait) {
        place(btn_ok, {0, 120});
    }
    if (shows_prize()) place(btn_details, {200, 0});
    if (type == info_ad_offer || type == info_two_choice) place(btn_close, {225, -120});
}

void ui_info::click(Button button) {
    switch (button) {
        case btn_details: return open_card();
        case btn_first:
        case btn_ok: close(answer_ok); break;
        case btn_second: close(answer_cancel); break;
        // In a two-choice box cancel already means the second choice, so closing needs a value of
        // its own.
        case btn_close: close(type == info_two_choice ? answer_close : answer_cancel); break;
    }
    SC_Sound(Sound::ui_back, 1.1);
}

void ui_info::open_card() {
    if (shows_gun() ? exists<ui_guninfo>() : exists<ui_3dinfo>()) return;
    Instance& card = shows_gun() ? static_cast<Instance&>(open_gun_card(sp_id)) : open_outfit_card(sp_id);
    // The card's depth must end up below the box's, or the box could cover it.
    card.depth = std::min(card.depth, depth - 1);
    SC_Sound(Sound::ui_card, 1.1);
}

void ui_info::hand_over_answer() {
    // The cast gives null for a box without an owner, and the answer is then dropped.
    if (auto* const owner = dynamic_cast<DialogOwner*>(myid.get())) {
        owner->call_id = my_back_id;
        owner->call_c_id = call_c_id;
    }
    destroy();
}

ui_info& s_call_info(InfoType type, std::string text) { return create<ui_info>(screen_centre, type, std::move(text)); }

void net_close_info() {
    for (ui_info& box : all<ui_info>()) {
        if (box.type == info_wait) box.close();
    }
}

}  // namespace td
