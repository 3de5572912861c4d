#include "playtest/autopilot.h"

#include "frame/app.h"
#include "frame/dialog.h"
#include "harness/places.h"
#include "run/tutorial.h"
#include "shop/event_wheel.h"
#include "shop/shop.h"

namespace td {
namespace {

using enum sys_choose::Button;

constexpr Vec2 swap_button{670, 1230};
constexpr Vec2 card_dismissal{360, 1200};  ///< Any press closes a card; this one lies on no button beneath.
constexpr int settle_ticks = 20;           ///< For a screen to take in a tap before the next.

// How near an enemy bullet comes before the hero jumps again in the air.
constexpr double second_jump_reach = 90;

// How long a loaded gun waits for the aim to cross the head, and then the body, before it fires anyway.
constexpr int head_patience = 150;
constexpr int body_patience = 300;

// What one volley of a boosted hero takes off an enemy's full life, so that a boss still takes several.
constexpr double boss_share = 0.2;
constexpr double ordinary_share = 0.5;
constexpr double boosted_life = 1e6;
constexpr int long_fight = 30 * ticks_per_second;  ///< After this, and as often again, a boosted volley doubles.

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

/// As late as the hero can leave the ground and still be sure that the bullet sets off slow motion.
double first_jump_reach(const player& hero) { return 0.95 * (90 + 40 * std::max(hero.r_gunlen - 130, 0.0) / 200); }

/// Some bosses can only be hurt in slow motion, while they have rounds left.
bool shots_would_be_blocked(const enemy& foe) {
    return foe.boss_is(affix::bullet_time_only) && game().GAME_SPEED == 1 && foe.gunnum > 0;
}

Vec2 fire_half() { return app().control_mode ? Duel::fire_half : Duel::jump_half; }

player* fighting_hero() {
    player* const hero = find<player>();
    return hero != nullptr && hero->alive() && hero->pp == player::phase_fight ? hero : nullptr;
}

}  // namespace

void Autopilot::act() {
    if (plan_.boost) top_up();
    if (!exists<sys_choose>()) shop_moves_ = 0;
    if (answer_box() || close_screen() || leave_title() || follow_hint() || dodge() || pick_shop() || go_shopping() ||
        swap_guns() || fire()) {
        return;
    }
    wait();
}

bool Autopilot::answer_box() {
    const ui_info* const box = newest_box();
    if (box == nullptr) return false;
    if (box->takes_input()) {
        duel_.tap(answer_to(*box));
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
    if (run == nullptr || run->pp == system::phase_start) return run != nullptr && (wait(), true);
    if (run->pp != system::phase_title) return false;
    if (at_least(run->veil(), 0.01)) return wait(), true;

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
    if (shop != nullptr && !shop->takes_input()) return wait(), true;
    duel_.tap(box->centre());
    duel_.tick(settle_ticks);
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
        const bool kept_slot_free = shop->offer(btn_kept + column).type == offer_none || shop->closed(btn_kept + column);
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

    duel_.tap(shop->button_at(button));
    if (button < btn_keep && find<sys_choose>() != nullptr && find<sys_choose>()->closed(button)) ++purchases_;
    duel_.tick(settle_ticks / 4);
    return true;
}

bool Autopilot::dodge() {
    const player* const hero = find<player>();
    if (hero == nullptr || !hero->alive() || game().GAME_STOP) return false;

    bool jump = false;
    if (hero->pp == player::phase_fight) {
        const bool rising = hero->airborne() && hero->rvsp < 0;
        jump = hero->airborne() ? !rising && hero->jump <= hero->jumpnum && hero->bullet_within(second_jump_reach)
                                : hero->bullet_within(first_jump_reach(*hero));
    } else if (hero->pp == player::phase_climb) {
        jump = !hero->dodging() && hero->bullet_within(player::close_call);
    }
    if (!jump) return false;
    duel_.right_click();
    return true;
}

bool Autopilot::swap_guns() {
    const player* const hero = fighting_hero();
    if (hero == nullptr || hero->nofire != player::loaded || hero->burst.running()) return false;
    if (game().g_guide == tut_fire || worth(hero->other_gun()) <= 1.1 * worth(game().g_gunid)) return false;
    if (chance(0.5)) {
        duel_.press_space();
    } else {
        duel_.tap(swap_button);
    }
    return true;
}

bool Autopilot::fire() {
    const player* const hero = fighting_hero();
    const enemy* const foe = living_enemy();
    const double last_angle = std::exchange(aim_.last_angle, hero != nullptr ? hero->shotangle : 0);
    if (hero == nullptr || foe == nullptr || foe->pp != enemy::fighting) return false;
    if (hero->nofire > 0 || hero->burst.running() || shots_would_be_blocked(*foe)) {
        aim_.loaded_ticks = 0;
        return false;
    }

    // The aim sweeps on by about as much in the coming tick as in the last, so aim at where it will be.
    const bool for_the_head = aim_.loaded_ticks < head_patience;
    const Vec2 target = for_the_head ? foe->head_point() : foe->body_point();
    const double error = turn_between(hero->shotangle, direction_to(hero->body_point(), target));
    const double coming = error - turn_between(last_angle, hero->shotangle);
    const double slack = for_the_head ? 1.5 : 4;
    const bool crossing = std::signbit(error) != std::signbit(coming) && std::abs(error) < 3 * slack;

    if (std::abs(coming) > slack && !crossing && ++aim_.loaded_ticks < body_patience) return false;
    aim_.loaded_ticks = 0;
    duel_.tap(fire_half());
    return true;
}

void Autopilot::top_up() {
    const system* const run = find<system>();
    const player* const hero = find<player>();
    if (run == nullptr || !run->playing() || hero == nullptr || !hero->alive()) return;
    set_v2s(slot_hp, std::max(get_v2s(slot_hp), boosted_life));

    const enemy* const foe = living_enemy();
    if (foe == nullptr || foe->pp != enemy::fighting) {
        foe_hp_ = 0;
        fight_ticks_ = 0;
        return;
    }

    // Learns what one point of attack takes off with the gun in hand, from each drop in the enemy's life.
    const int doublings = std::min(++fight_ticks_ / long_fight, 3);
    const double share = (foe->boss != 0 ? boss_share : ordinary_share) * (1 << doublings);
    const double loss = foe_hp_ - foe->hp;
    if (foe_hp_ > 0 && loss > 0.05 * share * foe->hpmax && boosted_attack_ > 0) {
        damage_per_attack_ = std::clamp(loss / boosted_attack_, damage_per_attack_ / 4, damage_per_attack_ * 4);
    }
    foe_hp_ = foe->hp;
    boosted_attack_ = std::max(share * foe->hpmax / damage_per_attack_, 20.0);
    set_v2s(slot_atk, boosted_attack_);
}

}  // namespace td
