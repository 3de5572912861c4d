#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "assets/pictures.h"
#include "combat/enemy/bosses.h"
#include "combat/enemy/enemy.h"
#include "combat/loot.h"
#include "frame/effects/lights.h"
#include "frame/slots.h"
#include "harness/duel.h"
#include "harness/local_server.h"
#include "harness/places.h"
#include "harness/shopping.h"
#include "harness/theatre_visit.h"
#include "hub/collection.h"
#include "hub/screens/bag.h"
#include "hub/screens/dictionary.h"
#include "hub/screens/settings_screen.h"
#include "platform/disk_files.h"
#include "platform/render/offscreen_display.h"
#include "platform/scratch_folder.h"
#include "run/controller.h"
#include "run/run_end.h"
#include "runtime/canvas.h"
#include "shop/event_wheel.h"

namespace td {
namespace {

/// The game on fake devices, drawn tick by tick by the real renderer in a window of each size the game opens at or
/// offers: the large setting on a screen too short for it is 697 x 1240.
class Shown : public Duel, public testing::TestWithParam<SDL_Point> {
protected:
    OffscreenDisplay display{GetParam().x, GetParam().y, asset_folder()};

    Shown() {
        fake.glyphs.real = &display.typefaces();
        show_frames = [&](const DrawList& list) { display.renderer().draw(list); };
    }

    long pages_loaded() { return display.renderer().pictures().pages_loaded(); }

    /// Loading a page takes longer than a frame: once a screen is under way, whatever it draws must already be there.
    /// `play` plays a second of it.
    template <class Play>
    void expect_no_page_loaded_once_under_way(Play play) {
        for (int second = 0; second < 5; ++second) play();
        const long loaded = pages_loaded();
        for (int second = 0; second < 8; ++second) play();
        EXPECT_EQ(pages_loaded(), loaded);
    }
    void wait_a_second() { tick(ticks_per_second); }
    /// The bag of a run, with a third of the items in it.
    void open_a_full_bag() {
        start_run();
        for (int item = 1; item < 48; item += 3) give_item(item);
        tick(5);
        press_back();
        create<ui_bag>();
    }
};

/// Those the game opens at or offers: the large setting on a screen too short for it is 697 x 1240.
constexpr std::array every_window_size{SDL_Point{360, 640}, SDL_Point{540, 960}, SDL_Point{697, 1240},
                                       SDL_Point{720, 1280}};

std::string size_name(const testing::TestParamInfo<SDL_Point>& size) {
    return fmt::format("{}x{}", size.param.x, size.param.y);
}

TEST_P(Shown, TheTitle) {
    launch_to_title();
    expect_no_page_loaded_once_under_way([&] { wait_a_second(); });
}

TEST_P(Shown, ABossFight) {
    start_run();
    skip_to_floor(10);
    await_fight();
    // Either fighter's fall zooms in, and that is another scene.
    foe().hp = foe().hpmax = 1e9;
    expect_no_page_loaded_once_under_way([&] {
        for (int tick = 0; tick < ticks_per_second; tick += 30) {
            set_v2s(slot_hp, 1e9);
            fire();
            this->tick(28);
        }
    });
}

// The shop is seen through a zoom into the tower, and the bar of coming bosses opens over it.
TEST_P(Shown, TheShopAndItsBosses) {
    start_run();
    visit_shop(*this);
    expect_no_page_loaded_once_under_way([&] { wait_a_second(); });
    click(*this, sys_choose::btn_boss_line);
    expect_no_page_loaded_once_under_way([&] { wait_a_second(); });
}

TEST_P(Shown, TheBag) {
    open_a_full_bag();
    expect_no_page_loaded_once_under_way([&] { wait_a_second(); });
}

TEST_P(Shown, TheDictionary) {
    launch_to_title();
    open_dictionary(sys_dic::Tab::guns);
    expect_no_page_loaded_once_under_way([&] { wait_a_second(); });
}

TEST_P(Shown, TheTheatre) {
    const LocalServer server(fake);
    TheatreVisit visit(*this);
    visit.enter(2400);
    expect_no_page_loaded_once_under_way([&] { wait_a_second(); });
}

// The bag opens from the bar of coming bosses over the shop as the press on its button is let go: the press has its
// first frames got ready.
TEST_P(Shown, TheBagFindsItsPagesAskedForAsItsButtonIsPressed) {
    PictureAtlas& pictures = display.renderer().pictures();
    start_run();
    visit_shop(*this);
    click(*this, sys_choose::btn_boss_line);
    tick(ticks_per_second);
    pictures.take_most_unforeseen_pages();
    click(*this, sys_choose::btn_bag);
    ASSERT_TRUE(exists<ui_bag>());
    tick(10);
    EXPECT_EQ(pictures.take_most_unforeseen_pages(), 0);
}

// Each tap on the result screen sparkles, over the zoomed tower.
TEST_P(Shown, TheResultScreenWithTaps) {
    start_run();
    run().settle();
    tick_until(get_player_die);
    tick(60);
    close_boxes();
    expect_no_page_loaded_once_under_way([&] {
        for (const Vec2 at : {Vec2{200, 300}, Vec2{520, 420}}) {
            tap(at);
            tick(ticks_per_second / 2 - 2);
        }
    });
}

// A zoom shows most pictures larger, each from a larger copy in turn, and a screen that opens shows pictures not seen
// before: dozens of pages in a second, four to eight in one frame, which would stall the frames that meet them. Each
// must have been asked to be read on the side in an earlier frame, but for what comes into view unforeseen as the hero
// falls on: a spark, a piece of the tower. Those a frame reads side by side.
TEST_P(Shown, TheDeathZoomAndTheResultFindTheirPagesAskedForAhead) {
    PictureAtlas& pictures = display.renderer().pictures();
    start_run();
    skip_to_floor(10);
    await_fight();
    tick(ticks_per_second);
    pictures.take_most_unforeseen_pages();

    const long loaded = pictures.pages_loaded();
    run().settle();
    ASSERT_TRUE(tick_until([&] { return run().pp == system::phase_result; }));
    tick(2 * ticks_per_second);
    EXPECT_GT(pictures.pages_loaded() - loaded, 5) << "the zoom shows pictures larger";
    EXPECT_LE(pictures.take_most_unforeseen_pages(), 2);
}

// The title comes up behind a veil, which waits while the box that greets a new player stands: its pictures are read
// while the splash shows and the box stands, every set of gears that it may pick as it opens among them.
TEST_P(Shown, TheTitleFindsItsPagesAskedForDuringTheSplashAndBehindTheVeil) {
    PictureAtlas& pictures = display.renderer().pictures();
    launch();
    tick();
    pictures.take_most_unforeseen_pages();
    skip_splash();
    close_boxes();
    ASSERT_TRUE(tick_until([&] { return at_most(run().veil(), 0); }));
    tick(ticks_per_second);
    EXPECT_LE(pictures.take_most_unforeseen_pages(), 2);
}

/// A screen that opens as the player presses a button, or as the game has it open: the press, or what leads up to it,
/// says what the screen's first frames will draw.
struct Opening {
    const char* name;
    void (*arrive)(Duel&);  ///< Up to the screen before.
    void (*open)(Duel&);    ///< The press, or what opens the screen.
    bool (*opened)();
    int first_frames = ticks_per_second;  ///< Those that find their pages asked for, from the one that opens it.
};

constexpr Vec2 title_settings{540, 50};

void on_the_title(Duel& duel) {
    duel.skip_tutorial();
    duel.launch_to_title();
    duel.tick(ticks_per_second);
}
/// Somebody who has seen the theatre's manual, which opens over it on a first visit.
void on_the_title_again(Duel& duel) {
    duel.store("first", 1);
    on_the_title(duel);
}
void in_the_theatre(Duel& duel) {
    TheatreVisit(duel).enter(2400);
    duel.tick(ticks_per_second);
}
/// The wheel of shops turns up once a boss is beaten. The coins it drops are swept away, lest their sparkle on reaching
/// the hero be counted with the shop.
void on_the_wheel(Duel& duel) {
    duel.start_run();
    duel.skip_to_floor(5, affix::attack_1);
    duel.foe().hp = 0;
    boss_event(0, duel.foe().cc);
    duel.tick_until(exists<sys_event>);
    destroy_all<o_gold>();
}
/// The wheel opens the plain shop at once if that is all it offers.
void pick_the_plain_shop(Duel& duel) {
    if (!duel.tick_until([] { return !exists<sys_event>() || find<sys_event>()->takes_input(); })) return;
    if (const sys_event* wheel = find<sys_event>()) {
        const auto plain = std::ranges::find(wheel->shops(), store_plain) - wheel->shops().begin();
        duel.tap(wheel->slot_at(static_cast<int>(plain)));
    }
}

const auto openings = std::to_array<Opening>({
    // The splash's first frame reads its logo, and the counter takes it in the frame after.
    {"TheBoxThatSaysTheNetworkCantBeReached", [](Duel& duel) { duel.launch(), duel.tick(2); },
     [](Duel& duel) { duel.skip_splash(); }, exists<ui_info>},
    {"TheBoxOfANewGun", on_the_title, [](Duel&) { s_star_notice(collect_new_gun, 30, 0, 1); }, exists<ui_info>},
    {"TheRunFromTheTitle", on_the_title, [](Duel& duel) { duel.tap(Duel::start_band); }, exists<player>},
    // The view opens on the stage, and then pans up to the board, whose pictures come into sight unforeseen: the first
    // frames are the stage's.
    {"TheTheatreFromTheTitle", on_the_title_again, [](Duel& duel) { duel.tap(places::theatre); }, exists<sys_level>,
     10},
    {"TheSettingsFromTheTitle", on_the_title, [](Duel& duel) { duel.tap(title_settings); }, exists<ui_setting>},
    {"TheDictionaryFromTheTheatre", in_the_theatre, [](Duel& duel) { TheatreVisit(duel).click(HubButton::gun_book); },
     exists<sys_dic>},
    {"TheSettingsFromTheTheatre", in_the_theatre, [](Duel& duel) { TheatreVisit(duel).click(HubButton::settings); },
     exists<ui_setting>},
    {"TheShopFromTheWheel", on_the_wheel, pick_the_plain_shop, exists<sys_choose>},
});

class Opens : public Duel, public testing::TestWithParam<std::tuple<Opening, SDL_Point>> {
protected:
    OffscreenDisplay display{std::get<1>(GetParam()).x, std::get<1>(GetParam()).y, asset_folder()};

    Opens() {
        fake.glyphs.real = &display.typefaces();
        show_frames = [&](const DrawList& list) { display.renderer().draw(list); };
    }
};

// Pages take longer to read than a frame lasts. A screen's first frames, and those that bring it in, find what they
// draw asked for in a frame before.
TEST_P(Opens, FindingItsPagesAskedForAhead) {
    const Opening& opening = std::get<0>(GetParam());
    PictureAtlas& pictures = display.renderer().pictures();
    opening.arrive(*this);
    pictures.take_most_unforeseen_pages();
    opening.open(*this);
    ASSERT_TRUE(tick_until(opening.opened, 5 * ticks_per_second));
    tick(opening.first_frames);
    EXPECT_EQ(pictures.take_most_unforeseen_pages(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWindowSize, Opens,
                         testing::Combine(testing::ValuesIn(openings), testing::ValuesIn(every_window_size)),
                         [](const auto& test) {
                             const SDL_Point size = std::get<1>(test.param);
                             return fmt::format("{}_{}x{}", std::get<0>(test.param).name, size.x, size.y);
                         });

INSTANTIATE_TEST_SUITE_P(EveryWindowSize, Shown, testing::ValuesIn(every_window_size), size_name);

/// Once what grows in or zooms has come to rest, every picture is drawn from a copy at least as large as it appears, or
/// from the largest there is. Some of what these screens show never holds still: the bag's ring pulses, the theatre's
/// mascot and hedges breathe, and so does the hero behind the shop; the tower's jars wobble behind the title and the
/// result.
class SharpAtRest : public Shown {
protected:
    PictureAtlas::Softest softest;

    SharpAtRest() {
        show_frames = [&](const DrawList& list) {
            display.renderer().draw(list);
            const PictureAtlas::Softest& drawn = display.renderer().pictures().softest();
            if (drawn.ratio < softest.ratio) softest = drawn;
        };
    }

    /// `play` plays a second of the screen.
    template <class Play>
    void expect_sharp_once_at_rest(Play play) {
        for (int second = 0; second < 5; ++second) play();
        softest = {};
        for (int second = 0; second < 3; ++second) play();
        EXPECT_GE(softest.ratio, 1 / 1.001) << info(softest.picture).name << " " << softest.frame << " shown at "
                                            << softest.shown << " from its copy at " << softest.copy;
    }
};

TEST_P(SharpAtRest, TheTitle) {
    launch_to_title();
    expect_sharp_once_at_rest([&] { wait_a_second(); });
}

TEST_P(SharpAtRest, TheDictionarysCardsOnceGrownIn) {
    launch_to_title();
    open_dictionary(sys_dic::Tab::guns);
    expect_sharp_once_at_rest([&] { wait_a_second(); });
}

TEST_P(SharpAtRest, TheBag) {
    open_a_full_bag();
    expect_sharp_once_at_rest([&] { wait_a_second(); });
}

TEST_P(SharpAtRest, TheTheatresHeroes) {
    const LocalServer server(fake);
    TheatreVisit visit(*this);
    visit.enter(2400);
    visit.go_to(vt_heroes);
    expect_sharp_once_at_rest([&] { wait_a_second(); });
}

TEST_P(SharpAtRest, TheShopThroughItsZoom) {
    start_run();
    visit_shop(*this);
    expect_sharp_once_at_rest([&] { wait_a_second(); });
}

TEST_P(SharpAtRest, TheResultScreenOverTheZoomedTower) {
    start_run();
    run().settle();
    tick_until(get_player_die);
    tick(60);
    close_boxes();
    expect_sharp_once_at_rest([&] { wait_a_second(); });
}

TEST_P(SharpAtRest, TheSettings) {
    launch_to_title();
    create<ui_setting>();
    expect_sharp_once_at_rest([&] { wait_a_second(); });
}

// A muzzle's flash and a hit's ring grow for the few ticks they last, and never come to rest: each goes once its first
// frame, which is drawn at rest, has been drawn.
TEST_P(SharpAtRest, ABossFightThatGoesOn) {
    start_run();
    skip_to_floor(10);
    await_fight();
    // Either fighter's fall zooms in.
    foe().hp = foe().hpmax = 1e9;
    expect_sharp_once_at_rest([&] {
        for (int tick = 0; tick < ticks_per_second; ++tick) {
            if (tick % 30 == 0) {
                set_v2s(slot_hp, 1e9);
                fire();
            }
            this->tick();
            destroy_all<ef_glow>();
        }
    });
}

// Each tab is opened as a player opens it, by its label along the top.
TEST_P(SharpAtRest, TheDictionarysOtherTabs) {
    launch_to_title();
    open_dictionary(sys_dic::Tab::guns);
    wait_a_second();
    using enum sys_dic::Tab;
    for (double x = 288; const sys_dic::Tab tab : {bosses, outfits, items}) {
        SCOPED_TRACE(static_cast<int>(tab));
        tap({x, 100});
        wait_a_second();
        ASSERT_EQ(find<sys_dic>()->type, tab);
        expect_sharp_once_at_rest([&] { wait_a_second(); });
        x += 144;
    }
}

INSTANTIATE_TEST_SUITE_P(TwoWindowSizes, SharpAtRest, testing::Values(SDL_Point{540, 960}, SDL_Point{720, 1280}),
                         size_name);

// A burst of rings, each its own size, draws one picture from several copies of a page each. One ring that takes a new
// copy must not send away the pages that the others are about to be drawn from.
TEST(SparksOfManySizes, KeepThePagesThatTheirFrameStillDraws) {
    OffscreenDisplay display(720, 1280, asset_folder());
    const auto draw = [&](std::initializer_list<double> scales) {
        DrawList list;
        Canvas canvas(list, {});
        for (const double scale : scales) canvas.sprite(Pic::rage_burst, {360, 640}, {.scale = scale});
        display.renderer().draw(list);
    };
    draw({5.9, 1.5});
    const long loaded = display.renderer().pictures().pages_loaded();
    draw({3.0, 1.5, 5.9});
    EXPECT_EQ(display.renderer().pictures().pages_loaded(), loaded + 1);
}

/// The game's assets, with an atlas folder of its own whose pages may be damaged one by one.
struct ScratchAssets {
    ScratchFolder folder;
    std::filesystem::path atlas = folder.path / "atlas";

    ScratchAssets() {
        for (const auto& entry : std::filesystem::directory_iterator(asset_folder())) {
            if (entry.path().filename() != "atlas") {
                std::filesystem::create_directory_symlink(entry.path(), folder.path / entry.path().filename());
            }
        }
        std::filesystem::create_directory(atlas);
        for (const auto& entry : std::filesystem::directory_iterator(asset_folder() / "atlas")) {
            std::filesystem::create_symlink(entry.path(), atlas / entry.path().filename());
        }
    }

    /// The page of each copy of the first frame of `picture`, smallest first.
    std::vector<std::string> pages_of(std::string_view picture) const {
        std::ifstream index(atlas / "index.txt");
        std::vector<std::pair<double, std::string>> found;
        std::string page;
        for (std::string line; std::getline(index, line);) {
            std::istringstream words(line);
            std::string kind, name;
            words >> kind >> name;
            if (kind == "page") page = name;
            int frame = -1;
            double scale = 0;
            words >> frame >> scale;
            if (kind == "copy" && name == picture && frame == 0) found.emplace_back(scale, page);
        }
        std::ranges::sort(found);
        std::vector<std::string> pages;
        for (const auto& [scale, file] : found) pages.push_back(file);
        return pages;
    }

    std::string bytes_of(const std::string& page) const {
        std::ifstream file(atlas / page, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    void replace(const std::string& page, const std::string& bytes) const {
        std::filesystem::remove(atlas / page);
        std::ofstream(atlas / page, std::ios::binary) << bytes;
    }
};

std::size_t times_in(const std::string& text, const std::string& part) {
    std::size_t times = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++times;
    return times;
}

/// The page of the button's copy at its own size, and the ways it is damaged in turn. The next larger copy, on a sound
/// page, is twice the design size.
struct DamagedButton {
    struct Damage {
        const char* name;
        std::string bytes;
    };

    const ScratchAssets assets;
    const std::vector<std::string> pages = assets.pages_of("spr_ui_btn");  // From 1/16 to twice the design size.
    const std::string damaged = pages.at(5);
    const std::string whole = assets.bytes_of(damaged);
    const std::vector<Damage> damages{
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"cut to 60 bytes", whole.substr(0, 60)},
        {"zeroed", std::string(whole.size(), '\0')},
        {"of another size", assets.bytes_of(pages.at(4))},
    };

    std::size_t times_reported(const std::string& said) const {
        return times_in(said, (assets.atlas / damaged).string());
    }
    static void expect_drawn_from_the_larger_copy(PictureAtlas& atlas, const char* damage) {
        for (int frame = 0; frame < 3; ++frame) {
            atlas.begin_frame();
            const Region region = atlas.find(Pic::spr_ui_btn, 0, 1);
            ASSERT_NE(region.texture, nullptr) << damage;
            EXPECT_NEAR(region.box.width() * region.texture->size().x / info(Pic::spr_ui_btn).width, 2, 0.01) << damage;
        }
    }
};

TEST(DamagedPages, AreReportedOnceAndTheirPicturesDrawnFromAnotherCopy) {
    const DamagedButton button;
    for (const auto& [name, bytes] : button.damages) {
        button.assets.replace(button.damaged, bytes);
        OffscreenDisplay display(540, 960, button.assets.folder.path);
        testing::internal::CaptureStderr();
        DamagedButton::expect_drawn_from_the_larger_copy(display.renderer().pictures(), name);
        EXPECT_EQ(button.times_reported(testing::internal::GetCapturedStderr()), 1) << name;
    }
}

// Asked for ahead, the damaged page is read by a reader: found so as a frame begins and takes in what was read, and
// then the larger copy is asked for in its place, or found so when it is drawn while still being read.
TEST(DamagedPages, ReadAheadAreReportedOnceAndTheirPicturesDrawnFromAnotherCopy) {
    const DamagedButton button;
    for (const bool read_before_drawn : {true, false}) {
        for (const auto& [name, bytes] : button.damages) {
            button.assets.replace(button.damaged, bytes);
            OffscreenDisplay display(540, 960, button.assets.folder.path);
            PictureAtlas& atlas = display.renderer().pictures();
            testing::internal::CaptureStderr();
            atlas.begin_frame();
            atlas.expect(Pic::spr_ui_btn, 0, 1);
            if (read_before_drawn) {
                for (int frame = 0; frame < 5000 && atlas.pages_loaded() == 0; ++frame) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    atlas.begin_frame();
                    atlas.expect(Pic::spr_ui_btn, 0, 1);
                }
                EXPECT_EQ(button.times_reported(testing::internal::GetCapturedStderr()), 1) << name;
                ASSERT_EQ(atlas.pages_loaded(), 1) << name;
                testing::internal::CaptureStderr();
            }
            DamagedButton::expect_drawn_from_the_larger_copy(atlas, name);
            EXPECT_EQ(button.times_reported(testing::internal::GetCapturedStderr()), read_before_drawn ? 0 : 1)
                << name << (read_before_drawn ? ", read before it was drawn" : ", drawn while read");
            EXPECT_EQ(atlas.pages_loaded(), 1) << name;
        }
    }
}

TEST(DamagedPages, APictureWithNoSoundCopyIsNotDrawnAtAll) {
    const ScratchAssets assets;
    for (const std::string& page : assets.pages_of("spr_ui_btn")) assets.replace(page, "");
    const auto shown = [&](bool with_button) {
        OffscreenDisplay display(540, 960, assets.folder.path);
        DrawList list;
        Canvas canvas(list, {});
        if (with_button) canvas.sprite(Pic::spr_ui_btn, {360, 640});
        testing::internal::CaptureStderr();
        display.renderer().draw(list);
        testing::internal::GetCapturedStderr();
        return display.capture();
    };
    const auto with = shown(true), without = shown(false);
    EXPECT_EQ(std::memcmp(with->pixels, without->pixels, std::size_t(with->pitch) * with->h), 0);
}

TEST(DamagedPages, AnIndexThatLacksAPictureIsNamedInTheError) {
    const ScratchAssets assets;
    assets.replace("index.txt", assets.bytes_of("index.txt").substr(0, 200));
    try {
        OffscreenDisplay display(540, 960, assets.folder.path);
        ADD_FAILURE() << "a picture went unmissed";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find((assets.atlas / "index.txt").string()), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace td
