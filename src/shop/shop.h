#pragma once

#include <array>

#include "frame/buttons.h"
#include "frame/passage.h"
#include "runtime/instance.h"
#include "shop/shop_state.h"

namespace td {

class player;

/// The shop between floors, seen through a view zoomed in on the hero. Its board has three columns, each with a new
/// offer, a button that keeps it for a later shop, and what was kept before. The run stands still while it is open.
/// What it sells comes from draws.h, what buying does is in purchase.h, and it is drawn in shop_drawing.cpp.
class sys_choose final : public Instance {
public:
    enum Phase : int { waiting = -1, open = 0, closing = 9 };

    /// The first three each begin a row: add the column. The buttons of offers double as the numbers of their slots.
    enum Button : int {
        btn_new = 0,
        btn_kept = btn_new + shop_columns,
        btn_keep = btn_kept + shop_columns,
        btn_leave = btn_keep + shop_columns,
        btn_refresh,
        btn_boss_line,
        btn_bag,
        btn_free_gold,
    };
    static constexpr int slot_count = btn_keep;

    explicit sys_choose(ShopType type = store_plain) : shop_type(type) {}

    const ShopType shop_type;
    Phase pp = waiting;      ///< It waits until the climbing hero draws near.
    bool view_isok = false;  ///< The view has arrived at the hero.
    int pdir = 0;           ///< 1 if the hero stood right of the middle, which puts the coming-boss button on the left.
    bool bossline = false;  ///< The coming bosses are shown over the board.
    bool ad_show = false;   ///< Gold is on offer for watching an advertisement.

    const Offer& offer(int slot) const { return slots_[slot].offer; }
    /// Whether a slot's offer has been sold or moved to the kept row. It stays so through a refresh.
    bool closed(int slot) const { return slots_[slot].closed; }
    bool can_buy(int slot) const;
    bool can_keep(int column) const { return has_button(btn_keep + column) && !closed(btn_new + column); }
    bool can_refresh() const;

    /// The chest and the black market lack some.
    bool has_button(int button) const { return buttons_.is_on(button); }
    /// On the design screen.
    Vec2 button_at(int button) const { return buttons_.at(button); }

    /// Whether taps belong to the shop and what it has opened, rather than to the hero's controls.
    bool has_the_pointer() const;
    bool takes_input() const;

    /// Puts an offer into a slot.
    void stock(int slot, const Offer& offer);
    /// Offers the gun that the boss threw away in the middle, if it is one that can be sold.
    void s_choose_offgun(int offgun);
    /// Pays the gold that the shop offered for an advertisement, and takes the offer away.
    void grant_ad_gold();

    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;
    /// Says what the first frames of a shop about to open draw: its board, as it begins to grow in.
    static void expect_board(Canvas& canvas, ShopType type);

private:
    struct Slot {
        Offer offer;
        Passage caption;  ///< Laid out round the middle of the slot's box.
        bool closed = false;
    };

    static constexpr int hold_ticks = 20;  ///< A press this long opens an offer's card.
    static constexpr int ticks_between_boxes = 6;
    static constexpr double fade_step = 0.05;  ///< The opacity that the board gains each tick, and its size.

    void lay_out();
    void plan_advertisements();
    void shop_roll_offers();
    void shop_kept_update();
    bool sold_out() const;
    bool is_shown() const { return pp == open && at_least(alpha, 1); }

    void unfold(player& hero);
    void welcome(player& hero);
    void fold_away();

    void listen(player& hero);
    void hold();
    void shop_press(player& hero, int button);
    void buy(player& hero, int slot);
    void keep(int column);
    void refresh(player& hero);
    void offer_free_gold() const;
    void shop_refuse(int button) const;

    // shop_drawing.cpp
    static Passage set_caption(const Offer& offer);
    void shop_wear_texts(const player& hero);
    double box_scale(int slot) const;
    void draw_board(Canvas& canvas) const;
    void expect_what_pops_in(Canvas& canvas) const;
    bool offers_free_gold() const;
    void draw_slot(Canvas& canvas, int slot) const;
    void draw_keep_button(Canvas& canvas, int column) const;
    void draw_title(Canvas& canvas) const;
    void draw_buttons(Canvas& canvas) const;
    void draw_worn_outfit(Canvas& canvas) const;
    void draw_levels(Canvas& canvas) const;
    void draw_hold_bar(Canvas& canvas) const;
    void draw_coming_bosses(Canvas& canvas) const;
    void draw_free_gold(Canvas& canvas) const;

    std::array<Slot, slot_count> slots_;
    std::array<Passage, 4> worn_;  ///< What the head, the body and the set do; the set's over a shadow.
    Buttons buttons_;

    int retime = 0;          ///< Refreshes so far.
    int ad_gold = 0;         ///< What the advertisement pays.
    int info_n = 0;          ///< Ticks for which an offer has been held.
    bool guide_ini = false;  ///< It has been fully shown.

    int anit = 0;      ///< Ticks of closing.
    double atime = 0;  ///< Drives the bobbing.
    double lamp_time = 0;
    double bossline_alpha = 0;
};

/// What sets one kind of shop apart, beside its offers.
struct ShopStyle {
    int name;  ///< In `txt_shop`.
    Colour colour;
    int first_refresh_price;
};
const ShopStyle& style_of(ShopType type);

}  // namespace td
