#pragma once

#include "frame/dialog.h"
#include "frame/sound.h"
#include "hub/theatre/ad_offers.h"
#include "hub/theatre/front_desk.h"
#include "hub/theatre/heroes/hero_floor.h"
#include "hub/theatre/promotions.h"
#include "hub/theatre/purse.h"
#include "hub/theatre/shows.h"
#include "hub/theatre/stage/curtain.h"
#include "hub/theatre/theatre_buttons.h"
#include "hub/theatre/view_stops.h"

namespace td {

/// The star theatre, where stars are spent and the collection is admired: a puppet stage, a notice board below it and
/// the hero floor below that. Creating it furnishes its whole room. Each concern has a type of its own, and the hub
/// hands them the player's taps, the answers of boxes and the passing of time.
class sys_level final : public Instance, public DialogOwner {
public:
    ViewStops stops;
    Curtain curtain;
    Promotions promotions;
    Shows shows{curtain, promotions};
    HeroFloor hero_floor;
    double atime = 0;  ///< The clock of all that bobs and sways.

    /// Puts on a show of a random kind at no cost, as soon as the stage is idle.
    void grant_free_show();
    /// Ends the fight on the stage, if there is one, as the skip button does but at no cost.
    void grant_free_skip() { shows.skip(); }
    /// Takes the training boost off the board: the server could not be asked about it.
    void forget_boost() { promotions.ac_point_up = 0; }

    /// It is fully shown, and nothing is open over it.
    bool takes_input() const;
    Look look() const { return {buttons_, atime}; }

    void on_create() override;
    void on_prompt(const PromptAnswer& answer) override { desk_.on_prompt(answer); }
    void run_timers() override;
    void step() override;
    void draw(Canvas& canvas) override;
    /// Says what the theatre's first frames draw of the stage that the view opens on, for a press that is about to
    /// open it.
    static void expect(Canvas& canvas);
    static constexpr double back_curtain_height = 1.1;  ///< Beside its picture's.

private:
    enum class State { open, leaving };

    void read_config();
    void show_update_notes_once();
    void fade_out();

    bool offers(HubButton button) const;
    void read_controls();
    void hub_button(HubButton button);
    void expect_what_a_press_opens(Canvas& canvas) const;
    void act_on(Reply reply);

    void buy_show(Show show);
    void buy_skip();
    void change_music();
    void toggle_abilities();
    void ask_to_leave();
    void leave();

    void draw_stage_front(Canvas& canvas);
    void draw_board(Canvas& canvas) const;
    void draw_hero_floor(Canvas& canvas) const;

    TheatreButtons buttons_;
    StarCounter counter_;
    FrontDesk desk_;
    OfferPoster poster_;
    std::optional<Vec2> pressed_at_;  ///< Where in the room the current press began, unless a button took it.
    Timer config_timer_;
    Timer sky_star_timer_;

    State pp = State::open;
    bool notice_ok = false;      ///< The server has been heard from, so the update notes are at hand.
    bool show_phy = false;       ///< The stage's bodies are outlined.
    MusicState bbgm = bgm_shop;  ///< The music that the player chose.
    double upbox_c = 0;          ///< The board's hue, which drifts after the stage's.
    double btime = 0;            ///< How far the garland has slid, in widths.
};

}  // namespace td
