#pragma once

#include <array>
#include <string>

#include "frame/dialog.h"
#include "frame/game.h"
#include "online/configuration.h"
#include "online/exchange.h"
#include "online/rankings.h"
#include "online/registration.h"
#include "runtime/timer.h"

namespace td {

class system;

/// The online controller: the one object that talks to the score server and the league server. It lives as long as
/// the app, which also makes it the owner of the boxes whose answers must outlive a run. requests.h has what can be
/// asked of it.
class net final : public Instance, public DialogOwner, public Configuration {
public:
    /// What happens once the box that ends the service is closed.
    enum class Ending { none, leave, update_and_leave };

    std::string d_name;    ///< The player's name, as the server knows it.
    std::string d_net_id;  ///< The player's id and only credential. Empty until a registration is accepted.
    double nettime = -1;   ///< The server's time at its last answer, in seconds since 1970; -1 until then.

    int r_hero = -1;                      ///< The hero of the joined arcade league, or -1.
    bool net_timebattle = false;          ///< The joined speed league's line-ups have arrived:
    std::array<int, 30> timebossline2{};  ///< its bosses
    std::array<int, 30> timegunline2{};   ///< and their guns.
    ByLeague<Ranking> rankings;           ///< The latest of each mode.

    bool hide_call = false;        ///< A score goes to a league without a waiting box.
    double ck_hurt = 0;            ///< The sum of the run's changes of life, for the play log.
    std::array<int, 4> ability{};  ///< The first hero's levels when the app started, likewise.
    double stargetmore = 0;        ///< The stars of the finished run, which an advertisement grants once more.
    double temp_d_continue = 0;    ///< The continues left at game over, which a revive gives back,
    double temp_creward = -1;      ///< and likewise the daily challenge's milestone.

    Exchange exchange;
    Handle<ui_info> recall;  ///< The network-error box.
    Timer waiting_time_out;  ///< Closes the waiting boxes that no answer has closed.

    /// Gives a run the served line-ups, and the speed league's over them. Those that have not arrived are left alone.
    void hand_line_ups_to(system& run) const;
    /// Says why the game can't go on, and leaves it when the player has read that.
    void end_service(Ending ending, std::string reason);
    bool service_ended() const { return gameend != Ending::none; }

    void on_create() override;
    void on_http(const HttpAnswer& answer) override { exchange.receive(answer); }
    void on_prompt(const PromptAnswer& answer) override { registration_.on_prompt(answer); }
    void on_ad(const AdResult& result) override;
    void run_timers() override;
    void step() override;
    void draw(Canvas& canvas) override;
    /// Says what the banner that tells the player the game is offline draws as a screen other than the theatre opens.
    static void expect(Canvas& canvas);

private:
    void leave_once_told();
    void act_on(Reply reply);

    Registration registration_;
    Ending gameend = Ending::none;
    Handle<ui_info> call_die;  ///< The box that ends the service.
    Timer leave_again_;        ///< A platform may take its time over leaving, or need asking twice.
    int ad_time = 0;           ///< Ticks for which a reward's echoes are ignored.
    double atime = 0;          ///< The phase of the offline banner's blinking.
};

/// There from the end of the splash on.
net& online();

/// Whether the player has an id, without which scores, saves and leagues send nothing.
bool s_netisok();

/// Blocks the game until an answer closes it.
void open_waiting_box();

}  // namespace td
