#pragma once

#include <array>

#include "frame/ids.h"
#include "run/shooter.h"

namespace td {

class ob_bu2;
class player;

enum CompanionKind : int { jj_ball, jj_foe_ball, jj_spirit, jj_foe_spirit, jj_puppet };

enum PuppetMode : int {
    puppet_battle,   ///< Fires the hero's second gun with each of the hero's shots.
    puppet_defence,  ///< Stands in the way of bullets.
    puppet_merged,   ///< Sits on the hero and takes a share of the damage,
    puppet_counter,  ///< then flies about, paying each hit back.
};

inline constexpr double ball_lifetime = 301;

/// A small shooter that floats near the fight: a bullet ball of either side, a gun spirit or the puppeteer's puppet.
/// The puppet's ways are in puppet.cpp, and what elements do to a ball in elements.cpp.
class o_jj final : public Actor, public Shooter {
public:
    enum Phase : int { launching, active, joining_king };

    o_jj() : Shooter(static_cast<Actor&>(*this)) {}

    CompanionKind type = jj_ball;
    Phase pp = launching;
    double spp = 0;      ///< Its launch speed.
    double size = 0.5;   ///< The scale it grows to.
    double ptime = 110;  ///< A ball's ticks to live; the others live while this is above 0.
    double ptime2 = 0;   ///< Ticks to its next shot.
    bool nodraw_bar = false;

    int gunid = gun::starter;
    Pic sprg = no_picture;  ///< The gun's picture.
    double pnum = 1;        ///< A spirit's ammunition,
    double pnummax = 1;     ///< out of this.
    double psp = 1;         ///< A spirit's rate of fire.
    double gatk = 100;      ///< A spirit's attack.

    std::array<bool, 4> yuansu{};  ///< The elements that a ball holds.
    bool king_flag = false;        ///< It holds all four.
    int addp = 0;                  ///< How many balls a king has taken in.

    PuppetMode wawa_pp = puppet_battle;
    double wawa_cd = 0;      ///< The puppet's readiness to change its mode, up to 100.
    double wawa_pro = 0;     ///< Its gauge: at 100 it can merge with the hero.
    double wawa_atknum = 0;  ///< Counter-shots that it owes.
    double wawa_dir = 0;     ///< The spread of its shots, which is the error of the hero's aim.

    /// Fires a gun's pattern at the living enemy, and returns the pattern's bullet if there is one.
    o_bu* s_o_jj_fire(int gun_id);
    /// An element orb is touching it.
    void meet_element(Element element);

    void fields(Fields& f);
    Shape shape() const override { return Shape::circle(position(), full_radius * xscale); }
    void on_create() override;
    void run_timers() override;
    void step() override;
    void collide() override;
    void draw(Canvas& canvas) override;

private:
    static constexpr double full_radius = 40;

    bool is_ball() const { return type == jj_ball || type == jj_foe_ball; }
    bool is_spirit() const { return type == jj_spirit || type == jj_foe_spirit; }
    bool is_hostile() const { return type == jj_foe_ball || type == jj_foe_spirit; }

    void launch();
    void join_king();
    void hover();
    void make_room();
    void shrink_away();
    void meet(ob_bu2& shot);
    void draw_gun(Canvas& canvas, Vec2 at, double scale) const;

    // Firing, in companion_fire.cpp.
    void fire_when_ready();
    void fire_at_hero();
    void spend_round();
    o_bu* run_pattern(int gun_id);
    void shape_ball_shot(o_bu& bullet);
    void continue_burst();
    o_bu* fire_burst_shot(int pattern);
    void continue_charge();
    void continue_stream();

    // Elements.
    bool holds(Element element) const { return yuansu[element]; }
    bool is_fusing() const { return holds(elem_water) && holds(elem_fire); }
    void take_element(Element element);
    void crown();
    void yuansu_do(o_bu& bullet);
    void shape_king_shot(o_bu& bullet);
    void shape_elemental_shot(o_bu& bullet);
    void draw_crown(Canvas& canvas) const;

    // The puppet.
    void step_puppet(player& hero);
    void change_mode_on_tap();
    void back_up(const player& hero);
    void defend(const player& hero);
    void ride(player& hero);
    void pay_back();
    void parry(ob_bu2& shot);
    void shape_puppet_shot(o_bu& bullet) const;
    void draw_puppet(Canvas& canvas);

    Handle<o_jj> myid;  ///< The king ball that is drawing it in.
    double satk = 0;    ///< The attack of the hero's gun when the ball was new.
    Timer read_gun_;
    Vec2 wawa_target_;  ///< Where the puppet makes its next counter-shot.
    double lx = 0;      ///< The top end of the puppet's string.
};

/// Launches a bullet ball. The ribbon bow lengthens the life of the hero's.
o_jj& launch_ball(CompanionKind kind, Vec2 at, double heading, double speed, double lifetime);
/// Gives the hero its puppet, unless there is one.
void summon_puppet(player& hero);
/// The hero has fired: the puppet joins in.
void hero_wawa_fire(player& hero);

/// White for a number that is no element.
Colour get_yuansu_color(int element);

}  // namespace td
