#pragma once

#include "frame/effects/particles.h"
#include "frame/effects/scroll_anchor.h"
#include "runtime/timer.h"

namespace td {

class enemy;

/// What an enemy's bullet does besides its damage. From `ebu_sun` on they are the giants' own.
enum EnemyBulletKind : int {
    ebu_plain,
    ebu_ice,
    ebu_shield,
    ebu_poison,
    ebu_jam,
    ebu_burn,
    ebu_freeze,
    ebu_burst,
    ebu_blind,
    ebu_ammo_drain = 10,
    ebu_gun_break = 21,
    ebu_sun = 57,
    ebu_pillar_up,
    ebu_orb,
    ebu_wave = 61,
    ebu_wave_aim,
    ebu_pillar_down,
};

/// A bullet on the enemy's side. It only flies; the hero finds out for itself when one touches it.
class ob_bu2 final : public Instance {
public:
    enum Toughness : int { cancellable, uncancellable, unswallowable };

    EnemyBulletKind type = ebu_plain;
    double atk = 1;
    double rsp = 0;      ///< Speed, in pixels a tick at full game speed.
    bool stype = false;  ///< A fragment that falls, with `rsp` as its vertical speed
    double dir = 0;      ///< and this as its drift.
    int bln = 0;         ///< Drops of blood that its hit sheds.
    Handle<enemy> myid;  ///< The giant that a sun orb belongs to.

    Toughness sp_cc_flag = cancellable;
    bool undestroy = false;    ///< It survives touching the hero,
    double hit_time = 0;       ///< and can hurt again after this many ticks,
    double hit_time_step = 0;  ///< counted from here.

    void on_create() override;
    void run_timers() override;
    void step() override;
    void collide() override;
    void draw(Canvas& canvas) override;

private:
    static constexpr double pillar_warning = 120;  ///< Ticks for which a pillar's beam shows before it strikes.

    void settle();
    bool has_left_room() const;
    void teach_jumping() const;
    void behave();
    void fly();
    void leave_trail(ParticleKind kind, int every) const;

    void burn_as_sun();
    void call_minions(int minions) const;
    void rise_as_pillar();
    void fall_as_pillar();
    bool wait_as_pillar();
    void weave(double rate);
    void weave_then_aim();
    void aim_at_hero();

    void draw_warning(Canvas& canvas) const;
    void draw_on_badge(Canvas& canvas);
    void draw_as_flame(Canvas& canvas);

    Timer settling_;
    ScrollAnchor anchor_;
    int atime = 0;           ///< Ticks of flight, for spacing its trail.
    double atime2 = 0;       ///< The clock of a giant's shot.
    bool launched_ = false;  ///< A pillar or an aimed wave has begun its strike.
};

/// An enemy bullet at the usual speed.
ob_bu2& fire_bu_e(Vec2 at, double heading);

}  // namespace td
