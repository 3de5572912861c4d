#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "frame/buttons.h"
#include "frame/fading_panel.h"
#include "frame/screen.h"

namespace td {

enum InfoType : int {
    info_message,     ///< A text and OK.
    info_confirm,     ///< A question: OK or cancel.
    info_new_item,    ///< A newly won gun or outfit set.
    info_level_up,    ///< A gun or an outfit set that gained a level.
    info_ad_offer,    ///< Watch an advertisement (OK), or close (cancel).
    info_two_choice,  ///< The first choice, the second, or close.
    info_wait = 9,    ///< No buttons. It blocks every box until `net_close_info`.
};

enum Answer : int {
    answer_none = -1,
    answer_ok = 1,
    answer_cancel = 2,
    answer_first = answer_ok,
    answer_second = answer_cancel,
    answer_close = 3,  ///< Neither choice of a two-choice box.
};

/// Tells an owner which of its questions was answered. Each owner has numbers of its own.
enum Callback : int {
    back_none = -1,

    // net's; the splash asks `back_continue` too
    back_register = 9,
    back_post_score = 10,
    back_post_time = 11,
    back_post_arcade = 14,
    back_revive = 15,
    back_continue = 17,
    back_abandon = 18,
    back_settle = 19,
    back_quit = 20,
    back_ad_revive = 21,
    back_ad_extra_stars = 30,
    back_ad_free_gold = 31,

    // sys_level's
    back_leave_show = 0,
    back_stop_show = 5,  ///< To 7: one for each show that may follow.
    back_hero_unlock = 10,
    back_ad_free_stars = 30,
    back_ad_free_draw = 31,

    // ui_setting's
    back_rename = 1,
    back_transfer_code = 2,
};

/// A second base for an instance that asks questions. A box leaves its answer here once it has faded out, and the
/// owner takes it in its next step:
///
///     if (const auto reply = take_answer()) act_on(reply->callback, reply->answer);
class DialogOwner {
public:
    struct Reply {
        Callback callback;
        Answer answer;
    };

    Callback call_id = back_none;    ///< The question that was just answered.
    Answer call_c_id = answer_none;  ///< Its answer.

    /// The answer that is waiting, if any. It is handed out once.
    std::optional<Reply> take_answer();
    void s_back_ini() { call_id = back_none, call_c_id = answer_none; }

protected:
    ~DialogOwner() = default;
};

/// Every message, question, prize notice and waiting box. Boxes stack: only the newest takes input, and none does
/// while a waiting box is open. Open one with `s_call_info`, and fill in the rest straight away.
class ui_info final : public par_ui {
public:
    static constexpr double gun_angle = -90;

    ui_info(InfoType kind, std::string message);

    const InfoType type;
    std::string text;        ///< "#" breaks a line too.
    std::string text_title;  ///< Of an advertisement offer or a two-choice box.
    /// The two choices. With the second empty, the first stands alone in the middle.
    std::array<std::string, 2> btntext{"免费复活", "星星复活"};

    // The prize of `info_new_item` and `info_level_up`.

    Pic sp = no_picture;   ///< The gun, or the set's body.
    Pic sp2 = no_picture;  ///< The set's head.
    double sp_anngle = 0;  ///< The pictures' angle; `gun_angle` marks a gun.
    int sp_id = 0;         ///< Which gun or set.
    std::string sp_text;   ///< The level reached.
    std::string sp_rank;   ///< The rank's letter.
    Colour sp_rank_c;      ///< The rank's colour.

    Handle<Instance> myid;            ///< The `DialogOwner` who gets the answer, if any.
    Callback my_back_id = back_none;  ///< Goes with the answer.

    template <std::derived_from<DialogOwner> Owner>
    ui_info& answers_to(const Owner& owner, Callback callback) {
        myid = owner;
        my_back_id = callback;
        return *this;
    }

    /// Starts fading out; the owner gets the answer at the end.
    void close(Answer answer = answer_ok);
    bool closing() const { return panel_.closing(); }
    bool takes_input() const;

    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    /// Says what the first frames of a box with a text and a button will draw, for one that may be about to open.
    static void expect(Canvas& canvas);

private:
    enum Button : int { btn_first, btn_second, btn_ok, btn_details, btn_close };

    bool shows_gun() const { return sp_anngle == gun_angle; }
    bool shows_prize() const { return type == info_new_item || type == info_level_up; }
    std::string_view caption(Button button) const;
    /// The picture of its face, and the frame.
    std::pair<Pic, int> face_of(Button button) const;
    void place_buttons();
    void click(Button button);
    void open_card();
    void hand_over_answer();

    void expect_own_pictures(Canvas& canvas) const;
    void draw_panel(Canvas& canvas) const;
    /// Or, `ahead` of its first frame with them, only says what they will be.
    void draw_words(Canvas& canvas, bool ahead = false) const;
    void draw_prize(Canvas& canvas) const;
    void draw_button(Canvas& canvas, Button button) const;

    FadingPanel panel_;
    Buttons buttons_;
    Answer call_c_id = answer_ok;  ///< What the player chose.
    double phase_ = 0;             ///< Drives the bobbing and the turning.
    bool drawn_ = false;           ///< Since its first frame, which only asks for its pictures and words.
};

/// Opens a box over those that are open: `s_call_info(info_confirm, "…").answers_to(*this, back_rename)`.
ui_info& s_call_info(InfoType type, std::string text);

/// Closes every waiting box.
void net_close_info();

}  // namespace td
