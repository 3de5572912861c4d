#pragma once

#include <array>

#include "run/catalogue.h"
#include "run/fighter.h"
#include "run/shooter.h"

namespace td {

class o_jj;
class ob_bu2;

/// Where a share of a stat comes from. The stat in force is the sum over all six.
enum Source : int { src_hero, src_gun, src_outfit, src_spare, src_gain, src_item, source_count };
using Stat = std::array<double, source_count>;

/// The running state of treasures and sets: the indices of `player::item_sp`.
enum ItemState : int {
    isp_regen_timer,
    isp_regen_gap,
    isp_streak,
    isp_unhurt,
    isp_charge,
    isp_spare,
    isp_block_decay,
    isp_heart_decay,
    isp_wolf_gain,
    isp_wolf_cap,
    isp_doll,
    isp_soul,
    item_state_count,
};

/// The hero. It always stands at the same height while the tower scrolls beneath it; its life, attack, ammunition and
/// gold are in the value slots. It is switched off, and so absent, during a pause. Its handlers are spread over this
/// folder by concern, and what it carries is worked out in run/loadout.
class player final : public Fighter, public Shooter {
public:
    enum Phase : int { phase_walk_in, phase_fight, phase_climb };
    enum Side : int { side_right = 2, side_left = 3 };

    static constexpr double location_x = 150;   ///< How far from the side a fighter stands.
    static constexpr double location_y = 1000;  ///< The floor line.
    static constexpr double ceiling = 400;
    static constexpr double reload_start = 10;  ///< Where a shot sets the reload counter.
    static constexpr double close_call = 110;   ///< A bullet this near slows a climb down, and can be dodged.

    /// The reticle of the sure-shot set.
    struct LockOn {
        static constexpr double widest_spread = 120;

        bool active = false;
        Vec2 reticle;
        double spread = 0;
        Vec2 drift = screen_centre;  ///< Where the reticle is heading.
    };

    /// The angel set gives the last loss of life back after a while.
    struct Angel {
        double countdown = 0;
        double loss = 0;
        double full_countdown = 1;
    };

    /// The devil set: jumps charge it up to a rage, and its own guns drink the hero's life.
    struct Devil {
        double charge = 0;
        double rage = 0;   ///< Ticks left.
        double drain = 0;  ///< Ticks to the next sip.
    };

    player() : Shooter(static_cast<Actor&>(*this)) {}

    // Where it is and what it is doing.
    Phase pp = phase_walk_in;
    Side mode = side_left;
    int now = 0;             ///< The index of the ledge it stands on.
    int jump = 0;            ///< Jumps made since it left the ground.
    bool fly = false;        ///< It floats rather than jumps.
    bool boss_time = false;  ///< It stands in the final arena.

    // Who it is.
    int hero_id = hero_cube;
    std::array<double, 4> ability{};  ///< What each of its abilities is worth at its level.
    Pic hero_sprb = no_picture;       ///< Its own body and head, under any outfit.
    Pic hero_sprh = no_picture;
    double bs = 0.5;          ///< The scale of the body's picture, on top of the hero's own.
    double hs = 0.5;          ///< The same for the head.
    double bs_breath = 0.03;  ///< How deeply it breathes.
    Colour ccx2;              ///< The body's tint.
    bool no_draw_bar = false;

    // Stats by source, and their sums.
    Stat p_patk{};     ///< Attack.
    Stat p_asp{};      ///< Reload speed.
    Stat p_gunlen{};   ///< Perception.
    Stat p_angle{};    ///< Sweep speed.
    Stat p_num{};      ///< Ammunition capacity.
    Stat p_pjump{20};  ///< Jump speed.
    Stat p_jumpnum{};  ///< Jumps in the air.
    double r_asp = 0;
    double r_gunlen = 0;
    double r_angle = 0;
    double jumpv = 0;
    double jumpnum = 0;

    // Stats that only abilities give.
    double p_block = 0;       ///< Block chance, in percent.
    double p_crtical = 0;     ///< Critical chance, in percent.
    double p_crticalhit = 0;  ///< Extra critical damage, in percent.
    double p_getgold = 0;     ///< Gold at each event wheel.
    double p_scale = 0;       ///< Shrinks the hero.
    double p_lucky = 0;

    // Its two guns. The id of the one in hand is `Game::g_gunid`.
    std::array<int, 2> com_gun{gun::starter, gun::starter};
    std::array<double, 2> com_gun_num{};  ///< The ammunition put away with each.
    int gun_no = 0;                       ///< Which is in hand.
    int base_gunid = gun::starter;        ///< What it falls back on when a gun runs dry.
    double nofire = 0;                    ///< The reload counter. It falls to 0, and is `loaded` once announced.
    static constexpr double loaded = -1;
    int absorb = 0;                  ///< Shots of the succubus heart since it last stole life.
    bool change_wepon_flag = false;  ///< It has taken its first random gun.
    LockOn lock;
    int skip = -1;  ///< The finger that drags the reticle, or -1.

    // What it owns.
    Levels db_gun{};
    Levels db_out{};
    ItemCounts db_item{};
    std::array<double, item_state_count> item_sp{};
    std::array<bool, 100> outre{};   ///< The sets whose reward this run has had.
    std::array<double, 162> shop{};  ///< What it has bought, for the play log.
    std::array<double, 2> rune{};    ///< Ticks until each rune grows back, or `ring_standing`.
    Handle<o_jj> wawa;               ///< The puppeteer's puppet.
    double hit_reduce = 0;           ///< The share of damage that the merged puppet takes.

    // Countdowns and gauges.
    double supertime = 0;     ///< Ticks of slow motion left,
    double supertimeMAX = 1;  ///< out of these.
    double avoidtime = 0;     ///< Ticks of a dodge left.
    double avoidtt = 0;       ///< The size of the dodge bubble.
    double limit_time = 0;    ///< Ticks for which set bonuses are suspended.
    double death_time = 0;    ///< The reaper's marks.
    double destory_time = 0;  ///< The wear on its outfit.
    Angel angel;
    Devil devil;
    Timer shake;  ///< Shakes the view while it runs.

    bool dodging() const { return avoidtime > 0; }
    bool in_slow_motion() const { return supertime > 0; }
    /// Whether the devil set's rage is on.
    bool raging() const { return devil.rage > 0; }
    bool airborne() const { return jump > 0; }
    int other_gun() const { return com_gun[1 - gun_no]; }
    /// The block chance, in percent, that the levels of the worn pieces give.
    int outfit_block() const;
    bool bullet_within(double radius) const;
    /// Whether a point of the design screen lies on the button that swaps guns.
    static bool on_swap_button(Vec2 on_screen);

    void fields(Fields& f);
    void on_create() override;
    /// Says what the hero of a run about to begin will draw in its first frames: its own figure, and its gun.
    static void expect_at_start(Canvas& canvas);
    void run_timers() override;
    void step() override;
    void end_step() override;
    void draw(Canvas& canvas) override;

    /// Creates the next floor's enemy across from the hero.
    void create_enemy();
    /// Sends the hero up from a won floor, or clears the run at the last.
    void change_enemy();

    /// Knocks the reticle off by up to its spread, and out of the finger's grip.
    void jolt_reticle();

    /// Sends a picture of the gun in hand flying off the screen.
    void fling_gun() const;
    void changeGun();
    /// Spends one shot's ammunition.
    void s_reduce_num(int gun_id);
    enum class Spend { one_shot, nothing };
    /// Throws the gun in hand away if it is empty.
    void s_drop_gun(Spend spend);
    /// With the medium's set, lets a discarded gun fight on as a spirit.
    void s_player_summon(int gun_id, double ammo, double heading, double speed);
    /// Starts slow motion.
    void s_do_supertime();
    /// Decides what happens when life has run out.
    void CheckPlayerIsDie();

private:
    // player.cpp
    void take_up_collection();
    void choose_hero();
    void take_signature_items();

    // controls.cpp. Those that answer say whether the rest of the step goes on.
    bool read_controls();
    void reload();
    bool handle_press(Vec2 on_screen);
    bool can_swap() const;
    void try_swap(Vec2 cue_at);
    bool pull_trigger();
    void steer_reticle(int finger);
    void move_reticle();

    // gunplay.cpp
    void fire_volley();
    void continue_burst();
    void charge_devil_fish();
    void spin_minigun();

    // motion.cpp
    void playerJump();
    void leap();
    void toggle_thrust();
    void s_in_supertime();
    double s_supertime_len() const;
    void move_on_foot();
    void move_in_flight();
    void puff_thrust();
    void lean();
    void land();
    void aim();
    void sweep();
    double tilt_toward_enemy() const;

    // climb.cpp
    void walk_in();
    void climb();
    void slow_down_for_bullets();
    void walk_across();
    void arrive();
    void sl_stand(bool foot_down);
    void face(Side side);
    void roam_arena();

    // harm.cpp
    void s_player_avoid();
    void end_slow_motion_and_dodge();
    void meet_enemy_bullets();
    void meet(ob_bu2& bullet);
    bool reflects(const ob_bu2& bullet);
    bool blocks(const ob_bu2& bullet);
    void hurt_by(ob_bu2& bullet);
    void struck_down_by(const ob_bu2& bullet);
    void catch_status(const ob_bu2& bullet);
    void bleed(const ob_bu2& bullet, int drops, double top_speed);
    void suffer(double loss, Colour colour);
    void count_down_statuses();
    void fall();

    // powers.cpp
    void keep_powers();
    void keep_rings();
    void keep_angel();
    void keep_devil();
    void fly_into_rage();
    void drain_life();
    void rage();
    void keep_rune(int slot);
    void suffer_curses();
    void keep_treasures();

    // drawing.cpp
    void sparkle();
    void draw_figure(Canvas& canvas, Vec2 at, Colour body_tint, Colour head_tint, double opacity) const;
    void draw_head(Canvas& canvas, Vec2 at, Colour colour, double opacity) const;
    void draw_afterimages(Canvas& canvas, Vec2 at);
    void draw_statuses(Canvas& canvas, Vec2 at) const;
    void draw_aim(Canvas& canvas, Vec2 at);
    void draw_fan(Canvas& canvas, Vec2 at) const;
    void draw_gun(Canvas& canvas, Vec2 at);
    void draw_gauges(Canvas& canvas, Vec2 at) const;
    void draw_reload_bar(Canvas& canvas, Vec2 at);
    Vec2 head_bob() const;

    static constexpr double ice_ticks = 300;
    static constexpr double poison_ticks = 120;
    static constexpr double freeze_ticks = 60;
    static constexpr double rage_charge = 1000;

    double rhsp = 0;            ///< Sideways speed in the final arena.
    bool flyp = false;          ///< In flight, the thrust is on.
    double spatime = 0;         ///< Ticks to the thrust's next ring.
    bool stand_flag = false;    ///< This hop's footstep has sounded.
    double gy2 = 0;             ///< The world's scroll when the climb began.
    double goy = 0;             ///< Ticks of scrolling done in this climb.
    bool areashow = false;      ///< The aim's fan is hidden.
    double areaalpha = 0;       ///< The fan's opacity.
    double atime2 = 0;          ///< The pulse of the loaded mark.
    double nice_show_time = 0;  ///< Ticks through the cycle of sparkles.
    int death_ani_time = 0;     ///< Ticks to the reaper's next puff of smoke.

    /// Where the body lately was, oldest first, with `gy` taken off so that each stays put on the tower. A load loses
    /// it, and the first fighting tick lays it out afresh.
    std::array<Vec2, 14> afterimages_{};
    bool afterimages_lost_ = false;
};

}  // namespace td
