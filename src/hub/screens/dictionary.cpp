/*
 * Runs the dictionary as one table of tab layouts and one list of entries, rebuilt whenever the
 * tab changes. Each tick `step` moves the fade on and then lets `listen` pass the pointer to the
 * entries, the scroll and the header. Drawing and hit testing both take positions from `place_of`,
 * so a tap lands on what is seen. Closing is a state of its own: it takes no more input, and the
 * screen destroys itself once it has faded out.
 */
#include "hub/screens/dictionary.h"

#include "assets/pictures.h"
#include "frame/depths.h"
#include "frame/dialog.h"
#include "frame/easing.h"
#include "frame/ids.h"
#include "frame/sound.h"
#include "hub/screens/gun_card.h"
#include "hub/screens/info_card.h"
#include "hub/screens/wallpaper.h"
#include "hub/theatre/theatre.h"

namespace td {
namespace {

// One row of `tabs`, whose order must be that of `sys_dic::Tab`: a tab's number is the index here,
// the id of its header button and the frame of its icon. `entry` is called with ids from 1 to
// `count`.
struct TabLayout {
    DictionaryEntry (*entry)(int id);
    int count;
    int columns;
    double row_pitch;
    Pic button;
    Colour background;
};

constexpr int listed_items = 50;  // The others are the heroes' own.

// clang-format off
constexpr auto tabs = std::to_array<TabLayout>({
    // entry                     count         columns  pitch  button                background
    {DictionaryEntry::of_gun,    gun_count,    4,       200,   Pic::btn_gun_book,    {128, 128, 128}},
    {DictionaryEntry::of_boss,   boss_count,   1,       160,   Pic::btn_boss_book,   {102,  51,  51}},
    {DictionaryEntry::of_outfit, outfit_count, 1,       160,   Pic::btn_outfit_book, {131, 118,  80}},
    {DictionaryEntry::of_item,   listed_items, 1,       160,   Pic::btn_item_book,   {140,  76, 140}},
});
// clang-format on

constexpr int btn_close = tabs.size();  // The buttons below it are the tabs.

constexpr Vec2 first_entry{120, 300};
constexpr double ticks_popping = 14;  ///< An entry grows in over these.
constexpr double wallpaper_pitch = 180;
constexpr double current_tab_scale = 1.05;
constexpr double other_tab_scale = 0.82;
constexpr double close_scale = 0.6;
constexpr double column_pitch = 160;
constexpr double header_edge = 230;  ///< An entry above this is sliding away under the header.
constexpr double scrolled_page = 800;

const TabLayout& layout_of(sys_dic::Tab tab) { return tabs[static_cast<int>(tab)]; }

/// Which way an entry slides as it leaves under the header.
Vec2 exit_path(bool grid, double x) {
    if (!grid) return {-200, 50};
    const double off_centre = x - screen_centre.x;
    // Cells leave sideways, away from the middle of the screen. The inner columns have further to
    // go to the side, so they travel 400 and the outer ones 200.
    return {sign(off_centre) * (std::abs(off_centre) < column_pitch ? 400.0 : 200.0), 0};
}

}  // namespace

sys_dic& open_dictionary(sys_dic::Tab tab) { return create<sys_dic>({}, tab); }

// The entries of the first page, as they begin to pop in and once they have, and the header.
void sys_dic::expect(Canvas& canvas, Tab first) {
    const TabLayout& layout = layout_of(first);
    const bool grid = first == Tab::guns;
    for (int id = 1; id <= layout.count; ++id) {
        const double top = first_entry.y + layout.row_pitch * ((id - 1) / layout.columns);
        // Ids run row by row, so every later entry would be at least as low as this one.
        if (top > screen_height + 100) break;
        const DictionaryEntry entry = layout.entry(id);
        // These are the sizes at the first visible tick of the pop and at its end.
        for (const double popped : {1 / ticks_popping, 1.0}) entry.expect(canvas, grid, popped);
    }
    canvas.expect(Pic::dictionary_icon, static_cast<int>(first), 1);
    canvas.expect(Pic::dictionary_header, 0, 1);
    for (int tab = 0; tab < btn_close; ++tab) {
        canvas.expect(tabs[tab].button, 0, static_cast<Tab>(tab) == first ? current_tab_scale : other_tab_scale);
    }
    canvas.expect(Pic::spr_ui_btn, face_close, close_scale);
}

void sys_dic::on_create() {
    depth = depths::screens;
    alpha = 0;
    for (int tab = 0; tab < btn_close; ++tab) header_.s_ui_btn_set(tab, {144.0 * (tab + 1), 100}, 80);
    header_.s_ui_btn_set(btn_close, {680, 70}, 50);
    header_.show_at_once();
    // The constructor has only stored the tab; its entries and scroll range are made here.
    show_tab(type);
}

// Starts the tab afresh: the entries read their levels again, the list is back at its top and the
// pop begins anew.
void sys_dic::show_tab(Tab tab) {
    const TabLayout& layout = layout_of(tab);
    type = tab;
    entries_.clear();
    for (int id = 1; id <= layout.count; ++id) entries_.push_back(layout.entry(id));
    // With 50 treasures the reach is 160 * 50 - 800 = 7200. The last one lies at 300 + 160 * 49 =
    // 8140, so at full scroll it stands at 940.
    scroll_ = {layout.row_pitch, layout.row_pitch * (layout.count / layout.columns) - scrolled_page};
    ticks_on_tab_ = 0;
}

Vec2 sys_dic::place_of(int id) const {
    const TabLayout& layout = layout_of(type);
    // Ids start at 1. Gun 6 gives 5 / 4, row 1 and column 1, and so stands at (280, 500) before
    // scrolling.
    const auto [row, column] = std::div(id - 1, layout.columns);
    return first_entry + Vec2{column_pitch * column, layout.row_pitch * row + scroll_.offset()};
}

std::optional<int> sys_dic::entry_under(Vec2 point) const {
    for (const DictionaryEntry& entry : entries_) {
        const Vec2 at = place_of(entry.id);
        // Cells are 160 apart, so their circles of radius 80 never overlap. A row answers across
        // the whole width, with a gap of 20 between neighbours.
        const bool touched = is_grid() ? distance(point, at) < 80 : std::abs(point.y - at.y) < 70;
        if (touched && at.y > header_edge) return entry.id;
    }
    return std::nullopt;
}

void sys_dic::step() {
    atime += 0.1;
    const bool in_theatre = exists<sys_level>();
    view().top = pp == State::closing && in_theatre ? stop_top(vt_board) : 0;
    if (pp == State::closing) {
        alpha = SC_V_TO(alpha, 0, 0.1);
        if (alpha == 0) destroy();
        return;
    }

    ++ticks_on_tab_;
    alpha = E_VS_TO(alpha, 1);
    // This is set again on every tick at full alpha, so it must come before `listen()`: after it,
    // it would overwrite the `closing` that a click or the back key has just set.
    if (alpha == 1) pp = State::open;
    listen();
}

void sys_dic::listen() {
    const bool on_top = !exists<par_info>() && !exists<ui_info>();
    const bool listening = on_top && pp == State::open;
    if (listening) {
        // The list stands still while it fades in and while a card covers it.
        handle_entries();
        // `handle_entries()` has to come first: a press has then already grabbed the scroll at the
        // pointer's present height, and the drag starts without a jump.
        scroll_.step(input().pointer().at.y);
    } else {
        // A press under way is dropped, so its release can't open a card later.
        btnid.reset();
        scroll_.let_go();
    }
    // The header is tracked even while nothing listens, and is told so by the argument.
    if (const auto clicked = header_.track(listening)) click_header(*clicked);
    if (btnid) header_.let_go();  // An entry that has not yet slid under the header takes the press from it.
    // An info card goes on the same key by itself; a gun card keeps the key to itself.
    if (!exists<ui_guninfo>() && !exists<ui_info>() && input().back_pressed) pp = State::closing;
}

// A tap needs its press and its release on the same entry. The press also grabs the list, since it
// may turn out to be a drag.
void sys_dic::handle_entries() {
    const Touch& pointer = input().pointer();
    if (pointer.pressed) {
        scroll_.grab(pointer.at.y);
        btnid = entry_under(pointer.at);
    }
    if (!pointer.released) return;

    scroll_.let_go();
    // The first test matters: a press and a release that both miss would compare equal as empty
    // optionals, and there would be no id to open.
    if (btnid && btnid == entry_under(pointer.at)) open_card(*btnid);
    btnid.reset();
}

// The close button must be told apart first, as its id is no valid `Tab`. A click on the current
// tab does nothing, so the list keeps its place.
void sys_dic::click_header(int button) {
    if (button == btn_close) {
        SC_Sound(Sound::ui_pop, 0.8);
        pp = State::closing;
    } else if (static_cast<Tab>(button) != type) {
        SC_Sound(Sound::ui_menu, 0.5);
        show_tab(static_cast<Tab>(button));
    }
}

void sys_dic::open_card(int id) const {
    switch (type) {
        case Tab::guns: open_gun_card(id); break;
        case Tab::bosses: open_boss_card(id); break;
        case Tab::outfits: open_outfit_card(id); break;
        case Tab::items: open_item_card(id); break;
    }
}

void sys_dic::draw(Canvas& canvas) {
    const auto screen = canvas.on_screen();
    canvas.rectangle(screen_box, {.colour = layout_of(type).background, .alpha = alpha});
    draw_wallpaper(canvas, Pic::dictionary_icon, wallpaper_pitch, atime,
                   {.frame = static_cast<int>(type), .alpha = 0.1 * alpha});
    for (const DictionaryEntry& entry : entries_) draw_entry(canvas, entry);
    // The header comes last, to cover the entries that slide under it.
    draw_header(canvas);
}

void sys_dic::draw_entry(Canvas& canvas, const DictionaryEntry& entry) const {
    const Vec2 at = place_of(entry.id);
    // Each entry starts 2 ticks after the one before. Entry 5 starts at tick 8, is half grown at
    // 15 and full at 22.
    const double popped = clamp01((ticks_on_tab_ - 2 * (entry.id - 1)) / ticks_popping);
    // Falls from 1 at a height of 230 to 0 at 180; at 205 it is 0.5.
    const double staying = clamp01(1 + (at.y - header_edge) / 50);
    if (popped == 0 || staying == 0 || at.y > screen_height + 100) return;

    const double held = is_grid() ? 8.0 / 7 : 1.03;
    // Only cells shrink as they leave; rows keep their size and just slide and fade. Both shrink
    // with `alpha` while the screen closes.
    const double size =
        popped * (is_grid() ? staying : 1) * (btnid == entry.id ? held : 1) * (pp == State::closing ? alpha : 1);
    // A row at height 205 is half gone: it is moved by (-100, 25) and drawn at half alpha.
    const auto space = canvas.transformed({at + exit_path(is_grid(), at.x) * (1 - staying), {size, 0}, {0, size}});
    is_grid() ? entry.draw_cell(canvas, atime, alpha * staying) : entry.draw_row(canvas, atime, alpha * staying);
}

void sys_dic::draw_header(Canvas& canvas) const {
    canvas.sprite(Pic::dictionary_header, {}, {.alpha = alpha});
    for (int tab = 0; tab < btn_close; ++tab) {
        const bool current = static_cast<Tab>(tab) == type;
        const Colour light = current ? colours::white : colours::silver;
        canvas.sprite(
            tabs[tab].button, header_.at(tab),
            {.scale = header_.scale(tab) * alpha * (current ? current_tab_scale : other_tab_scale), .tint = light});
    }
    canvas.sprite(Pic::spr_ui_btn, header_.at(btn_close),
                  {.frame = face_close, .scale = close_scale * header_.scale(btn_close) * alpha});
}

}  // namespace td
