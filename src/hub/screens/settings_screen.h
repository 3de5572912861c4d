#pragma once

#include <string>

#include "frame/dialog.h"
#include "frame/passage.h"
#include "runtime/timer.h"

namespace td {

inline constexpr int rename_price = 500;  ///< In stars; the first change of name is free.
bool rename_is_free();

/// The player's profile and options. It shows the settings in force and keeps no copy of them: a change takes effect
/// and is stored at once, but for the volumes, which are stored as it closes. `create<ui_setting>()` opens it.
class ui_setting final : public par_ui, public DialogOwner {
public:
    enum Button : int {
        btn_close,
        btn_controls,
        btn_transfer,
        btn_hero_look,
        btn_update,
        btn_rename,
        btn_signature,
        btn_flash,
        btn_window_size,
        btn_frame_rate,
        btn_bullets,
        btn_scene_colour,
    };

    /// Shows "d_name", "d_net_id", "d_detail" and "savetime" as the settings file has them now. Whoever stores one of
    /// these while the screen is open calls this afterwards.
    void read_profile();

    void on_create() override;
    void on_prompt(const PromptAnswer& answer) override;
    void run_timers() override { signature_cool_down_.tick(); }
    void step() override;
    void draw(Canvas& canvas) override;
    /// Says what the screen's first frames will draw, for a press that is about to open it.
    static void expect(Canvas& canvas);

private:
    /// What the platform's text input is open for.
    enum class Typing { nothing, name, signature, transfer_code };

    void setting_button(Button button);
    void move_sliders(bool listening);
    void act_on(Callback agreed);
    void change_signature();
    void ask_for(Typing what, std::string_view caption);
    void close();
    void store_volumes() const;

    void draw_profile(Canvas& canvas) const;
    void draw_buttons(Canvas& canvas) const;

    FadingPanel panel_;
    Buttons buttons_;
    bool sliding_ = false;  ///< The pointer is held, and went down on no button.
    double clock_ = 0;

    Typing taping = Typing::nothing;
    RequestId prompt_ = no_request;
    Timer signature_cool_down_;

    std::string name_str;
    std::string id_str;
    Passage detail_str;  ///< The signature.
    std::string save_str;
};

}  // namespace td
