// A fight with every gun, every outfit set and every treasure: each is carried up a floor, saved with the run, loaded
// in a new launch and fought with to the boss's fall. Nothing may crash, stall or turn into a number that isn't finite.

#include <gtest/gtest.h>

#include <cmath>

#include "combat/bullets/player_bullet.h"
#include "frame/ini.h"
#include "harness/duel.h"
#include "harness/places.h"
#include "hub/screens/bag.h"
#include "run/loadout/items.h"
#include "run/loadout/loadout.h"
#include "run/snapshot/list_text.h"
#include "run/snapshot/snapshot.h"

namespace td {
namespace {

struct Piece {
    enum Family { gun, set, treasure } family;
    int id;
};

std::string family_name(Piece::Family family) { return std::array{"gun", "set", "treasure"}[family]; }

std::ostream& operator<<(std::ostream& out, const Piece& piece) {
    return out << family_name(piece.family) << ' ' << piece.id;
}

std::vector<Piece> every_piece() {
    std::vector<Piece> pieces;
    for (int id = 1; id <= gun_count; ++id) pieces.push_back({Piece::gun, id});
    for (int id = 1; id <= outfit_count; ++id) pieces.push_back({Piece::set, id});
    for (int id = 1; id <= item_count; ++id) pieces.push_back({Piece::treasure, id});
    return pieces;
}

bool finite(const Value& value) {
    if (const auto* number = std::get_if<double>(&value)) return std::isfinite(*number);
    if (const auto* elements = std::get_if<Values>(&value)) return std::ranges::all_of(*elements, finite);
    return true;
}

bool finite(DrawList::Point point) { return std::isfinite(point.x) && std::isfinite(point.y); }

/// The first thing that isn't finite, in words; empty when all is well.
std::string first_unsound_number() {
    for (const Instance& instance : world().everyone()) {
        for (const double number : {instance.x, instance.y, instance.velocity.x, instance.velocity.y, instance.alpha,
                                    instance.rotation, instance.direction, instance.xscale, instance.yscale}) {
            if (!std::isfinite(number)) return "an instance's placement";
        }
    }
    const DrawList& drawn = world().draw_list();
    if (!std::ranges::all_of(drawn.vertices, [](const DrawList::Vertex& corner) { return finite(corner.at); })) {
        return "a drawn corner";
    }
    for (const DrawList::Command& command : drawn.commands) {
        if (const auto* sprite = std::get_if<DrawList::Sprite>(&command)) {
            if (!finite(sprite->at) || !finite(sprite->scale) || !std::isfinite(sprite->angle)) return "a sprite";
        } else if (const auto* line = std::get_if<DrawList::Line>(&command)) {
            if (!finite(line->from.at) || !finite(line->to.at) || !std::isfinite(line->width)) return "a line";
        } else if (const auto* box = std::get_if<DrawList::RoundBox>(&command)) {
            const DrawList::Rect& rect = box->rect;
            if (!finite({rect.left, rect.top}) || !finite({rect.right, rect.bottom})) return "a box";
        } else if (const auto* text = std::get_if<DrawList::Text>(&command)) {
            if (!finite(text->at) || !finite(text->scale)) return "a text";
        }
    }
    return "";
}

class EveryPiece : public testing::TestWithParam<Piece>, public Duel {
protected:
    static constexpr int round_ticks = 900;
    static constexpr int patience = 3600;  ///< A minute, for the last shot to land.

    /// Sets and treasures come with a gun that soon runs dry, so that what happens then happens too; the devil's set
    /// with one of the guns that let it rage.
    void carry(const Piece& piece) {
        if (piece.family == Piece::gun) return give_gun(piece.id);

        give_gun(piece.family == Piece::set && piece.id == outfit::devil ? gun::succubus_heart : gun::rifle);
        set_v2s(slot_ammo, 4);
        if (piece.family == Piece::set) return wear(piece.id, piece.id);
        for (int copy = 0; copy < copies_of(piece.id); ++copy) give_item(piece.id);
    }

    static int copies_of(int item_id) {
        switch (item_id) {
            case item::proud_heart:
            case item::lightning_mark:
            case item::false_teeth:
            case item::void_heart:
            case item::ribbon_bow: return 1;
            default: return 3;
        }
    }

    /// What the hero carries, which a load must bring back as it was saved.
    auto loadout() {
        return std::tuple(game().g_gunid, hero().com_gun, get_v2s(slot_ammo), hero().head_id, hero().body_id,
                          hero().db_item, get_v2s(slot_atk), get_v2s(slot_hp));
    }

    /// The hero is switched off meanwhile, and whatever reads it must do without.
    void pause_and_open_the_bag() {
        if (next_input.touches[0].held) release();
        press_back();
        tick(20);
        tap(places::bag);
        tick(20);
        press_back();
        tick_until_no<ui_bag>();
        tap(places::resume);
        tick();
    }

    /// Plays a long round against an enemy that can't fall, slow motion included, then lets it fall at the next hit.
    void fight(std::string_view where) {
        foe().hp = foe().hpmax = 1e7;
        const int turns = game().g_turn;
        hero().s_do_supertime();
        ASSERT_FALSE(play(round_ticks / 2)) << where;
        pause_and_open_the_bag();
        ASSERT_TRUE(exists<player>()) << where << ": the pause did not end";
        ASSERT_FALSE(play(round_ticks / 2)) << where;
        EXPECT_GE(game().g_turn, turns + 3) << where << ": the hero stopped firing";
        foe().hp = 1;
        EXPECT_TRUE(play(patience)) << where << ": the enemy never fell";
    }

    /// Fires when the aim is near the enemy's head, jumps now and then and when a bullet comes near, and keeps the hero
    /// alive, until the ticks are up or the enemy has fallen. Says whether it fell.
    bool play(int ticks) {
        for (int tick_count = 0; tick_count < ticks; ++tick_count) {
            const enemy* const foe = living_enemy();
            if (foe == nullptr) return true;
            if (!exists<player>() || !hero().alive()) return false;
            if (get_v2s(slot_hp) < 40) set_v2s(slot_hp, 100);

            const player& me = hero();
            const double error = turn_between(me.shotangle, direction_to(me.body_point(), foe->head_point()));
            if (next_input.touches[0].held) {
                release();
            } else if (me.nofire <= 0 && std::abs(error) < 4) {
                press(fire_half);
            } else if (tick_count % 97 == 0 || (!me.airborne() && me.bullet_within(120))) {
                right_click();
            } else {
                tick();
            }
            if (const std::string unsound = first_unsound_number(); !unsound.empty()) {
                ADD_FAILURE() << "not finite: " << unsound;
                return false;
            }
        }
        return false;
    }

    void climb_to_next_floor() {
        if (next_input.touches[0].held) release();
        ASSERT_TRUE(tick_until([&] { return hero().pp == player::phase_climb; })) << "the climb never began";
        ASSERT_TRUE(tick_until([&] {
            const enemy* const foe = living_enemy();
            return hero().pp == player::phase_fight && foe != nullptr && foe->pp == enemy::fighting;
        })) << "the next floor's fight never began";
        tick(2);  // The enemy saves the run one tick after it comes.
    }

    /// Every value of the saved run, which reads back in full.
    void expect_sound_snapshot() {
        const Ini file = Ini::parse(fake.files.stored[std::string(snapshot_file)]);
        ASSERT_FALSE(file.sections.empty());
        for (const auto& [name, section] : file.sections) {
            for (const auto& [key, entry] : section) {
                if (const auto* number = std::get_if<double>(&entry)) {
                    EXPECT_TRUE(std::isfinite(*number)) << name << '.' << key;
                } else {
                    const auto values = from_list_text(std::get<std::string>(entry));
                    ASSERT_TRUE(values.has_value()) << name << '.' << key;
                    EXPECT_TRUE(std::ranges::all_of(*values, [](const Value& value) { return finite(value); }))
                        << name << '.' << key;
                }
            }
        }
    }

    void kill_and_continue() {
        launch();
        skip_splash();
        close_boxes();
        answer_box(box_yes);
    }
};

TEST_P(EveryPiece, FightsSavesLoadsAndFightsOn) {
    const Piece piece = GetParam();
    start_run();
    skip_to_floor(14);
    run().bossline[3] = affix::attack_1;
    carry(piece);

    ASSERT_NO_FATAL_FAILURE(fight("the first floor"));
    ASSERT_NO_FATAL_FAILURE(climb_to_next_floor());
    expect_sound_snapshot();
    const auto saved = loadout();

    kill_and_continue();
    ASSERT_TRUE(exists<player>()) << "the run did not continue";
    EXPECT_EQ(current_floor(), 15);
    EXPECT_TRUE(loadout() == saved);
    ASSERT_NO_FATAL_FAILURE(fight("the loaded floor"));
    save_now();
    expect_sound_snapshot();
}

std::string name_of(const testing::TestParamInfo<Piece>& param) {
    return family_name(param.param.family) + std::to_string(param.param.id);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryPiece, testing::ValuesIn(every_piece()), name_of);

}  // namespace
}  // namespace td
