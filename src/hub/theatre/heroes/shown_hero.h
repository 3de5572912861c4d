#pragma once

#include <array>

#include "hub/heroes/abilities.h"

namespace td {

enum class SignatureItem { not_earned = -1, off, on };

/// The hero on the dais and all that the player has made of it. Each change is stored at once.
class ShownHero {
public:
    int hero_id = 0;
    bool hero_islock = false;
    std::array<int, abilities_per_hero> ability{};  ///< The level in each slot.
    SignatureItem canbe_use = SignatureItem::not_earned;

    /// Loads a hero. One whose four abilities are at the top has earned its signature item.
    void rest_hero_spr(int id);

    bool chosen() const;
    int ability_number(int slot) const { return abilities_per_hero * hero_id + slot; }
    bool at_the_top(int slot) const { return ability[slot] >= top_ability_level; }
    /// The price of a slot's next level.
    double cost(int slot) const;

    /// Makes it the hero of the next run.
    void choose() const;
    /// These two are paid for in stars, or refused with a message.
    void unlock();
    void raise(int slot);
    void switch_item();

private:
    void store_item(SignatureItem state);
};

}  // namespace td
