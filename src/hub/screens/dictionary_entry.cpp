/*
 * Builds an entry for each kind of catalogue id, with its portrait, colour, level and text already
 * looked up, and draws it as a cell or a row. Since an entry is a snapshot, a change in the
 * collection shows only once it is built again. The level alone decides the marks: negative means
 * locked, 0 has no mark and a positive one is written out.
 */
#include "hub/screens/dictionary_entry.h"

#include <fmt/core.h>

#include "assets/pictures.h"
#include "combat/enemy/bosses.h"
#include "frame/palette.h"
#include "hub/collection.h"
#include "hub/screens/captions.h"

namespace td {
namespace {

using Line = DictionaryEntry::Line;

// `expect` uses these scales as well as the drawing, so that the sizes it announces stay those
// that are drawn.
constexpr double box_scale = 0.7;
constexpr double padlock_scale = 0.42;

Line heading(TextTable names, int id) { return {std::string(s_get_str(names, id)), Font::f_text, 0.95}; }

// Treasure 40 is still named; from 41 on the line has the general wording.
std::string drop_line(int boss) {
    constexpr int last_named_drop = 40;  // The treasures above are essences, of which a boss drops any.
    const int drop = get_boss_item(boss);
    return fmt::format("掉落:{}", drop > last_named_drop ? "属性精华" : s_get_str(txt_item_name, drop));
}

}  // namespace

// There are no lines here, because `draw_cell` shows none; a gun drawn by `draw_row` would have no
// text.
DictionaryEntry DictionaryEntry::of_gun(int gun) {
    return {.id = gun,
            .portrait = {.body = s_getgun(gun)},
            .portrait_scale = 0.46,
            .cc = gun_colour(gun),
            .level = s_get_db_gun(gun)};
}

// The level stays at 0, so a boss is never locked and shows no "+".
DictionaryEntry DictionaryEntry::of_boss(int boss) {
    return {.id = boss,
            .portrait = boss_portrait(boss),
            .portrait_scale = 0.98 * s_get_boss_size(boss),
            .cc = boss_colour(boss),
            .lines = {heading(txt_boss_sp, boss),
                      {std::string(s_get_str(txt_boss_dec, boss))},
                      {.text = drop_line(boss), .colour = col_gold}}};
}

DictionaryEntry DictionaryEntry::of_outfit(int outfit) {
    // The name of the set and its extra effect share one line, which keeps the row at three.
    const std::string set_line = fmt::format("{}:{}", bracketed(txt_name_sp, outfit), s_get_str(txt_extra_sp, outfit));
    return {.id = outfit,
            .portrait = outfit_portrait(outfit),
            .portrait_scale = 0.41,
            .cc = outfit_colour(outfit),
            .level = s_get_db_outfits(outfit),
            .lines = {{head_bonus_line(outfit)}, {body_bonus_line(outfit)}, {.text = set_line, .colour = col_gold}}};
}

DictionaryEntry DictionaryEntry::of_item(int item) {
    return {.id = item,
            .portrait = item_portrait(item),
            .portrait_scale = 1.1,
            .cc = item_colour(item),
            .lines = {heading(txt_item_name, item), {item_effect(item)}}};
}

void DictionaryEntry::draw_cell(Canvas& canvas, double clock, double alpha) const {
    const Colour shade = locked() ? colours::dark_grey : colours::white;
    // Only the gun, its box and its number are dimmed; the padlock is drawn at the full `alpha`,
    // so it stands out.
    const double faded = locked() ? alpha / 2 : alpha;
    canvas.sprite(Pic::offer_box, {}, {.scale = box_scale, .tint = cc, .alpha = faded});
    draw_centred(canvas, portrait.body, {}, {.scale = portrait_scale, .angle = -55, .tint = shade, .alpha = faded});
    // The id shifts the phase, so neighbouring numbers bob one after the other, between 89 and 95
    // below the middle.
    canvas.text(std::to_string(id), {0, 92 + 3 * std::sin(clock + id / 3.0)},
                {.scale = 0.7, .colour = shade, .alpha = faded});
    draw_marks(canvas, alpha);
}

void DictionaryEntry::draw_row(Canvas& canvas, double clock, double alpha) const {
    // The portrait and the number share this wave, so they move together; dividing the id by 4
    // sets each row a little behind the last.
    const double wave = std::sin(clock / 2 + id / 4.0);
    canvas.sprite(Pic::dictionary_row, {-120, 0}, {.tint = cc, .alpha = alpha});
    canvas.sprite(Pic::offer_box, {}, {.scale = box_scale, .tint = locked() ? colours::dark_grey : cc, .alpha = alpha});
    // The wave's sign reaches the breath, which swells and shrinks, but not the nod, which goes
    // from 0 to 2 and back twice in each wave.
    draw_portrait(canvas, portrait, {0, 56},
                  {.scale = portrait_scale,
                   .breath = 0.03 * wave,
                   .nod = 2 * std::abs(wave),
                   .tint = locked() ? colours::dark_grey : colours::white,
                   .alpha = locked() ? alpha / 2 : alpha});
    canvas.text(std::to_string(id), {-95, 2 * wave}, {.scale = 0.7, .alpha = alpha});
    draw_marks(canvas, alpha);

    const double pitch = lines.size() > 2 ? 41 : 52;
    // Centres the block of lines on the row: three lines stand at -41, 0 and 41, two at -26 and
    // 26.
    double y = -pitch * (lines.size() - 1) / 2;
    for (const Line& line : lines) {
        canvas.text(line.text, {84, y},
                    {.font = line.font,
                     .align = Align::left,
                     .scale = line.scale,
                     .colour = line.colour,
                     .alpha = alpha,
                     .fit = 480});
        y += pitch;
    }
}

// Must follow the drawing: a picture added there, or a scale changed, belongs here too. The strip
// behind a row has no scale of its own, so it is expected at plain `size`.
void DictionaryEntry::expect(Canvas& canvas, bool cell, double size) const {
    canvas.expect(Pic::offer_box, 0, size * box_scale);
    if (!cell) canvas.expect(Pic::dictionary_row, 0, size);
    for (const Pic piece : {portrait.body, portrait.head}) canvas.expect(piece, 0, size * portrait_scale);
    if (locked()) canvas.expect(Pic::padlock, 0, size * padlock_scale);
}

void DictionaryEntry::draw_marks(Canvas& canvas, double alpha) const {
    if (locked()) canvas.sprite(Pic::padlock, {38, 36}, {.scale = padlock_scale, .alpha = alpha});
    // Level 0 is skipped, so an owned gun or set without levels shows neither padlock nor "+0".
    if (level > 0) {
        canvas.text(fmt::format("+{}", level), {70, -54},
                    {.font = Font::font, .align = Align::right, .scale = 0.5, .colour = col_yellow, .alpha = alpha});
    }
}

}  // namespace td
