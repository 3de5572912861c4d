#pragma once

#include <gmock/gmock.h>

#include "combat/bullets/enemy_bullet.h"
#include "combat/bullets/player_bullet.h"
#include "combat/companions/companion.h"
#include "harness/duel.h"
#include "run/loadout/firing.h"

namespace td {

/// A shooting range: the hero and a sturdy enemy that holds its fire, with no tower round them. Bullets are placed by
/// hand, so that a test is about what they do and not about the aim.
class Range : public testing::Test, public Duel {
protected:
    static constexpr double full_life = 100'000;
    static constexpr Vec2 open_air{360, 300};

    Range() { open(); }

    /// Starts afresh.
    void open() {
        skip_tutorial();
        launch_to_title();
        world().change_room([] {});
        tick();

        create<player>().move_to({player::location_x, player::location_y});
        hero().pp = player::phase_fight;
        hero().db_gun.fill(not_owned);  // No critical shots.

        create<enemy>({screen_width - player::location_x, 900});
        foe().move_to({screen_width - player::location_x, 900});
        foe().pp = enemy::fighting;
        foe().local_y = foe().y;
        foe().body = 40;
        foe().digy = -40;
        foe().hp = foe().hpmax = full_life;
        foe().guntime = -1e9;
        set_v2s(slot_floor, 1);
        set_v2s(slot_hp, 100);
        set_v2s(slot_gold, 0);
    }

    /// One of the hero's own bullets, of attack 10.
    o_bu& shoot(Vec2 from, double heading = 0, double speed = 0) {
        o_bu& bullet = fire_bu(from);
        bullet.direction = heading;
        bullet.rsp = speed;
        bullet.atk = 10;
        bullet.myid = hero();
        return bullet;
    }

    o_bu& shoot_at_feet() { return shoot(foe().position() - Vec2{200, 5}, 0, 20); }

    /// An enemy bullet that hangs where it is put.
    static ob_bu2& hang_enemy_shot(Vec2 at, BulletLook look = look_plain,
                                   ob_bu2::Toughness toughness = ob_bu2::cancellable) {
        ob_bu2& shot = fire_bu_e(at, 0);
        shot.rsp = 0;
        shot.sprite = s_gun_type(look);
        shot.set_scale(0.2);
        shot.sp_cc_flag = toughness;
        return shot;
    }

    /// A bullet ball hanging in the open air, full grown, that has met these elements.
    static o_jj& ball(std::initializer_list<Element> elements = {}) {
        o_jj& made = launch_ball(jj_ball, open_air, 0, 0, ball_lifetime);
        made.set_scale(made.size);
        for (const Element element : elements) made.meet_element(element);
        return made;
    }

    double damage_done() { return full_life - foe().hp; }
};

}  // namespace td
