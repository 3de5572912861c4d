/*
 * Stages the things that fly, circle and burst in a fight, then ticks to a chosen moment and takes
 * the picture. Every scene begins with start_endless_fight, which gives both sides so much life
 * that further ticking doesn't end the fight. After that the objects are created directly and
 * their fields adjusted before the first tick moves them. The tick counts choose a moment in an
 * animation, so a change to the game's timing changes what the pictures show.
 */
#include <fmt/core.h>

#include "combat/bullets/player_bullet.h"
#include "combat/companions/black_hole.h"
#include "combat/companions/companion.h"
#include "combat/companions/ring.h"
#include "combat/companions/rune.h"
#include "combat/loot.h"
#include "playtest/tour.h"
#include "run/loadout/firing.h"
#include "run/loadout/items.h"

namespace td {
namespace {

/// A fight that neither side can lose while the pictures are taken.
void start_endless_fight(Tour& tour) {
    tour.start_run();
    for (const int floor : {2, 3}) {  // Past the hint on the controls, and back on the left.
        // Emptying the foe's life moves the run on by a floor. Waiting for the floor number and
        // then for the fight ensures that foe() is the next enemy before it is touched again.
        tour.foe().hp = 0;
        tour.tick_until([&] { return current_floor() == floor; });
        tour.await_fight();
    }
    // Raised only after the climb, because the loop above needs its foes to fall.
    tour.foe().hp = tour.foe().hpmax = 1e6;
    set_v2s(slot_hp, 999);
}

// The bullet is returned before any tick, so a scene can still change its type or flags before it
// flies.
o_bu& shoot_from(Tour& tour, Vec2 from, Vec2 target) {
    o_bu& bullet = fire_bu(from);
    bullet.direction = direction_to(from, target);
    bullet.myid = tour.hero();
    return bullet;
}

// The shot starts 200 to the left of the head at the same height, so it flies level. The wait is
// for every o_bu to be gone, not just this one.
void shoot_head(Tour& tour) {
    const Vec2 head = tour.foe().head_point();
    shoot_from(tour, head - Vec2{200, 0}, head);
    tour.tick_until_no<o_bu>();
}

ef_circle& ring(RingKind kind, Vec2 at, double size, Colour colour = colours::white) {
    ef_circle& made = c_ef_circle(at, size, colour);
    made.type = kind;
    return made;
}

const Scene hits("combat_hits", [](Tour& tour) {
    start_endless_fight(tour);
    shoot_head(tour);
    tour.tick(4);
    tour.snap("combat_head_hit");

    tour.tick(60);
    // With 1 life left the next head shot is the one that kills. The loot is created by hand
    // beforehand, so the picture doesn't depend on what the kill drops.
    tour.foe().hp = 1;
    s_out_coin(tour.foe(), coins_daily_kill);
    s_out_item(tour.foe().body_point(), item::horn, tour.foe().local_y);
    create<obj_heart>(tour.foe().head_point() - Vec2{120, 60});
    shoot_head(tour);
    tour.tick(9);
    tour.snap("combat_head_kill");
});

const Scene bullets("combat_bullets", [](Tour& tour) {
    start_endless_fight(tour);
    const auto fly = [&](int row) -> o_bu& {
        // Rows are 70 apart: row 0 flies at 260 and row 6 at 680.
        const double y = 260 + 70.0 * row;
        return shoot_from(tour, {60, y}, {700, y});
    };
    fly(0).cri = true;
    fly(1).lineshot = true;
    fly(2).type = pbu_freeze_rune;
    fly(3).type = pbu_fire_rune;
    fly(4).type = pbu_vampire;
    const o_bu& link = fly(5);
    o_bu& next_link = fly(6);
    // The seventh bullet refers to the sixth, so fly(5) has to come first.
    next_link.line = link;
    next_link.rsp = 5;
    // The outfit changes after the seven bullets above are fired, and only the shot below is fired
    // while wearing it.
    tour.wear(outfit::sharpshooter, outfit::sharpshooter);
    shoot_from(tour, {60, 850}, {200, 600});
    tour.tick(20);
    tour.snap("combat_bullets");
});

const Scene rings("combat_rings", [](Tour& tour) {
    start_endless_fight(tour);
    for (int i = 0; i < 3; ++i) tour.give_item(item::ice_crystal);
    for (const int set : {outfit::guardian_heart, outfit::orbit_guard, outfit::assault_armour}) {
        tour.wear(set, set);
        // All three slots are filled for each outfit. The guard ring is added for guardian_heart
        // alone, and the last argument of the other two calls is true only for the outfit it is
        // compared with.
        for (int slot = 0; slot < 3; ++slot) {
            if (set == outfit::guardian_heart) keep_guard_ring(tour.foe(), slot);
            keep_shield_ball(tour.foe(), slot, set == outfit::orbit_guard);
            keep_turret(tour.foe(), slot, set == outfit::assault_armour);
        }
        tour.tick(108);
        tour.snap(fmt::format("combat_rings_outfit_{}", set));
        // Without this the rings of one outfit would still be there in the next picture, and in
        // the loose one at the end.
        destroy_all<ef_circle>();
    }

    tour.wear(0, 0);
    ring(ring_plain, {140, 330}, 1);
    ring(ring_shield, {360, 330}, 1);
    ring(ring_element, {580, 330}, 1, col_green);
    for (int i = 0; i < 5; ++i) ring(ring_minion, {160 + 100.0 * i, 560}, 1).myid = tour.foe();
    tour.tick(4);
    tour.snap("combat_rings_loose");
});

const Scene soul_orb("combat_soul_orb", [](Tour& tour) {
    start_endless_fight(tour);
    ef_circle& orb = ring(ring_soul, tour.hero().position(), 1);
    // The phase is set by hand before the first tick, so the orb starts out draining without going
    // through what comes before.
    orb.pp = ef_circle::soul_draining;
    orb.myid = tour.foe();
    tour.tick(56);
    tour.snap("combat_soul_orb");
});

const Scene runes("combat_runes", [](Tour& tour) {
    start_endless_fight(tour);
    tour.wear(outfit::rune_master, outfit::rune_master);
    create_rune(tour.hero(), 3, rune_elem_wind);
    create_rune(tour.foe(), 2, rune_atk);
    create_rune(tour.foe(), 3, rune_gold);
    for (int face = rune_atk; face <= rune_elem_fire; ++face) {
        // Five exhibits to a row, 120 apart both ways. A face of value 5 is in column 0 of the
        // second row: x = 120 and y = 300 + 120 = 420.
        o_rune& exhibit = create<o_rune>({120.0 + face % 5 * 120, 300.0 + whole(face / 5.0) * 120});
        exhibit.face = static_cast<RuneFace>(face);
    }
    tour.tick(20);
    tour.snap("combat_runes");
});

const Scene black_hole("combat_black_hole", [](Tour& tour) {
    start_endless_fight(tour);
    open_black_hole({330, 820}, 2, 300);
    open_black_hole({540, 400}, 0.3, 300);
    tour.tick(65);
    tour.snap("combat_black_hole");
});

const Scene spirits("combat_spirits", [](Tour& tour) {
    start_endless_fight(tour);
    tour.wear(outfit::medium, outfit::medium);
    for (const int gun_id : {gun::shotgun, gun::flame_dragon, gun::future_eye}) {
        tour.give_gun(gun_id);
        tour.hero().s_player_summon(gun_id, 0, 30 + gun_id, 16);
    }
    tour.tick(40);
    tour.snap("combat_spirits");
});

const Scene puppet("combat_puppet", [](Tour& tour) {
    start_endless_fight(tour);
    summon_puppet(tour.hero());
    // This reference is used up to the last picture, so the puppet has to live through both taps.
    o_jj& doll = *tour.hero().wawa.get();
    tour.tick(210);
    tour.snap("combat_puppet_battle");

    tour.tap(doll.position());
    tour.tick(210);
    tour.snap("combat_puppet_defence");

    // The second tap merges the puppet instead of switching its stance again, with wawa_pro raised
    // to 100 beforehand.
    doll.wawa_pro = 100;
    doll.wawa_atknum = 5;
    tour.tap(doll.position());
    tour.tick(40);
    tour.snap("combat_puppet_merged");

    // wawa_atknum was set to 5 above, so the wait ends when it has dropped below 4.
    tour.tick_until([&] { return doll.wawa_atknum < 4; });
    tour.tick(4);
    tour.snap("combat_puppet_counter");
});

const Scene king_ball("combat_king_ball", [](Tour& tour) {
    start_endless_fight(tour);
    const auto launch = [](CompanionKind kind, int i) -> o_jj& {
        return launch_ball(kind, {300, 560}, 40 * i, 14, ball_lifetime);
    };
    // With the ball of the other kind below, nine balls leave one point in steps of 40, from 0 to
    // 320, which spreads them over a full turn. i % 4 gives each element value from 0 to 3 to two
    // of the eight.
    for (int i = 0; i < 8; ++i) launch(jj_ball, i).meet_element(static_cast<Element>(i % 4));
    launch(jj_foe_ball, 8);
    o_jj& king = launch_ball(jj_ball, {300, 560}, 0, 5, ball_lifetime);
    tour.tick(27);
    tour.snap("combat_element_balls");

    // The king meets all four elements only after the first picture, so there it is still a plain
    // ball.
    for (const Element element : {elem_wind, elem_earth, elem_water, elem_fire}) king.meet_element(element);
    tour.tick(250);
    tour.snap("combat_king_ball");
});

}  // namespace
}  // namespace td
