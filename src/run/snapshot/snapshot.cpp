#include "run/snapshot/snapshot.h"

#include <algorithm>

#include "combat/bullets/enemy_bullet.h"
#include "combat/bullets/player_bullet.h"
#include "combat/companions/black_hole.h"
#include "combat/companions/companion.h"
#include "combat/companions/ring.h"
#include "combat/enemy/enemy.h"
#include "combat/loot.h"
#include "frame/app.h"
#include "frame/dialog.h"
#include "frame/effects/labels.h"
#include "frame/ini.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "run/controller.h"
#include "run/hero/player.h"
#include "run/loadout/loadout.h"
#include "run/scenery/arena.h"
#include "run/snapshot/list_text.h"

// The file has a section for each saved instance, such as [o_jj1], whose keys "1", "2" and "3" are its fields' names,
// their values and its placement; and a section [global] for the run's own values.

namespace td {
namespace {

/// What every instance has.
struct Placement {
    Instance& of;

    void fields(Fields& f) const {
        double speed = length(of.velocity);
        TD_FIELDS(f, of.x, of.y, of.alpha, of.rotation, speed, of.velocity.x, of.velocity.y, of.direction, of.xscale,
                  of.yscale, of.sprite, of.tint, of.frame, of.depth);
    }
};

/// The run's values that belong to no instance.
struct Globals {
    double game_speed = game().GAME_SPEED;
    bool game_stop = game().GAME_STOP;
    double gy = game().gy;
    decltype(Game::g_shop_save) shop = game().g_shop_save;
    Mode mode = game().g_mode;
    int gun_id = game().g_gunid;
    int turn = game().g_turn;
    int hero_id = game().g_hero;
    bool pass_level = app().pass_level;
    bool boss_time = app().boss_time;

    static constexpr std::array slot_order{slot_combo, slot_floor, slot_hp,   slot_atk, slot_ammo,
                                           slot_gold,  slot_score, slot_time, slot_diff};
    std::array<double, slot_diff + 1> slots{};

    Globals() {
        for (const Slot slot : slot_order) slots[slot] = get_v2s(slot);
    }

    void fields(Fields& f) {
        TD_FIELDS(f, game_speed, game_stop, gy, slots[slot_combo], slots[slot_floor], shop, mode, slots[slot_hp],
                  slots[slot_atk], slots[slot_ammo], gun_id, turn, slots[slot_gold], pass_level, slots[slot_score],
                  slots[slot_time], slots[slot_diff], boss_time, hero_id);
        constexpr double above_the_tower = 200'000;
        f.require(within(game_speed, 0, 1.1) && within(gy, 0, above_the_tower));
        f.require(within(mode, mode_normal, mode_arcade) && within(gun_id, 1, gun_count));
        f.require(within(slots[slot_floor], 1, last_floor(mode)) &&
                  within(slots[slot_diff], diff_easy, diff_nightmare));
    }

    void put_in_force() const {
        game().GAME_SPEED = game_speed;
        game().GAME_STOP = game_stop;
        game().gy = gy;
        game().g_shop_save = shop;
        game().g_mode = mode;
        game().g_gunid = gun_id;
        game().g_turn = turn;
        game().g_hero = hero_id;
        app().pass_level = pass_level;
        app().boss_time = boss_time;
        for (const Slot slot : slot_order) set_v2s(slot, slots[slot]);
    }
};

Record record_of(auto&& object) {
    Record record;
    Fields saver = Fields::saving_to(record);
    object.fields(saver);
    return record;
}

bool load_into(auto&& object, const Record& record) {
    Fields loader = Fields::loading_from(record);
    object.fields(loader);
    return loader.sound();
}

std::optional<Values> read_list(const Ini& file, std::string_view section, std::string_view key) {
    const auto text = file.text(section, key);
    return text ? from_list_text(*text) : std::nullopt;
}

/// Loads values that are stored without their names, in the order in which the object lists them.
bool load_in_order(auto&& object, const Values& values) {
    const Record record{record_of(object).names, values};
    return record.names.size() == values.size() && load_into(object, record);
}

/// The saved instances of one class.
template <class T>
class Sections {
public:
    static void save_game_now(Ini& file, std::string_view class_name) {
        int number = 0;
        for (T& instance : all<T>()) {
            const std::string section = numbered_key(class_name, number++);
            const Record record = record_of(instance);
            file.set(section, "1", to_list_text(Values(record.names.begin(), record.names.end())));
            file.set(section, "2", to_list_text(record.values));
            file.set(section, "3", to_list_text(record_of(Placement{instance}).values));
        }
    }

    /// Reads the sections and tries each on a spare object. False when any is unsound, or their count is.
    bool read(const Ini& file, std::string_view class_name, std::size_t least, std::size_t most) {
        for (int number = 0; file.sections.contains(numbered_key(class_name, number)); ++number) {
            if (saved_.size() == most || !read_one(file, numbered_key(class_name, number))) return false;
        }
        return saved_.size() >= least;
    }

    /// The first goes into the instance that exists, if one does; the others are created.
    void load_game_now() const {
        T* reusable = find<T>();
        for (const Saved& saved : saved_) {
            T& instance = reusable != nullptr ? *std::exchange(reusable, nullptr) : create<T>({-100, -100});
            saved.load(instance);
        }
    }

private:
    struct Saved {
        Record record;
        Values placement;

        bool load(T& instance) const {
            return load_into(instance, record) && load_in_order(Placement{instance}, placement);
        }
    };

    bool read_one(const Ini& file, const std::string& section) {
        const auto names = read_list(file, section, "1");
        auto values = read_list(file, section, "2");
        auto placement = read_list(file, section, "3");
        if (!names || !values || !placement || names->size() != values->size()) return false;

        Saved& saved = saved_.emplace_back(Saved{{{}, std::move(*values)}, std::move(*placement)});
        for (const Value& name : *names) {
            if (!Fields::from_value(name, saved.record.names.emplace_back())) return false;
        }
        return saved.load(*std::make_unique<T>());
    }

    std::vector<Saved> saved_;
};

/// A whole file, read and checked before any of it touches the world.
struct Snapshot {
    Sections<sys_boss> arena;
    Sections<system> controller;
    Sections<sys_ban> slots;
    Sections<o_jj> companions;
    Sections<player> hero;
    Sections<enemy> foe;
    Globals globals;

    bool read(const Ini& file) {
        constexpr std::size_t most_companions = 5000;
        const auto global_values = read_list(file, "global", "1");
        return file.unreadable_lines == 0 && global_values && load_in_order(globals, *global_values) &&
               arena.read(file, "sys_boss", 0, 1) && controller.read(file, "system", 1, 1) &&
               slots.read(file, "sys_ban", 0, 1) && companions.read(file, "o_jj", 0, most_companions) &&
               hero.read(file, "player", 1, 1) && foe.read(file, "enemy", 1, 2);
    }
};

template <class... T>
void destroy_all_of() {
    (destroy_all<T>(), ...);
}

void load_now(const Snapshot& saved) {
    destroy_all_of<o_bu, ob_bu2, o_jj, ef_blackhole, obj_heart, o_gold, ef_item, ef_circle>();

    // Creating an enemy or a hero changes the run. So the controller comes after the enemy and the run's values come
    // last, to overwrite that; and the puppet comes before the hero, who would otherwise make another.
    game().g_load_status = true;
    saved.arena.load_game_now();
    saved.slots.load_game_now();
    saved.foe.load_game_now();
    saved.controller.load_game_now();
    saved.companions.load_game_now();
    game().g_mode = saved.globals.mode;
    game().g_hero = saved.globals.hero_id;
    saved.hero.load_game_now();
    saved.globals.put_in_force();
    game().g_load_status = false;

    // The saved balance is older than every grant and payment since, a revive's among them, and the run's uploads
    // report the balance in force.
    reload_stars();
    view() = {};
    find<system>()->m_game_score = get_v2s(slot_score);
    mirror_loadout(*find<player>());
    for (enemy& foe : all<enemy>()) foe.finish_setup.set(1);
    // A revive reuses the fighters, whose creation would have set the music: a death in slow motion left it slow.
    BGM_MSG(find<enemy>()->boss > 0 ? bgm_boss : bgm_battle);
}

void give_up_the_run() {
    devices().host.log("The saved run is missing or damaged.");
    SC_INI_W("d_continue", 0);
    system& run = exists<system>() ? *find<system>() : create<system>();
    run.d_continue = 0;
    run.RE = run.pp >= system::phase_run;
    s_call_info(info_message, "存档已损坏或丢失\n无法继续本局游戏");
}

}  // namespace

void save_now() {
    // A hero struck down in the very tick of its arrival could never be revived from this floor; keep the last one.
    const player* const hero = find<player>();
    if (hero == nullptr || !hero->alive()) return;

    Ini file;
    Sections<sys_boss>::save_game_now(file, "sys_boss");
    Sections<system>::save_game_now(file, "system");
    Sections<sys_ban>::save_game_now(file, "sys_ban");
    Sections<o_jj>::save_game_now(file, "o_jj");
    Sections<player>::save_game_now(file, "player");
    Sections<enemy>::save_game_now(file, "enemy");
    file.set("global", "1", to_list_text(record_of(Globals()).values));
    if (!devices().files.write(snapshot_file, file.to_text())) return devices().host.log("The run could not be saved.");

    // The continues follow the file that they continue: granted before it, a kill between the two would leave them
    // to the last run, which has been paid for already.
    if (system* const run = find<system>(); run != nullptr && !std::exchange(run->continues_granted, true)) {
        SC_INI_W("d_continue", continues_per_run);
    }
}

int continues_left() { return stored_int("d_continue", 0); }

void spend_a_continue() { SC_INI_W("d_continue", std::max(continues_left() - 1, 0)); }

bool continue_game() {
    Snapshot saved;
    if (!saved.read(Ini::parse(devices().files.read(snapshot_file).value_or("")))) {
        give_up_the_run();
        return false;
    }
    load_now(saved);
    find<system>()->tower.rebuild();
    return true;
}

}  // namespace td
