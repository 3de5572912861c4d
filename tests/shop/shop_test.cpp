/*
 * Plays the shop from the outside: a test opens one, taps its buttons, lets frames pass, and then
 * looks at the gold, the hero, the save or the draw list. The purse is set after the boss's coins
 * have come in, so gold can be compared exactly. Kept offers lie in the run's g_shop_save and
 * outlive the shop object, which is how one shop hands them to a later one. Checks of what is
 * drawn read the latest frame, so a tick has to come between a change and the look at it.
 */
#include <gmock/gmock.h>

#include "assets/pictures.h"
#include "assets/sounds.h"
#include "combat/bullets/enemy_bullet.h"
#include "frame/dialog.h"
#include "frame/palette.h"
#include "harness/drawn.h"
#include "harness/lettering.h"
#include "hub/collection.h"
#include "hub/screens/bag.h"
#include "hub/screens/gun_card.h"
#include "online/ads.h"
#include "run/run_end.h"
#include "shop/customer.h"
#include "shop/event_wheel.h"
#include "shop/purchase.h"
#include "shop/shop_state.h"

namespace td {
namespace {

using testing::AllOf, testing::Ge, testing::Le;
using Shop = Customer;
// A fixed point on the screen and not a button of the shop, so button_at is not asked for it.
constexpr Vec2 swap_button{670, 1230};

// The renderer gets ready what a zoom will show while it says where it heads, and looks ahead each frame it does: once
// the view has come to rest, in the shop or back out of it, it says nothing.
TEST_F(Shop, TheViewSaysWhereItHeadsOnlyWhileItZooms) {
    beat_boss(*this, 5);
    // Clears away the wheel that follows the boss, so that the shop can be created directly with a
    // known type.
    destroy_all<sys_event>();
    create<sys_choose>({}, store_plain);
    ASSERT_TRUE(tick_until([] { return view().heading.has_value(); })) << "zooming in";
    ASSERT_TRUE(tick_until([] { return !view().heading; }));
    const Box close_up = view().box();
    EXPECT_LT(close_up.height(), screen_height);
    // Another 60 frames without a change show that the view had really come to rest when the
    // heading went silent.
    tick(60);
    EXPECT_EQ(view().box(), close_up);
    EXPECT_FALSE(view().heading.has_value()) << "at rest in the shop";

    click(*this, btn_leave);
    ASSERT_TRUE(tick_until([] { return view().heading.has_value(); })) << "zooming out";
    tick_until_no<sys_choose>();
    ASSERT_TRUE(tick_until([] { return view().box() == screen_box; }));
    // The frame in which the view arrives may still name a heading; the one after it may not.
    tick();
    EXPECT_FALSE(view().heading.has_value()) << "back at rest";
}

TEST_F(Shop, AnOfferIsSoldOnceAndOnlyForItsPrice) {
    enter(9);
    // Draws until life comes up, so that amount and price are those of a real draw on this floor.
    // At 10 it is one coin dearer than the purse of 9.
    Offer first_life;
    while (first_life.type != offer_hp) first_life = draw_offer(store_plain, 0);
    EXPECT_EQ(first_life.sp, 2) << "on floor 5";
    EXPECT_EQ(first_life.cost, 10);
    shop().stock(0, first_life);
    const double life = get_v2s(slot_hp);
    click(*this, btn_new);
    EXPECT_EQ(gold(), 9);

    set_v2s(slot_gold, 20);
    // The purse of 20 would pay for the offer twice, so the 10 left over show that the second tap
    // bought nothing. Keeping the sold offer must fail as well, which leaves the kept slot empty
    // for the last tap.
    for (const int button : {btn_new, btn_new, btn_keep, btn_kept}) click(*this, button);
    EXPECT_EQ(get_v2s(slot_hp), life + 2);
    EXPECT_EQ(gold(), 10);
    EXPECT_EQ(hero().shop[tally_gold_on_offers], 10);
    EXPECT_EQ(kept_offer(0).type, offer_none);

    set_v2s(slot_gold, 100);
    stock(1, offer_ammo, 10);
    click(*this, btn_new + 1);
    EXPECT_EQ(gold(), 100) << "the starting gun takes no ammunition";
}

TEST_F(Shop, RefreshesDoubleInPriceAndLeaveClosedOffersClosed) {
    enter(100);
    // Keeping an offer closes its column. The refreshes that follow must fill the other two
    // without opening this one again.
    click(*this, btn_keep);
    for (const int price : {1, 2, 4, 8}) {
        const double before = gold();
        click(*this, btn_refresh);
        EXPECT_EQ(before - gold(), price);
    }
    EXPECT_TRUE(shop().closed(0));
    tick();
    EXPECT_EQ(drawn(Pic::padlock).size(), 1U) << "the kept offer's box stays locked";

    // The four refreshes cost 1 + 2 + 4 + 8 = 15, which leaves 85. With all three columns closed
    // the fifth takes nothing. The plus turns the enumerator into an int, so that the list has a
    // single element type.
    for (const int button : {btn_keep + 1, btn_keep + 2, +btn_refresh}) click(*this, button);
    EXPECT_EQ(gold(), 85) << "nothing is left to refresh";
    leave_shop(*this);
    // The doubling lasts for one shop only: the next one starts at 1 again.
    enter(0, store_plain, 10);
    EXPECT_EQ(get_v2s(slot_regold), 1);
}

TEST_F(Shop, KeptOffersLastIntoLaterShopsAndAcrossAContinue) {
    enter(0);
    stock(0, offer_hp, 12);
    // The thrown gun goes into the middle column, which is why the buttons for it below are all
    // the first of their row plus 1.
    shop().s_choose_offgun(gun::blizzard);
    click(*this, btn_keep);
    click(*this, btn_keep + 1);
    leave_shop(*this);

    // Starts the game anew and accepts the box that comes up, so the kept offers have to come back
    // from what was saved.
    launch();
    skip_splash();
    close_boxes();
    answer_box(box_yes);
    await_fight();
    enter(20, store_black, 10);
    EXPECT_FALSE(shop().can_keep(0));
    EXPECT_EQ(shop().offer(btn_kept).cost, 40);
    click(*this, btn_kept + 1);
    EXPECT_EQ(game().g_gunid, gun::blizzard);
    EXPECT_EQ(gold(), 0) << "it keeps the thrown gun's price, without the black market's markup";

    leave_shop(*this);
    enter(0, store_lucky, 15);
    // Kept life takes its price from the shop that shows it: the same offer cost 40 in the black
    // market and costs 7 here. The gun was bought there, so its slot is empty now.
    EXPECT_EQ(shop().offer(btn_kept).cost, 7);
    EXPECT_EQ(shop().offer(btn_kept + 1).type, offer_none);
}

// The level is looked up when a shop shows the kept gun, and not frozen when it is kept: it reads
// 2 at first and 7 in the next shop.
TEST_F(Shop, AKeptGunShowsTheLevelThatTheCollectionHasNow) {
    s_set_db_gun(gun::blizzard, 2);
    enter(0);
    shop().s_choose_offgun(gun::blizzard);
    EXPECT_EQ(shop().offer(btn_new + 1).level, 2);
    click(*this, btn_keep + 1);
    leave_shop(*this);

    s_set_db_gun(gun::blizzard, 7);  // Trained in the theatre before the run went on.
    enter(0, store_plain, 10);
    EXPECT_EQ(shop().offer(btn_kept + 1).level, 7);
}

TEST_F(Shop, ANewRunForgetsTheKeptOffersAndTheLevelsBoughtUp) {
    enter(0);
    shop().s_choose_offgun(gun::blizzard);
    click(*this, btn_keep + 1);
    set_purchase_level(Gear::guns, tier_s);
    // Copied after the offer is kept and the level is raised, as the reset must leave entries 20
    // to 25 exactly as they are at this point while it sets the first 18 to -1.
    const auto before = game().g_shop_save;
    leave_shop(*this);

    s_game_re();
    EXPECT_EQ(kept_offer(1).type, offer_none);
    EXPECT_EQ(purchase_level(Gear::guns), tier_c);
    for (int entry = 0; entry < 18; ++entry) EXPECT_EQ(game().g_shop_save[entry], -1) << entry;
    for (int entry = 20; entry < 26; ++entry) {
        EXPECT_EQ(game().g_shop_save[entry], before[entry]) << "the gear level of column " << entry - 20 << " stays";
    }
}

TEST_F(Shop, BuyingOrReplacingAKeptOfferLeavesTheSavedNumbersThatNothingReads) {
    // The save holds its numbers by field and then by column, so neighbouring entries belong to
    // different columns. Adding 1 to the start of a field gives the middle one.
    const auto middle_column = [] {
        const auto& saved = game().g_shop_save;
        return std::array{saved[1], saved[4], saved[10], saved[21]};  // kind, value, price, gear level
    };
    s_set_db_gun(gun::blizzard, 30);
    enter(100);
    shop().s_choose_offgun(gun::blizzard);
    click(*this, btn_keep + 1);
    const double price = middle_column()[2];
    click(*this, btn_kept + 1);
    // Buying resets the kind to -1 and the value to 0 but leaves the old price standing. The gear
    // level is -1 although the collection has the gun at 30.
    EXPECT_EQ(middle_column(), (std::array{-1.0, 0.0, price, -1.0}));

    leave_shop(*this);
    enter(100, store_plain, 10);
    shop().s_choose_offgun(gun::blizzard);
    click(*this, btn_keep + 1);
    const double level = middle_column()[3];
    EXPECT_THAT(level, AllOf(Ge(0), Le(2))) << "an arcade run's level for floor 10, not the collection's";
    leave_shop(*this);
    enter(100, store_plain, 15);
    stock(1, offer_hp, 12);
    // Keeping life over the kept gun overwrites kind, value and price, here 12 life for 40. The
    // gear level is not written, so the gun's number stays behind.
    click(*this, btn_keep + 1);
    EXPECT_EQ(middle_column(), (std::array{double{offer_hp}, 12.0, 40.0, level})) << "life has no level to save";
}

TEST_F(Shop, NonsenseInASavedRunIsNotOffered) {
    // The last value lies far outside the range of an int, and converting such a double is
    // undefined in C++, so a saved number has to be checked before it is cast to a kind.
    for (const double nonsense : {0.0, 6.0, 99.0, -7.0, 1e300}) {
        game().g_shop_save.fill(nonsense);
        enter(0, store_black);
        EXPECT_EQ(shop().offer(btn_kept).type, offer_none) << nonsense;
        leave_shop(*this);
    }
}

TEST_F(Shop, TheChestGivesItsThreeOffersAwayAndNothingElse) {
    // Something is kept beforehand, so that the missing kept buttons are the chest's doing and not
    // due to an empty slot. The purse is empty as well, so the taps below can succeed only if the
    // offers are free.
    set_kept_offer(0, make_offer(store_plain, offer_hp, 2));
    enter(0, store_chest);
    for (int column = 0; column < shop_columns; ++column) {
        EXPECT_FALSE(shop().has_button(btn_kept + column) || shop().can_keep(column) || shop().can_refresh());
        click(*this, column);
        EXPECT_TRUE(shop().closed(column));
    }
    EXPECT_EQ(hero().shop[tally_gold_on_offers], 0);
}

TEST_F(Shop, EveryBoxTicksAwayAsTheShopCloses) {
    for (const ShopType type : {store_plain, store_chest}) {
        enter(0, type, type == store_chest ? 10 : 5);
        // Forgets the sounds of opening, so that only those of closing are counted. The pitch then
        // tells these ticks from other uses of the same sound. Six are three new offers and three
        // kept ones.
        fake.mixer.played.clear();
        leave_shop(*this);
        const auto ticks = std::ranges::count_if(fake.mixer.played, [](const FakeMixer::Played& played) {
            return played.sound == Sound::ui_pop && played.pitch == 1.2;
        });
        EXPECT_EQ(ticks, 6) << "also for the boxes that the chest has not got";
    }
}

TEST_F(Shop, HoldingGearOpensItsCardAndBuysNothing) {
    enter(100);
    stock(0, offer_gun, gun::rifle);
    stock(1, offer_hp, 2);
    // Looks up the button at the time of the press, stays on it for 60 frames and lets go in
    // place.
    const auto hold = [&](int button) { press(shop().button_at(button)), tick(60), release(); };
    hold(0);
    ASSERT_TRUE(exists<ui_guninfo>());
    // The tap lands where the life offer lies under the card. It may close the card but must not
    // reach the offer.
    click(*this, btn_new + 1);
    ASSERT_TRUE(tick_until_no<ui_guninfo>());
    EXPECT_EQ(gold(), 100) << "the tap only closed the card";

    // Life has no card to open, so letting go after a long press still buys it, for 10.
    hold(1);
    EXPECT_EQ(gold(), 90);
}

TEST_F(Shop, WhatLiesOverTheBoardTakesTheTapButTheGunsStillSwap) {
    enter(100);
    tap(swap_button);
    EXPECT_EQ(hero().gun_no, 1);

    // The first two taps close the list without refreshing or opening it again. The third closes
    // it and also swaps, which takes the gun from 1 back to 0. A tap that leaked through to
    // refresh would show in the gold at the end.
    for (const Vec2 at : {shop().button_at(btn_refresh), shop().button_at(btn_boss_line), swap_button}) {
        click(*this, btn_boss_line);
        ASSERT_TRUE(shop().bossline);
        tap(at);
        EXPECT_FALSE(shop().bossline);
    }
    EXPECT_EQ(hero().gun_no, 0) << "the veil over the board hides nothing from the swap button";
    // Unlike the veil, an open gun card does swallow the tap on the swap button, so the gun stays
    // at 0.
    open_gun_card(gun::rifle);
    tick(60);
    tap(swap_button);
    tick_until_no<ui_guninfo>();
    EXPECT_EQ(hero().gun_no, 0);
    EXPECT_EQ(gold(), 100);

    // Back closes one layer at a time: the first press takes away the bag and leaves the list of
    // bosses up, the second closes the shop and does not pause the game.
    click(*this, btn_boss_line);
    click(*this, btn_bag);
    tick(40);
    press_back();
    ASSERT_TRUE(tick_until_no<ui_bag>());
    EXPECT_TRUE(shop().pp == sys_choose::open && shop().bossline);
    press_back();
    EXPECT_EQ(shop().pp, sys_choose::closing);
    EXPECT_FALSE(game().GAME_STOP);
}

TEST_F(Shop, TheComingBossesShowBehindAVeilUntilTheNextTap) {
    enter(100);
    click(*this, btn_boss_line);
    tick(20);
    EXPECT_TRUE(shows("点击任意位置返回"));
    EXPECT_TRUE(shows("杀敌数:" + number_text(current_floor())));
    auto veils = drawn<DrawList::RoundBox>();
    // Other rounded boxes are drawn in the same frame, so only those in the veil's colour and as
    // wide as the screen are left. Its alpha is 0.85 * 255 = 216.75, hence the tolerance of 1.
    std::erase_if(veils, [](const DrawList::RoundBox& box) {
        return box.paint.colour != colours::near_black || box.rect.right - box.rect.left < screen_width;
    });
    ASSERT_EQ(veils.size(), 1U);
    EXPECT_NEAR(veils[0].paint.alpha, 0.85 * 255, 1);

    tap(screen_centre);
    tick(20);
    EXPECT_FALSE(shows("点击任意位置返回"));
}

TEST_F(Shop, FreeGoldThatActsOverTheComingBossesIsDrawnOverTheirVeil) {
    enter(0, store_plain, 105);
    shop().ad_show = true;
    click(*this, btn_boss_line);
    tick(20);
    const auto& commands = world().draw_list().commands;
    // Gives the position of the first matching command. Later commands are painted over earlier
    // ones, so a greater position means further to the front. Without a match it gives the number
    // of commands, which is why the veil's position is first checked to lie below that.
    const auto first = [&](auto is_it) { return std::ranges::find_if(commands, is_it) - commands.begin(); };
    const auto veil = first([](const DrawList::Command& command) {
        const auto* box = std::get_if<DrawList::RoundBox>(&command);
        return box != nullptr && box->paint.colour == colours::near_black && box->rect.right >= screen_width;
    });
    const auto button = first([](const DrawList::Command& command) {
        const auto* sprite = std::get_if<DrawList::Sprite>(&command);
        return sprite != nullptr && sprite->picture == Pic::btn_free_gold;
    });
    ASSERT_LT(veil, std::ssize(commands));
    EXPECT_GT(button, veil) << "a tap on it must not open the offer unseen";
    click(*this, btn_free_gold);
    EXPECT_TRUE(exists<ui_info>());
}

TEST_F(Shop, AnEmptyKeptSlotIsAWholeBoxAndTheRefreshPriceComesWithItsButton) {
    enter(0);
    // The shop from enter already takes input, so a new one is made to catch the board while it
    // fades in. Setting pp to open skips the wait for the hero. The refresh price is set
    // afterwards to a number that is easy to find among the texts.
    destroy_all<sys_choose>();
    create<sys_choose>().pp = sys_choose::open;
    set_v2s(slot_regold, 97);
    tick(8);
    ASSERT_FALSE(shop().takes_input());
    EXPECT_TRUE(shows("97")) << "while the board fades in";

    tick_until([] { return shop().takes_input(); });
    tick();
    const auto empty = drawn(Pic::offer_empty);
    ASSERT_EQ(empty.size(), 3U);
    for (const DrawList::Sprite& slot : empty) EXPECT_EQ(slot.paint.alpha, 255);
}

TEST_F(Shop, AStrayBulletLeavesTheShopOpenToTaps) {
    enter(100);
    stock(2, offer_hp, 2);
    // The bullet starts 100 to the right of the hero and flies back at him, so he is dodging when
    // the tap arrives. The tap must count all the same.
    fire_bu_e(hero().body_point() + Vec2{100, 0}, 180);
    click(*this, btn_new + 2);
    EXPECT_TRUE(hero().dodging());
    EXPECT_EQ(gold(), 100 - shop().offer(2).cost);
}

TEST_F(Shop, AnAdvertisementPaysItsGoldOnce) {
    enter(0, store_plain, 105);
    shop().ad_show = true;
    click(*this, btn_free_gold);
    answer_box(box_ok);
    EXPECT_THAT(fake.ads.shown, testing::Contains(testing::Pair("免费金币", ad_free_gold)));
    // Stands in for the platform's answer. The gold comes with this reply on the next frame and
    // not with the tap that asked for the advertisement.
    fake.ads.pending.push_back({"AD", "1"});
    tick();
    EXPECT_EQ(gold(), 100);
    close_boxes();
    click(*this, btn_free_gold);
    EXPECT_FALSE(exists<ui_info>());
}

TEST_F(Shop, ABreakComesEveryTenFloorsUnlessGoldIsOnOffer) {
    for (int floor = 5; floor <= 95; floor += 5) {
        set_v2s(slot_floor, floor);
        fake.ads.shown.clear();
        // Whether gold is on offer is read from the shop itself, as it decides if a break may
        // come. Without it floors 35, 45 and so on up to 95 show one, while 25 is too early and 40
        // is not a floor that ends in 5.
        const bool gold_on_offer = create<sys_choose>().ad_show;
        EXPECT_EQ(fake.ads.shown.size(), floor >= 35 && floor % 10 == 5 && !gold_on_offer) << floor;
        destroy_all<sys_choose>();
    }
}

TEST_F(Shop, EveryCaptionFitsItsColumnInLettersThatCanBeRead) {
    enter(0);
    const auto check = [&](OfferKind kind, int value) {
        stock(0, kind, value);
        tick();
        // A text command holds only an offset and a length into this shared buffer, so the buffer
        // must be the one of the frame that was just drawn.
        const std::string_view characters = world().draw_list().characters;
        const auto as_drawn = [&](const DrawList::Text& text) { return characters.substr(text.first, text.length); };
        const auto texts = drawn<DrawList::Text>();
        // The drawn caption may be broken into lines, so the breaks are taken out before it is
        // compared with the offer's own.
        const auto caption = std::ranges::find_if(texts, [&](const DrawList::Text& text) {
            return replace_all(std::string(as_drawn(text)), "\n", "") == shop().offer(0).caption();
        });
        ASSERT_NE(caption, texts.end()) << kind << " " << value;

        const std::string_view lines = as_drawn(*caption);
        EXPECT_LE(text_width(caption->font, lines) * caption->scale.x, 200) << lines;
        EXPECT_LE(line_count(lines) * caption->spacing * caption->scale.y, 71) << lines;
        EXPECT_GE(font_size(caption->font).em * caption->scale.y, 18) << lines;
    };
    for (int id = 2; id <= gun_count; ++id) check(offer_gun, id);
    for (int id = 1; id <= outfit_count; ++id) check(offer_outfit, id), check(offer_outfit, id + head_piece);
    for (int id = 1; id <= item::block_essence; ++id) check(offer_item, id);
}

TEST_F(Shop, TheLevelsAndTheAttackAreColouredByTier) {
    enter(0);
    // Matches by the beginning, since the value follows in the same text. If nothing matches, the
    // empty result differs from any colour, and the comparison fails instead of reading a text
    // that is not there.
    const auto colour_of = [](std::string_view beginning) -> std::optional<Colour> {
        const DrawList& list = world().draw_list();
        for (const DrawList::Text& text : drawn<DrawList::Text>()) {
            if (list.characters.substr(text.first, text.length).starts_with(beginning)) return text.paint.colour;
        }
        return std::nullopt;
    };
    for (const auto& [attack, colour] : {std::pair{99.0, colours::white},
                                         {100.0, col_green},
                                         {250.0, col_blue},
                                         {499.0, col_gold},
                                         {650.0, col_red}}) {
        set_v2s(slot_atk, attack);
        tick();
        EXPECT_EQ(colour_of("当前攻击力:"), colour) << attack;
    }
    set_purchase_level(Gear::guns, tier_x);
    set_purchase_level(Gear::outfits, tier_c);
    tick();
    EXPECT_EQ(colour_of("枪支购买等级:X"), col_red);
    EXPECT_EQ(colour_of("装备购买等级:C"), col_green);
}

TEST_F(Shop, WhatTheHeroWearsReadsWellBesideItForEveryOutfit) {
    constexpr double corner_bottom = 250;
    enter(0);
    const auto check = [&](int head, int body) {
        // The shop is built anew for each pair of clothes, and the wait lets it finish fading in
        // before the letters are measured.
        destroy_all<sys_choose>();
        wear(head, body);
        create<sys_choose>().pp = sys_choose::open;
        tick_until([] { return shop().takes_input(); });
        tick(10);

        std::vector<Lettering> corner = lettering_in(world().draw_list());
        // Keeps only the texts that end within the top 250 of the screen, where the hero's clothes
        // are described. The count that follows makes sure that the corner was not simply empty.
        std::erase_if(corner, [](const Lettering& text) { return text.on_screen.bottom > corner_bottom; });
        ASSERT_GE(corner.size(), 5U) << head << " " << body;
        for (const Lettering& text : corner) {
            EXPECT_GE(text.size, 17.5) << text.text;
            EXPECT_TRUE(text.on_screen.left >= 0 && text.on_screen.right <= screen_width) << text.text;
        }
    };
    for (int outfit = 1; outfit <= outfit_count; ++outfit) {
        check(outfit, outfit);
        // Pairs each head with the body of the next outfit: 1 goes with 2, and the last wraps
        // round to 1.
        check(outfit, outfit % outfit_count + 1);
    }
}

}  // namespace
}  // namespace td
