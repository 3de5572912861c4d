// How a floor's enemy comes to be: who it is, what it looks like, and what its arrival sets going.

#include "assets/pictures.h"
#include "combat/companions/ring.h"
#include "combat/companions/rune.h"
#include "combat/enemy/bosses.h"
#include "combat/enemy/enemy.h"
#include "combat/enemy/scaling.h"
#include "frame/depths.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "frame/texts/texts.h"
#include "hub/heroes/souls.h"
#include "run/controller.h"
#include "run/gains.h"
#include "run/hero/player.h"
#include "run/loadout/loadout.h"
#include "run/scenery/arena.h"
#include "run/snapshot/snapshot.h"
#include "run/tutorial.h"
#include "runtime/fields.h"

namespace td {
namespace {

// Multiplied onto the hp that s_boss_set_hp has already set, so hpmax and the run's bosshpmax have
// to be taken after it.
constexpr double boss_health_factor = 5;
constexpr int arena_floor = 499;  ///< The arena is built a floor ahead, so that it scrolls into view.

// Comes first in the setup, because the line-up, the boss's epithet and the runes all go by
// current_floor(). During phase_run it also puts the text back to that of an ordinary enemy. A
// boss writes over it later, in enemy_set_name, so without this step the last boss's name would
// stay up.
void count_floor() {
    add_v2s(slot_floor, 1);
    if (system* const run = find<system>()) {
        run->gn = current_floor();
        if (run->pp == system::phase_run) {
            run->bosstxt = "杂兵";
            run->bosstxt2.clear();
        }
    }
    s_scene_change(current_floor());
    if (game().g_gunid == gun::demon_dragon_eye) s_add_atk(6);
}

void reset_for_new_floor(player& hero) {
    auto& state = hero.item_sp;
    hero.death_time = hero.destory_time = 0;
    state[isp_streak] = state[isp_block_decay] = state[isp_heart_decay] = state[isp_wolf_gain] = 0;
    // The cap rises with the floor: on floor 100 it is (2 * 5 + 5) * 6 = 90.
    state[isp_wolf_cap] = (current_floor() / 50 * 5 + 5) * 6;
    // A negative value is left alone. Any other can only rise here, to the hp the hero has on
    // arrival.
    if (state[isp_doll] >= 0) state[isp_doll] = std::max(state[isp_doll], get_v2s(slot_hp));
    state[isp_soul] = hero_soul_atk(hero_soul_num());
}

void build_arena_when_due() {
    // The enemy that a load creates has counted one floor too far.
    if (current_floor() < arena_floor || game().g_load_status || exists<sys_boss>()) return;
    if (system* const run = find<system>()) run->tower.enter_boss_1();
}

/// How much of the head's picture a bullet passes through, at the sides and at the top, by the boss's first affix.
Vec2 head_trim(int boss_id) {
    // The trims are in the picture's own pixels: s_enemy_size takes them off the head's size
    // before it scales the result.
    switch (boss_id) {
        case affix::life_1:
        case affix::life_2:
        case affix::life_3: return {40, 0};
        case affix::quick_draw_3: return {50, 0};
        case affix::firing_gap: return {30, 30};
        case affix::evasive_jump: return {0, 20};
        case affix::double_shot:
        case affix::reflection: return {0, 10};
        default: return {};
    }
}

// The bounds are exclusive: floor 300 still gives "噩梦的 " and floor 301 gives "地狱的 ". Up to floor
// 250 there is no epithet.
const char* boss_epithet(int floor) {
    if (floor > 400) return "深渊的 ";
    if (floor > 300) return "地狱的 ";
    return floor > 250 ? "噩梦的 " : "";
}

}  // namespace

void enemy::fields(Fields& f) {
    fighter_fields(f);
    TD_FIELDS(f, pp, boss, boss2, big_boss, boss_res, hp, hpmax, body, local_y, dis, lock_y, drop_up);
    TD_FIELDS(f, gunid, gunnum, guntime, guntimesp, max_xuli, shotangle, angle, angle_area, gtime, offgun);
    TD_FIELDS(f, img_xscale, img_yscale, heady, guny, hit_size, hps, atime2);
    TD_FIELDS(f, hops, nx, atime, initial, die_drop, soul_collection, soul_gunid);
    TD_FIELDS(f, crazy_time, crazy_pp, crazy_gunsp, crazy_time2, atk_ob, player_fire, jumptime, jumpvsp, hpretime);
    TD_FIELDS(f, part_time, next_curse, next_gun, next_wave, barrage_timers, barrage_from_right);
    f.require(within(pp, walking_in, fighting) && within(soul_collection, soul_none, soul_taken));
    // Zero is a valid boss, since it marks an ordinary enemy, and a valid boss2, for a boss
    // without a second affix. Guns in hand count from 1.
    f.require(boss >= 0 && within(boss2, 0, boss_count) && within(boss_res, -1, 2) && hpmax > 0);
    f.require(within(gunid, 1, gun_count) && within(offgun, 1, gun_count) && within(soul_gunid, 0, gun_count));
}

// The order matters. The line-up settles boss and gunid, which the later steps read. The hp and
// guntimesp must be set before become_boss multiplies them, and hpmax is copied only after that.
// Saving stays paused until finish_setup runs out.
void enemy::on_create() {
    game().g_save_pause = true;
    count_floor();

    take_place_in_line_up();
    s_boss_set_hp(*this);
    enemy_gun_setup();
    boss > 0 ? become_boss() : look_ordinary();
    hpmax = hp;
    start_off_screen();
    if (game().g_guide == tut_jump) guntime = ready_to_fire;

    bring_runes();
    if (player* const hero = find<player>()) reset_for_new_floor(*hero);
    raise_decorations_below(y);
    build_arena_when_due();
    save_floor.set(1);
    finish_setup.set(2);
}

// on_create sets these timers to 1 and 2, so the floor is saved a tick before the soul is offered
// and the pause on saving is lifted.
void enemy::run_timers() {
    if (save_floor.tick()) save_now();
    if (finish_setup.tick()) {
        offer_soul();
        game().g_save_pause = false;
    }
}

void enemy::take_place_in_line_up() {
    const int floor = current_floor();
    boss = boss_on_floor(floor);
    // A gun that gun_on_floor names for this floor takes precedence; one is drawn only when it
    // gives none.
    if (const std::optional<int> served = gun_on_floor(floor)) {
        gunid = *served;
    } else {
        s_boss_set_gunid(*this);
    }
    // The range of second affixes widens every 50 floors: on floor 120 it is (2 + 1) * 10, so 1 to
    // 30, cut to boss_count if that is lower.
    if (boss > 0 && difficulty() == diff_nightmare) boss2 = random_int(1, std::min((floor / 50 + 1) * 10, boss_count));
}

// Sets guntimesp afresh for the gun in gunid, so a multiplier on it has to be applied after this
// call.
void enemy::enemy_gun_setup() {
    sprg = s_getgun(gunid);
    max_xuli = 0;
    s_boss_set_guntimesp(*this);
}

// The two scales must be drawn before the measuring: s_enemy_size(0) keeps them, where a boss's id
// would replace them.
void enemy::look_ordinary() {
    sprb = Pic::enemy_body;
    sprh = Pic::enemy_head;
    cc = Colour::rgb(0, random_int(0, 255), random_int(0, 255));
    img_xscale = random_real(0.8, 1.2);
    img_yscale = random_real(0.4, 0.9);
    s_enemy_size(0);
}

// Expects the ordinary hp and guntimesp to be in place. The pictures must be chosen before
// s_enemy_size measures them, and boss_res before enemy_set_name copies it to the run.
void enemy::become_boss() {
    if (difficulty() == diff_hard) guntimesp *= 1.5;
    if (difficulty() == diff_nightmare) guntimesp *= 2;
    hp *= boss_health_factor;
    s_boss_set_gunnum(*this);
    boss_res = s_get_boss_res(boss);
    cc = s_getBossColor();
    sprb = boss_body(boss);
    sprh = boss_head(boss2 > 0 ? boss2 : boss);  // The second affix shows its head on the first one's body.
    s_enemy_size(boss);

    enemy_set_name();
    // Takes hp, not hpmax, which on_create fills in only after this method returns.
    if (system* const run = find<system>()) run->bosshpmax = hp;
    BGM_MSG(bgm_boss);
}

// Turns an enemy that already exists into another boss: its pictures, size, gun figures and name.
// Unlike become_boss it leaves hp, boss_res, gunnum and the colour as they are, and applies no
// difficulty factor.
void enemy::big_boss_set(int boss_id) {
    big_boss = true;
    boss = boss_id;
    sprb = boss_body(boss);
    sprh = boss_head(boss);
    s_enemy_size(boss);
    enemy_gun_setup();
    enemy_set_name();
}

/// Measures its pictures. A boss takes its scale and trims from its first affix, even under a second affix's head.
void enemy::s_enemy_size(int boss_id) {
    if (boss_id > 0) img_xscale = img_yscale = s_get_boss_size(boss_id);
    const PictureInfo& head = info(sprh);
    const double body_height = info(sprb).height;
    // A body picture 101 high at scale 0.5 gives a body of 50 and a digy of -50, since up is
    // negative. A boss's guny is then 30.
    body = (body_height - 1) * img_yscale;
    digy = -body;
    guny = boss_id > 0 ? 0.6 * body : 0;
    heady = head.height * img_xscale;
    // The width comes from the trimmed head alone; the height is the trimmed head plus the whole
    // body. With a head of 100 by 80, a trim of {40, 0}, a body 60 high and scales of 1, that is
    // 60 by 140.
    hit_size = (Vec2{head.width, head.height} - head_trim(boss_id)) * img_xscale + Vec2{0, body_height * img_yscale};
}

// With a second affix the name joins both by " & ", but the description in brackets is the first
// one's.
void enemy::enemy_set_name() const {
    system* const run = find<system>();
    if (run == nullptr) return;
    run->bosstxt = boss_epithet(current_floor());
    run->bosstxt += s_get_str(txt_boss_sp, boss);
    if (boss2 > 0) run->bosstxt.append(" & ").append(s_get_str(txt_boss_sp, boss2));
    run->bosstxt2.assign("[").append(s_get_str(txt_boss_dec, boss)).append("]");
    run->bossres = boss_res;
}

// Keeps the place it was created at in nx and local_y, then moves x past the nearer edge. One
// placed right of the centre faces left and starts 50 beyond the right edge; one exactly at the
// centre comes from the left.
void enemy::start_off_screen() {
    constexpr double out_of_sight = 50;
    depth = depths::enemy;
    img_dir = x > screen_centre.x ? -1 : 1;
    hops = one_in(2);
    nx = x;
    local_y = y;
    x = img_dir == 1 ? -out_of_sight : screen_width + out_of_sight;
}

void enemy::bring_runes() const {
    const auto bring = [&](int orbit) {
        o_rune& rune = create_rune(*this, orbit, pick({rune_atk, rune_life, rune_gold, rune_ammo}));
        // On floor 100 an ordinary enemy's rune gets 1 + 2 * 2 = 5 and a boss's gets 10.
        rune.num = (1 + 2 * (current_floor() / 50)) * (boss > 0 ? 2 : 1);
    };
    // The two checks are independent, so both runes can come, each on its own orbit.
    if (s_playerBody(outfit::rune_master)) bring(2);
    if (s_out_isex(outfit::rune_master)) bring(3);
}

// Applies only to a boss met by hero_soultaker. Whether hero_get_soul already knows this pair of
// boss and gun decides both the soul's state and whether the orb drains or captures.
void enemy::offer_soul() {
    const player* const hero = find<player>();
    if (hero == nullptr || game().g_hero != hero_soultaker || boss == 0) return;
    soul_gunid = gunid;
    soul_collection = hero_get_soul(boss, gunid) ? soul_taken : soul_to_take;

    ef_circle& orb = c_ef_circle(hero->position(), 1);
    orb.type = ring_soul;
    orb.pp = soul_collection == soul_taken ? ef_circle::soul_draining : ef_circle::soul_capturing;
    orb.myid = *this;
    orb.ptime = 120;
}

}  // namespace td
