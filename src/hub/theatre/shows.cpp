/*
 * Moves shows on and off the stage with two timers. book() notes the request in dotype and starts
 * the scene change, and show_start() shifts it to starting and casts the stage. watch_fight() then
 * sets the prize timer, and show_prize() pays and books show_none to bring back the idle stage.
 * fighting() is false while either timer runs, which keeps a fight from being watched or skipped
 * twice.
 */
#include "hub/theatre/shows.h"

#include <vector>

#include "frame/dialog.h"
#include "frame/game.h"
#include "frame/sound.h"
#include "hub/collection.h"
#include "hub/theatre/promotions.h"
#include "hub/theatre/stage/bodies.h"
#include "hub/theatre/stage/casting.h"
#include "hub/theatre/stage/curtain.h"

namespace td {
namespace {

constexpr int scene_change_ticks = 40;
constexpr int bow_ticks = 60;

// The pointers are borrowed from live instances, so use them before anything clears the stage.
std::vector<const phy_item*> on_stage(phy_item::Kind kind) {
    std::vector<const phy_item*> found;
    for (const phy_item& item : all<phy_item>()) {
        if (item.type == kind) found.push_back(&item);
    }
    return found;
}

/// Whether anybody could still be shot. The last gun leaves the stage when its last two holders shoot each other.
bool any_gun_in_play() {
    for (const phy_item& item : all<phy_item>()) {
        if (item.gunid > 0) return true;
    }
    return false;
}

struct Winner {
    int gun;
    int outfit;
    int points;  ///< The most levels that training may bring, before the boost.
};

Winner choose_winner(const std::vector<const phy_item*>& puppets, int bonus) {
    const phy_item& puppet = *pick(puppets);
    // A fight that ran its course leaves one puppet, so more than one means that it was cut short.
    // The bonus then gives way to a roll of 2 to 5, and an unarmed winner may take the gun of a
    // random prop.
    const bool skipped = puppets.size() > 1;
    const auto props = on_stage(phy_item::Kind::prop);

    int gun = puppet.gunid;
    if (gun == 0) gun = skipped && !props.empty() ? pick(props)->gunid : gun::starter;
    return {gun, puppet.bodyn, (skipped ? random_int(2, 5) : bonus) + puppet.kill};
}

void grant_prize(Show show, const Winner& winner, int boost) {
    const auto together = settings().together();  // Training raises a gun and a set.
    if (show == show_gun) {
        grant_levels(s_get_db_gun(winner.gun) == not_owned ? collect_new_gun : collect_gun_up, winner.gun, 1);
    } else if (show == show_outfit) {
        const bool is_new = s_get_db_outfits(winner.outfit) == not_owned;
        grant_levels(is_new ? collect_new_outfit : collect_outfit_up, winner.outfit, 1);
    } else {
        // The lower limit of 1 keeps the range valid when there are no points. Six points and a
        // boost of 2 give 3 to 8 levels, rolled separately for gun and set.
        const auto roll_gain = [&] { return random_int(1, std::max(1, winner.points)) + boost; };
        grant_levels(collect_gun_up, winner.gun, roll_gain());
        if (winner.outfit > 0) grant_levels(collect_outfit_up, winner.outfit, roll_gain());
    }
}

}  // namespace

void Shows::open() {
    build_stage();
    show_start();
}

void Shows::book(Show show) {
    dotype = show;
    curtain_.drop();
    show_start_.set(scene_change_ticks);
    // A show that is replaced during its bow pays nothing.
    show_prize_.cancel();
}

void Shows::skip() {
    if (fighting()) show_prize_.set(random_int(1, 21));
}

void Shows::count_spent_bullet() {
    if (starting == show_training) bonus.count_bullet();
}

void Shows::run_timers() {
    if (show_start_.tick()) show_start();
    if (show_prize_.tick()) show_prize();
}

void Shows::step() {
    if (fighting()) watch_fight();
    // book() fills dotype, so the next tick cannot spend a second free show on top of this one.
    if (free_shows_ > 0 && starting == show_none && dotype == show_none) {
        --free_shows_;
        book(pick({show_gun, show_outfit, show_training}));
    }
}

void Shows::show_start() {
    starting = std::exchange(dotype, show_none);
    cca = random_int(0, 255);
    bonus = {};
    fight_ticks_ = 0;
    curtain_.drop();

    stage_clear();
    switch (starting) {
        case show_none: return stage_idle(cca);
        case show_gun: stage_gun_draw(cca, promotions_.ac_gunup); break;
        case show_outfit: stage_outfit_draw(cca, promotions_.ac_outup); break;
        case show_training: stage_training(cca); break;
    }
    // The idle stage has already returned above, so its items are not set to fight.
    for (phy_item& item : all<phy_item>()) item.pp = phy_item::State::fighting;
}

void Shows::watch_fight() {
    // A shot puppet still counts until it has faded and gone. None at all also ends the fight, and
    // show_prize() then has nobody to reward.
    if (on_stage(phy_item::Kind::puppet).size() <= 1) {
        for (phy_item& item : all<phy_item>()) item.pp = phy_item::State::idle;  // Even one that is fading stops.
        show_prize_.set(bow_ticks);
    } else if (++fight_ticks_ >= longest_fight || !any_gun_in_play()) {
        skip();
    }
}

void Shows::show_prize() {
    snd_play(UiSound::show_ends);
    if (const auto puppets = on_stage(phy_item::Kind::puppet); puppets.empty()) {
        s_call_info(info_message, "真是精彩的演出~\n可惜你什么都得不到~");
    } else {
        grant_prize(starting, choose_winner(puppets, bonus.addpoint), promotions_.boost_for_prize());
    }
    // With both show fields empty, a waiting free show may take over this scene change before the
    // idle stage is built.
    starting = show_none;
    book(show_none);
}

}  // namespace td
