#pragma once

#include <gtest/gtest.h>

#include "harness/shopping.h"
#include "shop/draws.h"

namespace td {

/// A test inside a run that is past the tutorial.
struct Customer : testing::Test, Duel {
    using enum sys_choose::Button;

    Customer() { start_run(); }

    static double gold() { return get_v2s(slot_gold); }

    /// Opens a shop, lets the boss's coins come in, and puts exactly `purse` into the purse.
    void enter(double purse, ShopType type = store_plain, int floor = 5) {
        visit_shop(*this, type, floor);
        tick(240);
        set_v2s(slot_gold, purse);
    }

    static void stock(int column, OfferKind kind, int value) {
        shop().stock(column, make_offer(shop().shop_type, kind, value));
    }
};

}  // namespace td
