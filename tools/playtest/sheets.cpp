/*
 * Writes one PNG contact sheet for each folder of art, named after the folder. The files in a
 * folder become subjects, one for each frame of a picture, and each subject fills a cell that
 * shows it large on a dark ground, at its size in play on sand, and with its name below. Cells are
 * drawn a screenful at a time on an offscreen display, and each captured screen is copied to its
 * place on the sheet.
 */
#include <SDL2/SDL_image.h>
#include <fmt/core.h>

#include <set>

#include "harness/fake_devices.h"
#include "platform/disk_files.h"
#include "platform/render/offscreen_display.h"
#include "playtest/commands.h"
#include "runtime/canvas.h"
#include "runtime/world.h"

namespace td {
namespace {

namespace fs = std::filesystem;

// A sheet is several screenfuls of cells, side by side.
constexpr int columns = 4;
constexpr int rows = 4;
constexpr int screens_across = 4;
constexpr int cells_per_screen = columns * rows;
constexpr Vec2 cell_size{screen_width / columns, screen_height / rows};
constexpr Box large_area{2, 2, cell_size.x - 2, 184};
constexpr Box play_area{2, 184, cell_size.x - 2, 288};
constexpr Colour night{11, 11, 42};
constexpr Colour sand{210, 187, 119};

/// A frame of a picture; a head comes with its body.
struct Subject {
    // The body is no_picture for anything that isn't a head with a body of its own.
    Pic picture;
    int frame;
    Pic body;
};

/// How large the pictures of a folder usually are in a window 540 pixels wide.
double play_scale(std::string_view folder) {
    constexpr double window = 540 / screen_width;
    if (folder == "guns") return 0.25 * window;
    if (folder == "heroes" || folder == "outfits") return 0.35 * window;
    return folder == "bosses" ? 0.75 * window : window;
}

// A Pic is the picture's index in all_pictures, so the position of the match is the answer.
Pic picture_named(std::string_view name) {
    const auto found = std::ranges::find(all_pictures(), name, &PictureInfo::name);
    return found != all_pictures().end() ? static_cast<Pic>(found - all_pictures().begin()) : no_picture;
}

/// The picture whose name is this one's with its first `word` changed, as a bomb head's body is
/// `boss_body_27_bomb_head`.
Pic counterpart(std::string name, std::string_view word, std::string_view other_word) {
    // Only the first occurrence is changed: boss_head_27_bomb_head becomes boss_body_27_bomb_head
    // and keeps its ending. The result is no_picture when the word is absent or when no picture
    // has the changed name.
    const std::size_t at = name.find(word);
    return at != std::string::npos ? picture_named(name.replace(at, word.size(), other_word)) : no_picture;
}

std::vector<Subject> subjects_in(const fs::path& folder) {
    std::set<std::string> names;
    // Taking the stem twice drops a frame number as well as the extension, so "name.2.png" and
    // "name.3.png" both give "name". The set merges them and puts the cells in order of name.
    for (const auto& file : fs::directory_iterator(folder)) names.insert(file.path().stem().stem());

    std::vector<Subject> subjects;
    for (const std::string& name : names) {
        const Pic picture = picture_named(name);
        // Leaves out files that match no picture, and bodies that have a head, since those are
        // drawn along with it.
        if (picture == no_picture || counterpart(name, "_body", "_head") != no_picture) continue;
        const Pic body = counterpart(name, "_head", "_body");
        // The longer animation of the two decides: a head of 1 frame on a body of 4 takes four
        // cells.
        for (int frame = 0; frame < std::max(info(picture).frames, info(body).frames); ++frame) {
            subjects.push_back({picture, frame, body});
        }
    }
    return subjects;
}

// Measures from the origin that head and body share, and covers both. A part 100 wide and 60 high
// with its origin at (50, 60) reaches from -50 to 50 across and from -60 to 0 down.
Box bounds_of(const Subject& subject) {
    Box bounds;
    for (const PictureInfo& part : {info(subject.picture), info(subject.body)}) {
        bounds = {std::min(bounds.left, -part.origin.x), std::min(bounds.top, -part.origin.y),
                  std::max(bounds.right, part.width - part.origin.x),
                  std::max(bounds.bottom, part.height - part.origin.y)};
    }
    return bounds;
}

void draw_subject(Canvas& canvas, const Subject& subject, const Box& area, Colour ground, double largest_scale) {
    const Box bounds = bounds_of(subject);
    const Box room = area.grown(-4);
    // Takes the tightest of three limits, so the subject fits both ways and never exceeds the
    // scale asked for. A room 100 wide holds a subject 400 wide at 0.25 at most.
    const double scale = std::min({largest_scale, room.width() / bounds.width(), room.height() / bounds.height()});
    canvas.rectangle(area, {.colour = ground});
    // The body goes first so that the head lies on top. Both use the same point and scale, which
    // keeps them joined and puts the middle of their common bounds in the middle of the area.
    for (const Pic part : {subject.body, subject.picture}) {
        canvas.sprite(part, area.centre() - bounds.centre() * scale, {.frame = subject.frame, .scale = scale});
    }
}

void draw_cell(Canvas& canvas, const Subject& subject, double scale_in_play) {
    constexpr double largest_scale = 2;
    draw_subject(canvas, subject, large_area, night, largest_scale);
    draw_subject(canvas, subject, play_area, sand, scale_in_play);
    const std::string_view name = info(subject.picture).name;
    canvas.text(subject.frame == 0 ? std::string(name) : fmt::format("{}.{}", name, subject.frame),
                {cell_size.x / 2, (play_area.bottom + cell_size.y) / 2},
                {.font = Font::t_font, .scale = 0.7, .fit = play_area.width()});
}

DrawList draw_screen(std::span<const Subject> subjects, double scale_in_play) {
    DrawList list;
    list.background = colours::ink;
    Canvas canvas(list, {});
    // The span holds all the subjects that remain, so this stops at one screenful of 16, or sooner
    // on the last screen.
    for (int i = 0; i < std::min<int>(cells_per_screen, std::ssize(subjects)); ++i) {
        const auto [row, column] = std::div(i, columns);
        const auto cell = canvas.transformed({{column * cell_size.x, row * cell_size.y}});
        draw_cell(canvas, subjects[i], scale_in_play);
    }
    return list;
}

void save_sheet(OffscreenDisplay& display, const fs::path& art_folder, const fs::path& file) {
    const std::vector<Subject> subjects = subjects_in(art_folder);
    // Rounds up, so 17 subjects take 2 screens.
    const int screens = (static_cast<int>(subjects.size()) + cells_per_screen - 1) / cells_per_screen;
    const int width = whole(screen_width);
    const int height = whole(screen_height);
    // The sheet grows sideways up to four screens and then downwards: 3 screens make it 3 by 1, 5
    // screens make it 4 by 2.
    const auto sheet = own(SDL_CreateRGBSurfaceWithFormat(0, width * std::min(screens, screens_across),
                                                          height * ((screens + screens_across - 1) / screens_across),
                                                          24, SDL_PIXELFORMAT_RGB24),
                           "can't make a sheet");
    for (int i = 0; i < screens; ++i) {
        const auto rest = std::span(subjects).subspan(std::size_t{cells_per_screen} * i);
        display.renderer().draw(draw_screen(rest, play_scale(art_folder.filename().string())));
        // Screen 5 goes to column 1 of row 1, counted from 0.
        SDL_Rect place{i % screens_across * width, i / screens_across * height, width, height};
        SDL_BlitSurface(display.capture().get(), nullptr, sheet.get(), &place);
    }
    if (IMG_SavePNG(sheet.get(), file.c_str()) != 0) sdl_failed("can't write " + file.string());
    fmt::print("{}\n", file.string());
}

}  // namespace

int sheets_command(Options& options) {
    const fs::path out = options.required("--out");
    options.finish();

    fs::create_directories(out);
    OffscreenDisplay display(whole(screen_width), whole(screen_height), asset_folder());
    FakeDevices devices;
    devices.glyphs.real = &display.typefaces();
    // Nothing reads this name, but the object has to live until the last sheet is drawn. It comes
    // after the display and the devices it depends on, and so is destroyed before them.
    const World for_measuring_text(devices.ports());
    for (const auto& folder : fs::directory_iterator(TOWERDUEL_ART_FOLDER)) {
        // concat adds to the whole folder name, so a dot within it is kept.
        if (folder.is_directory()) save_sheet(display, folder, out / folder.path().filename().concat(".png"));
    }
    return 0;
}

}  // namespace td
