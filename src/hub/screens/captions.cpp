/*
 * Turns catalogue ids into the wording and colours shown for them; nothing is kept between calls.
 */
#include "hub/screens/captions.h"

#include <fmt/core.h>

#include "frame/palette.h"
#include "hub/heroes/souls.h"
#include "run/catalogue.h"

namespace td {

std::string bracketed(TextTable names, int id) { return fmt::format("[{}]", s_get_str(names, id)); }

std::string head_bonus_line(int outfit) { return fmt::format("头:{}", s_get_str(txt_head_sp, outfit)); }
std::string body_bonus_line(int outfit) { return fmt::format("衣:{}", s_get_str(txt_body_sp, outfit)); }

std::string item_effect(int item) {
    const std::string_view effect = s_get_str(txt_item_detail, item);
    if (item != item::soul_pearl) return std::string(effect);
    // The strength is a fraction, so 0.25 appears as 25%.
    return fmt::format("{}{}%", effect, whole(hero_soul_atk(hero_soul_num()) * 100));
}

std::string_view gun_grade(int gun) { return gun == gun::starter ? "D" : tier_letter(gun_tier(gun)); }

// The starter is caught first, so that `gun_tier` is asked about the other guns only.
Colour gun_colour(int gun) { return gun == gun::starter ? colours::white : tier_colour(gun_tier(gun)); }

Colour outfit_colour(int outfit) {
    return within(outfit, 1, outfit_count) ? tier_colour(get_out_rank(outfit)) : colours::white;
}

Colour boss_colour(int boss) { return s_get_color((boss - 1) / 10); }
// Ids 1 to 10 give colour 2 and 11 to 20 give colour 3, which bosses 21 to 30 and 31 to 40 also
// have.
Colour item_colour(int item) { return s_get_color((item - 1) / 10 + 2); }

}  // namespace td
