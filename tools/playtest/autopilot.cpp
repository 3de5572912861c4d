#include "playtest/autopilot.h"

#include "frame/app.h"
#include "frame/dialog.h"
#include "harness/places.h"
#include "playtest/foresight.h"
#include "run/tutorial.h"
#include "shop/event_wheel.h"
#include "shop/shop.h"

namespace td {
namespace {

using enum sys_choose::Button;

constexpr Vec2 swap_button{670, 1230};
constexpr Vec2 card_dismissal{360, 1200};  ///< Any press closes a card; this one lies on no button beneath.
constexpr int settle_ticks = 20;           ///< For a screen to take in a tap before the next.

// How near an enemy bullet comes before a floating hero turns its thrust, and how high it may be then: higher up it
// would only climb on into the enemy's spread.
constexpr double second_jump_reach = 90;
constexpr double low_flight = 150;

// How long a loaded gun waits for the aim to cross the head, and then the body, before it fires anyway.
// Ticks on the ground count twice.
constexpr int head_patience = 80;
constexpr int body_patience = 160;

// So long without harm to the enemy, and the other gun is tried; sooner against the reaper, whose hits are counted.
constexpr int stale_fight = 10 * ticks_per_second;
constexpr int stale_reaper_fight = 4 * ticks_per_second;

// What one volley of a boosted hero takes off an enemy's full life, so that a boss still takes several.
constexpr double boss_share = 0.2;
constexpr double reaper_share = 0.34;  ///< The reaper kills by the number of its hits, whatever the hero's life.
constexpr double ordinary_share = 0.5;
constexpr double boosted_life = 1e6;
constexpr int long_fight = 20 * ticks_per_second;  ///< After this, and as often again, a boosted volley doubles;
constexpr int hurts_per_doubling = 2;              ///< and after this many hits on the hero.

/// The newest box, which alone takes taps.
const ui_info* newest_box() {
    const ui_info* newest = nullptr;
    for (const ui_info& box : all<ui_info>()) newest = &box;
    return newest;
}

/// Closes messages, and declines every question: no revive, no advertisement, no going back on the run.
Vec2 answer_to(const ui_info& box) {
    switch (box.type) {
        case info_confirm: return Sitting::box_no;
        case info_ad_offer:
        case info_two_choice: return Sitting::box_close;
        default: return Sitting::box_ok;
    }
}

/// What a gun is worth in a fight: its attack at its rate of fire.
double worth(int gun_id) {
    const GunStats stats = gun_stats(gun_id);
    return stats.attack * std::max(stats.reload, 0.1);
}

/// Some bosses can only be hurt in slow motion, while they have rounds left.
bool shots_would_be_blocked(const enemy& foe) {
    return foe.boss_is(affix::bullet_time_only) && game().GAME_SPEED == 1 && foe.gunnum > 0;
}

/// As late as the hero can leave the ground and still be sure that the bullet sets off slow motion.
double first_jump_reach(const player& hero) { return 0.95 * slow_motion_reach(hero); }

/// Whether a press would jump: a first jump, while it still rises, takes no second.
bool can_jump(const player& hero) {
    const bool first_jump_rising = hero.jump == 1 && hero.rvsp < 0;
    return !hero.airborne() || (!first_jump_rising && hero.jump <= hero.jumpnum);
}

/// Against a boss that only slow motion lets shots through to, slow motion is set off again as soon as it ends.
bool needs_slow_motion(const player& hero) {
    const enemy* const foe = living_enemy();
    return foe != nullptr && !hero.in_slow_motion() && shots_would_be_blocked(*foe);
}

/// A floating hero's press turns its thrust on or off, which the look ahead doesn't follow; so it answers only what
/// comes close, while it is low.
bool float_clear(const player& hero) {
    if (!hero.airborne()) return hero.bullet_within(first_jump_reach(hero));
    const bool rising = hero.rvsp < 0;
    const bool low = hero.y > player::location_y - low_flight;
    return !rising && low && hero.jump <= hero.jumpnum && hero.bullet_within(second_jump_reach);
}

/// In a fight the hero jumps when that spares it a hit, and no sooner than it must; from the ground it also jumps
/// at a bullet close by, which sets off slow motion, unless that would only meet the bullet sooner.
bool jump_in_fight(const player& hero) {
    if (hero.fly) return float_clear(hero);
    if (!can_jump(hero)) return false;
    const Foresight ahead(hero);
    const int stay = ahead.first_hit(Foresight::no_jump);
    const int now = ahead.first_hit(0);
    if (hero.bullet_within(first_jump_reach(hero)) && (needs_slow_motion(hero) || !hero.airborne()) && now >= stay) {
        return true;
    }
    return stay < Foresight::unhurt && now > stay && (stay <= 1 || now > ahead.first_hit(1));
}

/// How far an aim is from a heading. A blinded hero's shot goes 40 degrees to either side, so it aims that far off.
double aim_error(const player& hero, double aim, double heading) {
    constexpr double blind_swerve = 40;
    const double straight = turn_between(aim, heading);
    if (hero.blind <= 0) return straight;
    const double above = straight + blind_swerve;
    const double below = straight - blind_swerve;
    return std::abs(above) < std::abs(below) ? above : below;
}

/// The devil fish lets its charge go this many ticks after the pull, along the aim of that moment.
constexpr int charge_ticks = 59;
constexpr double shot_speed = 20;

/// Where the aim will point some ticks from now, if the hero stays on the ground or in the air: the sweep keeps its
/// pace, and in the air the hero leans toward the enemy.
double aim_after(const player& hero, const enemy& foe, int ticks) {
    const bool left = hero.mode == player::side_left;
    const double lean = turn_between(left ? 0 : 180, direction_to(hero.body_point(), foe.position()));
    const double raised = 45 - std::abs(std::cos(hero.atime + (ticks - 1) * hero.r_angle) * 45);
    return (hero.airborne() ? lean : 0) + (left ? raised : 180 - raised);
}

/// A devil fish's charge is under way on the ground. A jump would turn the aim before the charge goes, so the hero
/// stands and takes what comes; only the reaper's hits, which count whatever the life, are still jumped over.
bool charging(const player& hero) {
    const enemy* const foe = living_enemy();
    return game().g_gunid == gun::devil_fish && hero.burst.running() && !hero.airborne() &&
           !(foe != nullptr && foe->boss_is(affix::reaper));
}

Vec2 fire_half() { return app().control_mode ? Duel::fire_half : Duel::jump_half; }

player* fighting_hero() {
    player* const hero = find<player>();
    return hero != nullptr && hero->alive() && hero->pp == player::phase_fight ? hero : nullptr;
}

}  // namespace

void Autopilot::act() {
    watch_the_aim();
    watch_the_fight();
    if (plan_.boost) top_up();
    if (!exists<sys_choose>()) shop_moves_ = 0;
    // A shot that is lined up goes first: some bosses answer every jump with a bullet, and would never be fired on.
    if (answer_box() || close_screen() || leave_title() || follow_hint() || fire() || dodge() || pick_shop() ||
        go_shopping() || swap_guns()) {
        return;
    }
    wait();
}

void Autopilot::watch_the_fight() {
    const enemy* const foe = living_enemy();
    if (foe == nullptr || foe->pp != enemy::fighting) {
        fight_ = {.headway_at = duel_.ticks_played};
        return;
    }
    if (foe->hp < fight_.foe_hp) fight_.headway_at = duel_.ticks_played;
    fight_.foe_hp = foe->hp;
}

void Autopilot::watch_the_aim() {
    const player* const hero = find<player>();
    const double angle = hero != nullptr ? hero->shotangle : 0;
    const long ticks = std::max(duel_.ticks_played - aim_.seen_at, 1L);
    aim_.sweep = turn_between(aim_.angle, angle) / static_cast<double>(ticks);
    aim_.angle = angle;
    aim_.seen_at = duel_.ticks_played;
}

bool Autopilot::answer_box() {
    const ui_info* const box = newest_box();
    if (box == nullptr) return false;
    if (box->takes_input()) {
        duel_.tap(answer_to(*box));
        ++tally_.boxes;
    } else {
        wait();
    }
    return true;
}

bool Autopilot::close_screen() {
    if (exists<par_info>()) {
        duel_.tap(card_dismissal);
    } else if (exists<par_ui>()) {
        duel_.press_back();
    } else if (game().GAME_STOP) {
        duel_.tap(places::resume);
    } else {
        return false;
    }
    duel_.tick(settle_ticks);
    return true;
}

bool Autopilot::leave_title() {
    const system* const run = find<system>();
    if (run == nullptr || (run->pp != system::phase_title && run->pp != system::phase_start)) return false;
    if (run->pp == system::phase_start || at_least(run->veil(), 0.01)) {
        wait();
        return true;
    }

    if (run->n_mode != plan_.mode) {
        duel_.tap(places::mode_button[plan_.mode]);
    } else if (is_scored(plan_.mode) && difficulty() != plan_.difficulty) {
        duel_.tap(places::difficulty);
    } else {
        duel_.tap(Duel::start_band);
    }
    duel_.tick(settle_ticks);
    return true;
}

bool Autopilot::follow_hint() {
    const std::optional<Box> box = guide_box();
    if (!box) return false;
    const sys_choose* const shop = find<sys_choose>();
    if (shop != nullptr && !shop->takes_input()) {
        wait();
        return true;
    }
    duel_.tap(box->centre());
    duel_.tick(settle_ticks);
    ++tally_.hints;
    return true;
}

bool Autopilot::pick_shop() {
    const sys_event* const wheel = find<sys_event>();
    if (wheel == nullptr) return false;
    if (wheel->takes_input()) {
        duel_.tap(wheel->slot_at(pick(static_cast<int>(wheel->shops().size()))));
    } else {
        wait();
    }
    return true;
}

bool Autopilot::go_shopping() {
    const sys_choose* const shop = find<sys_choose>();
    if (shop == nullptr || !shop->takes_input()) return false;

    // Kept offers first, since they have waited already.
    constexpr int most_moves = 16;
    std::vector<int> affordable;
    for (const int row : {+btn_kept, +btn_new}) {
        for (int column = 0; column < shop_columns; ++column) {
            if (shop->can_buy(row + column)) affordable.push_back(row + column);
        }
    }
    std::vector<int> keepable;
    for (int column = 0; column < shop_columns; ++column) {
        const bool kept_slot_free =
            shop->offer(btn_kept + column).type == offer_none || shop->closed(btn_kept + column);
        if (shop->can_keep(column) && kept_slot_free && !shop->can_buy(btn_new + column)) keepable.push_back(column);
    }

    int button = btn_leave;
    if (++shop_moves_ > most_moves) {
        button = btn_leave;
    } else if (!affordable.empty()) {
        button = affordable[chance(0.7) ? 0 : pick(static_cast<int>(affordable.size()))];
    } else if (!keepable.empty() && chance(0.5)) {
        button = btn_keep + keepable[pick(static_cast<int>(keepable.size()))];
    } else if (shop->can_refresh() && chance(0.5)) {
        button = btn_refresh;
    }

    // A bought gun replaces the one in hand, so the better one is put away first.
    const player* const hero = find<player>();
    const bool buys_a_gun = button < sys_choose::btn_keep && shop->offer(button).type == offer_gun;
    if (buys_a_gun && hero != nullptr && worth(game().g_gunid) > worth(hero->other_gun())) {
        duel_.tap(swap_button);
        ++tally_.swaps;
        return true;
    }

    duel_.tap(shop->button_at(button));
    const sys_choose* const after = find<sys_choose>();
    if (after != nullptr && button < sys_choose::btn_keep) tally_.purchases += after->closed(button);
    if (after != nullptr && button >= btn_keep && button < sys_choose::btn_leave)
        tally_.keeps += after->closed(button - btn_keep);
    if (button == btn_refresh) ++tally_.refreshes;
    duel_.tick(settle_ticks / 4);
    return true;
}

bool Autopilot::dodge() {
    const player* const hero = find<player>();
    if (hero == nullptr || !hero->alive() || game().GAME_STOP) return false;

    bool jump = false;
    if (hero->pp == player::phase_fight) {
        jump = !charging(*hero) && jump_in_fight(*hero);
    } else if (hero->pp == player::phase_climb) {
        jump = !hero->dodging() && hero->bullet_within(player::close_call);
    }
    if (!jump) return false;
    duel_.right_click();
    ++tally_.jumps;
    return true;
}

bool Autopilot::swap_guns() {
    const player* const hero = fighting_hero();
    if (hero == nullptr || hero->nofire != player::loaded || hero->burst.running()) return false;
    if (game().g_guide == tut_fire) return false;
    // A fight that the gun in hand makes no headway in is tried with the other, which then stays in hand to its end.
    const enemy* const foe = living_enemy();
    const int patience = foe != nullptr && foe->boss_is(affix::reaper) ? stale_reaper_fight : stale_fight;
    const bool stalled = foe != nullptr && duel_.ticks_played - fight_.headway_at > patience;
    const bool better = worth(hero->other_gun()) > 1.1 * worth(game().g_gunid);
    if (!stalled && (!better || fight_.gun_kept)) return false;
    if (stalled) {
        fight_.gun_kept = true;
        fight_.headway_at = duel_.ticks_played;
    }
    if (chance(0.5)) {
        duel_.press_space();
    } else {
        duel_.tap(swap_button);
    }
    ++tally_.swaps;
    return true;
}

bool Autopilot::fire() {
    const player* const hero = fighting_hero();
    const enemy* const foe = living_enemy();
    if (hero == nullptr || foe == nullptr || foe->pp != enemy::fighting) return false;
    if (hero->nofire > 0 || hero->burst.running() || shots_would_be_blocked(*foe)) {
        aim_.loaded_ticks = 0;
        return false;
    }

    // A press fires along the aim as the last tick left it. The aim moves on by about as much in each tick, so some
    // tick of each pass comes within half of that.
    const bool for_the_head = aim_.loaded_ticks < head_patience;
    const Vec2 now = for_the_head ? foe->head_point() : foe->body_point();
    // A shot takes a while to cross the floor, and a boss that leaps or floats has moved on by then.
    const double flight = distance(hero->body_point(), now) / shot_speed;
    const Vec2 target = now + Vec2{0, foe->velocity.y * flight};
    // The devil fish's charge goes where the aim will be when it is let go. That can be foreseen on the ground, but
    // in the air the hero's lean turns the aim, so it waits to land unless its patience runs out.
    const bool charged = game().g_gunid == gun::devil_fish;
    const double aim = charged ? aim_after(*hero, *foe, charge_ticks) : hero->shotangle;
    const bool foreseen = !charged || !hero->airborne() || hero->fly;
    const double error = foreseen ? aim_error(*hero, aim, direction_to(hero->body_point(), target)) : 180;
    const double slack = std::max(for_the_head ? 1.5 : 4, 0.6 * std::abs(aim_.sweep));
    // A jump turns the aim with the hero's somersault, so the patience runs out more slowly in the air.
    aim_.loaded_ticks += hero->airborne() && !hero->fly ? 1 : 2;
    if (std::abs(error) > slack && aim_.loaded_ticks < body_patience) return false;

    aim_.loaded_ticks = 0;
    duel_.tap(fire_half());
    ++tally_.shots;
    return true;
}

void Autopilot::top_up() {
    const system* const run = find<system>();
    const player* const hero = find<player>();
    if (run == nullptr || !run->playing() || hero == nullptr || !hero->alive()) return;
    if (get_v2s(slot_hp) < boosted_life) ++hurts_;
    set_v2s(slot_hp, std::max(get_v2s(slot_hp), boosted_life));

    const enemy* const foe = living_enemy();
    if (foe == nullptr || foe->pp != enemy::fighting) {
        foe_hp_ = 0;
        fight_ticks_ = hurts_ = fight_volleys_ = pace_doublings_ = 0;
        shots_before_fight_ = tally_.shots;
        return;
    }

    // A fight that drags on, or that hurts often, is shortened: the reaper kills by the number of hits alone.
    const int hurts = std::max(hurts_, whole(hero->death_time));
    const int doublings = std::min(std::max(++fight_ticks_ / long_fight, hurts / hurts_per_doubling), 3);

    // Learns what one point of attack takes off with the gun in hand, from each drop in the enemy's life.
    const double share = (foe->boss == 0                ? ordinary_share
                          : foe->boss_is(affix::reaper) ? reaper_share
                                                        : boss_share) *
                         (1 << doublings);
    const double loss = foe_hp_ - foe->hp;
    if (foe_hp_ > 0 && loss > 0.05 * share * foe->hpmax && boosted_attack_ > 0) {
        damage_per_attack_ = std::clamp(loss / boosted_attack_, damage_per_attack_ / 4, damage_per_attack_ * 4);
    }
    foe_hp_ = foe->hp;
    keep_pace(*foe, share);
    boosted_attack_ = std::max(share * foe->hpmax / damage_per_attack_, 20.0);
    set_v2s(slot_atk, boosted_attack_);
}

/// What was learnt in one fight can be far off in the next, where another gun, resistance or treasure counts, and
/// volleys that take much less than they should teach nothing. So when the volleys fired have together taken less
/// than a tenth of what they should, each further one doubles the next volley's strength, a few times a fight.
void Autopilot::keep_pace(const enemy& foe, double share) {
    constexpr int first_judged = 4;
    constexpr int most_doublings = 8;  ///< Enough for what a fight can be off by; more only means shots that miss.
    const int volleys = tally_.shots - shots_before_fight_;
    if (volleys <= fight_volleys_) return;
    fight_volleys_ = volleys;
    const double taken = 1 - foe.hp / foe.hpmax;
    if (volleys >= first_judged && taken < 0.1 * share * (volleys - 1) && pace_doublings_ < most_doublings) {
        damage_per_attack_ /= 2;
        ++pace_doublings_;
    }
}

}  // namespace td
