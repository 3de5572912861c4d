#pragma once

#include "frame/ids.h"
#include "run/shooter.h"

namespace td {

class player;

enum CompanionKind : int { jj_ball, jj_foe_ball, jj_spirit, jj_foe_spirit, jj_puppet };
enum PuppetMode : int { puppet_battle, puppet_defence, puppet_merged, puppet_counter };

/// A small shooter that floats near the fight: a bullet ball of either side, a gun spirit or the puppeteer's puppet.
class o_jj final : public Actor, public Shooter {
public:
    o_jj() : Shooter(static_cast<Actor&>(*this)) {}

    CompanionKind type = jj_ball;
    Handle<Actor> myid;  ///< The puppet's hero, or the king ball that is drawing it in.
    double spp = 0;      ///< Its launch speed.
    double size = 0.5;   ///< The scale it grows to.
    double ptime = 110;  ///< A ball's ticks to live; a spirit lives while this is above 0.
    bool nodraw_bar = false;

    int gunid = gun::starter;
    Pic sprg = no_picture;  ///< The gun's picture.
    double pnum = 1;        ///< A spirit's ammunition,
    double pnummax = 1;     ///< out of this.
    double psp = 1;         ///< A spirit's rate of fire.
    double gatk = 100;      ///< A spirit's attack.

    PuppetMode wawa_pp = puppet_battle;
    double wawa_atknum = 0;  ///< Counter-shots that the puppet owes.

    void fields(Fields& f);
    void on_create() override;
};

/// Launches a bullet ball. The ribbon bow lengthens the life of the hero's.
o_jj& launch_ball(CompanionKind kind, Vec2 at, double heading, double speed, double lifetime);
/// Gives the hero its puppet, unless there is one.
void summon_puppet(player& hero);
/// The hero has fired: the puppet joins in.
void hero_wawa_fire(player& hero);

}  // namespace td
