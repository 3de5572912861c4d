/*
 * Loads one hero's lock, item state and levels from storage, and writes each change back.
 * `rest_hero_spr` fills the fields that the other methods rely on, so it must run first; `raise`
 * calls it again to take up the new level.
 */
#include "hub/theatre/heroes/shown_hero.h"

#include "frame/dialog.h"
#include "frame/game.h"
#include "frame/sound.h"
#include "hub/heroes/roster.h"
#include "hub/theatre/purse.h"

namespace td {

void ShownHero::rest_hero_spr(int id) {
    // Must come first, since `ability_number` below counts from it: with four slots, slot 2 of
    // hero 3 is ability 14.
    hero_id = id;
    hero_islock = SC_INI_R(numbered_key("hero_islock", id), 1) != 0;
    canbe_use = static_cast<SignatureItem>(stored_int(numbered_key("canbe_use", id), -1));
    for (int slot = 0; slot < abilities_per_hero; ++slot) ability[slot] = s_get_ability(ability_number(slot));

    // Only an unearned item is changed, so reloading keeps one that is switched on.
    if (canbe_use == SignatureItem::not_earned && std::ranges::min(ability) >= top_ability_level) {
        store_item(SignatureItem::off);
    }
}

bool ShownHero::chosen() const { return hero_id == game().g_hero; }

double ShownHero::cost(int slot) const { return s_getAbilityCost(get_hero_ability_type(hero_id), ability[slot]); }

void ShownHero::choose() const {
    game().g_hero = hero_id;
    SC_INI_W("g_hero", hero_id);
}

void ShownHero::unlock() {
    if (!hero_islock || !can_afford(get_hero_cost(hero_id))) return;
    hero_islock = false;
    const auto together = settings().together();
    SC_INI_W(numbered_key("hero_islock", hero_id), 0);
    pay(get_hero_cost(hero_id));
}

void ShownHero::raise(int slot) {
    if (hero_islock) {
        s_call_info(info_message, "该英雄未解锁！\n请先点击英雄下方解锁按钮");
    } else if (at_the_top(slot)) {
        s_call_info(info_message, "你的能力已经升满啦！");
    } else if (can_afford(cost(slot))) {
        const auto together = settings().together();
        // Paid before the reload, which changes the level that `cost` goes by.
        pay(cost(slot));
        show_spending();
        s_set_ability(ability_number(slot), ability[slot] + 1);
        // If this was the last level missing, the reload also grants the signature item.
        rest_hero_spr(hero_id);
    }
}

void ShownHero::switch_item() {
    SC_Sound(Sound::ui_refresh, 1.3);
    store_item(canbe_use == SignatureItem::on ? SignatureItem::off : SignatureItem::on);
}

void ShownHero::store_item(SignatureItem state) {
    canbe_use = state;
    // The enum's numbers are what is stored, so renumbering would misread existing saves.
    SC_INI_W(numbered_key("canbe_use", hero_id), static_cast<int>(state));
}

}  // namespace td
