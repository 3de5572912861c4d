/*
 * Sets the hero up, stores and checks its state, and carries it through a tick. Creation loads the
 * collection, settles which hero plays, works out abilities and stats, and adds the signature
 * items last, with a second pass over the stats. One field list serves both saving and loading. In
 * a tick, step() handles input, bullets and powers, with early returns for death, walking in and
 * climbing, while end_step() turns the vertical speed into movement and then aims.
 */
#include "run/hero/player.h"

#include "frame/depths.h"
#include "frame/game.h"
#include "frame/sound.h"
#include "hub/collection.h"
#include "hub/heroes/abilities.h"
#include "hub/heroes/roster.h"
#include "online/net.h"
#include "run/controller.h"
#include "run/hero/view_shake.h"
#include "run/loadout/items.h"
#include "run/loadout/loadout.h"
#include "runtime/canvas.h"
#include "runtime/fields.h"

namespace td {
namespace {

bool is_gun(int id) { return within(id, 1, gun_count); }

/// The hero picked on the theatre's hero floor, or the one that a league or a saved run lays down.
int hero_for_run() {
    if (game().g_mode != mode_arcade) return whole(SC_INI_R("g_hero", hero_cube));
    // An online choice above -1 wins over a saved run's hero, and a fresh arcade run falls back to
    // the cube.
    if (online().r_hero > -1) return online().r_hero;
    return game().g_load_status ? game().g_hero : hero_cube;
}

// This also records the answer in `Game`, which expect_at_start avoids by calling hero_for_run()
// directly.
int hero_to_play() { return game().g_hero = hero_for_run(); }

constexpr double own_scale = 0.7;

}  // namespace

void player::on_create() {
    move_to({-20, location_y});
    depth = depths::hero;
    set_scale(own_scale);
    cc = Colour::from_hsv(random_real(255), 255, 255);
    item_sp[isp_wolf_cap] = 5;
    BGM_MSG(bgm_battle);

    take_up_collection();
    choose_hero();
    player_ability_ini(*this);
    s_set_atr(*this, Grants::given);
    afterimages_.fill(body_point() - Vec2{0, game().gy});
    player_ability_skill(*this, hero_id);

    if (system* run = find<system>()) {
        // These are copies, so a later change to the hero's own fields does not carry over by
        // itself.
        run->p_block = p_block;
        run->p_crtical = p_crtical;
        run->p_crticalhit = p_crticalhit;
        run->p_lucky = p_lucky;
    }
    take_signature_items();
}

// No outfit is worn before the first shop. The pictures are drawn at half the hero's size.
void player::expect_at_start(Canvas& canvas) {
    const int hero = hero_for_run();
    const HeroLook look = get_hero_spr(within(hero, 0, hero_count - 1) ? hero : hero_cube);
    for (const Pic piece : {look.body, look.head}) canvas.expect(piece, 0, own_scale * 0.5);
    canvas.expect(s_getgun(game().g_gunid), 0, gun_scale);
}

void player::take_up_collection() {
    const Collection owned = s_get_db_item();
    db_gun = owned.db_gun;
    db_out = owned.db_out;
    if (game().g_mode == mode_arcade) {
        // The fill starts at id 1, so slot 0 keeps what the collection gave.
        std::fill_n(db_gun.begin() + 1, gun_count, 0);
        std::fill_n(db_out.begin() + 1, outfit_count, 0);
    }
}

void player::choose_hero() {
    const int wanted = hero_to_play();
    // An id outside the roster becomes the cube, and is written back so that `Game` and the hero
    // agree.
    hero_id = game().g_hero = within(wanted, 0, hero_count - 1) ? wanted : hero_cube;

    const HeroLook look = get_hero_spr(hero_id);
    hero_sprb = look.body;
    hero_sprh = look.head;

    for (int slot = 0; slot < abilities_per_hero; ++slot) {
        // Numbers run on from hero to hero: hero 0 owns the first `abilities_per_hero` of them,
        // hero 1 the next.
        const int number = abilities_per_hero * hero_id + slot;
        const int level = game().g_mode == mode_arcade ? top_ability_level : s_get_ability(number);
        ability[slot] = s_getAbilityValue(number, level);
    }
}

void player::take_signature_items() {
    if (game().g_mode == mode_arcade) {
        s_get_item(*this, signature_item(hero_id));
    } else {
        for (int hero = 0; hero < hero_max; ++hero) {
            // Outside the arcade, a hero whose key holds 1 contributes its item even when another
            // hero is being played.
            if (SC_INI_R(numbered_key("canbe_use", hero), 0) == 1) s_get_item(*this, signature_item(hero));
        }
    }
    // The new items call for a second pass over the stats. on_create has already asked for the
    // grants, so this pass withholds them.
    s_set_atr(*this, Grants::withheld);
}

void player::fields(Fields& f) {
    fighter_fields(f);
    shooter_fields(f);
    TD_FIELDS(f, pp, mode, now, jump, fly, flyp, spatime, boss_time, rhsp, stand_flag, gy2, goy);
    TD_FIELDS(f, hero_id, ability, hero_sprb, hero_sprh, bs, hs, bs_breath, ccx2, no_draw_bar);
    TD_FIELDS(f, p_patk, p_asp, p_gunlen, p_angle, p_num, p_pjump, p_jumpnum, r_asp, r_gunlen, r_angle, jumpv, jumpnum);
    TD_FIELDS(f, p_block, p_crtical, p_crticalhit, p_getgold, p_scale, p_lucky);
    TD_FIELDS(f, com_gun, com_gun_num, gun_no, base_gunid, nofire, absorb, change_wepon_flag);
    TD_FIELDS(f, lock.active, lock.reticle, lock.spread, lock.drift, areashow, areaalpha);
    TD_FIELDS(f, db_gun, db_out, db_item, item_sp, outre, shop, hit_reduce);
    TD_FIELDS(f, supertime, supertimeMAX, avoidtime, avoidtt, limit_time, death_time, destory_time);
    TD_FIELDS(f, angel.countdown, angel.loss, angel.full_countdown, devil.charge, devil.rage, devil.drain);

    const auto all_within = [](const auto& numbers, int least, int most) {
        return std::all_of(numbers.begin(), numbers.end(), [&](int number) { return within(number, least, most); });
    };
    constexpr int absurdly_many = 10'000;
    // Several of these values serve as indices, so their ranges matter before anything uses them:
    // other_gun() reads `com_gun[1 - gun_no]`, which stays inside the pair for 0 and 1 alone.
    f.require(within(pp, phase_walk_in, phase_climb) && within(mode, side_right, side_left));
    f.require(within(now, 0, Tower{}.gfl.size() - 1) && within(hero_id, 0, hero_count - 1));
    f.require(within(gun_no, 0, 1) && all_within(com_gun, 1, gun_count) && is_gun(base_gunid));
    f.require(all_within(db_item, 0, absurdly_many) && within(jump, 0, absurdly_many) &&
              within(absorb, 0, absurdly_many));
    f.require(within(death_time, 0, absurdly_many));
    // A level sizes work: the hero twinkles a fifth of its gun's level in one tick.
    f.require(all_within(db_gun, not_owned, top_collection_level) &&
              all_within(db_out, not_owned, top_collection_level));

    // A load clears the rings away, so the slots must start over.
    if (f.loading()) {
        safes = {};
        rune = {};
        item_sp[isp_spare] = -1;
        afterimages_lost_ = true;
    }
}

void player::run_timers() {
    // The end of a shake sends the view home, except in the final arena, where the corner follows
    // the hero and a jump to 0 would show.
    if (shake.tick() && !boss_time) settle_view();
    if (burst.tick()) s_drop_gun(Spend::one_shot);
    aim_hold.tick();
}

void player::step() {
    if (die == die_over) return;
    if (die == die_dying) return fall();

    alpha = wudi > 0 ? 0.5 : 1;
    if (wudi > 0) --wudi;
    sparkle();
    if (pp == phase_walk_in) return walk_in();

    if (pp == phase_climb) climb();
    if (!read_controls()) return;
    end_slow_motion_and_dodge();
    if (!boss_time) shake_view(shake);
    meet_enemy_bullets();
    // A climbing hero still meets bullets, but the reticle and the powers wait for the fight.
    if (pp == phase_climb) return;

    move_reticle();
    keep_powers();
    if (std::exchange(afterimages_lost_, false)) afterimages_.fill(body_point() - Vec2{0, game().gy});
}

void player::end_step() {
    fly = s_out_isex(outfit::psychic);
    fly ? move_in_flight() : move_on_foot();
    // `rvsp` itself stays unscaled and slow motion is applied here: -10 at a speed of 0.3 gives
    // -3. The mover has to run before this line, and aim() after the mover, because the sweep
    // builds on the new rotation.
    velocity.y = rvsp * game().GAME_SPEED;

    aim();
    if (boss_time && alive()) roam_arena();
    continue_burst();
}

}  // namespace td
