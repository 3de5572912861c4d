#pragma once

#include <string_view>

#include "frame/buttons.h"

namespace td {

class Canvas;

// clang-format off
/// Where circles overlap, the later one takes the press.
enum class HubButton {
    exit,
    sign_in, question, tip, music,
    gun_draw, outfit_draw, training,
    gun_book, boss_book, outfit_book, mailbox, settings, manual, news,
    skip, gift,
    previous_hero, next_hero, choose_hero, abilities,
    raise_0, raise_1, raise_2, raise_3, item_card, item_switch,
};

// clang-format on

inline constexpr int hub_button_count = static_cast<int>(HubButton::item_switch) + 1;

constexpr HubButton raise_button(int slot) {
    return static_cast<HubButton>(static_cast<int>(HubButton::raise_0) + slot);
}

/// A button's centre in the room.
Vec2 centre_of(HubButton button);

/// The theatre's buttons. They belong to the room, and so move across the screen with the view.
class TheatreButtons {
public:
    /// Puts a button where the view shows it now, or takes it away.
    void offer(HubButton button, bool on);
    bool under_pointer() const;
    std::optional<HubButton> track(bool listening);
    void pop_in() { buttons_.pop_in(); }
    std::optional<HubButton> pressed() const {
        const std::optional<int> index = buttons_.pressed();
        return index ? std::optional(static_cast<HubButton>(*index)) : std::nullopt;
    }

    /// 1 at rest, more while pressed, and less as it pops in.
    double size(HubButton button) const;

private:
    Buttons buttons_;
};

/// What every part of the theatre draws by.
struct Look {
    const TheatreButtons& buttons;
    double atime;      ///< The animation clock.
    double alpha = 1;  ///< Less on what is fading, such as the abilities panel while it slides.

    Look faded(double share) const { return {buttons, atime, alpha * share}; }
};

/// A round button with its icon and its label, bobbing by up to `bob` pixels.
void draw_button(Canvas& canvas, HubButton button, const Look& look, double bob = 0);
void draw_long_button(Canvas& canvas, HubButton button, std::string_view label, const Look& look);

}  // namespace td
