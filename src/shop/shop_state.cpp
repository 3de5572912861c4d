#include "shop/shop_state.h"

#include <algorithm>

#include "frame/game.h"
#include "hub/collection.h"

namespace td {
namespace {

/// Where each row of entries begins: one entry to a column, or to a kind of gear.
enum Row : int { row_kinds = 0, row_values = 3, row_prices = 9, row_purchase_levels = 18, row_gear_levels = 20 };

double& entry(Row row, int index) { return game().g_shop_save[row + index]; }

}  // namespace

Offer kept_offer(int column) {
    const Offer offer{.type = static_cast<OfferKind>(whole(entry(row_kinds, column))),
                      .sp = whole(entry(row_values, column)),
                      .cost = std::max(whole(entry(row_prices, column)), 0),
                      .level = std::clamp(whole(entry(row_gear_levels, column)), 0, top_collection_level)};
    return offer.valid() ? offer : Offer{};
}

void set_kept_offer(int column, const Offer& offer) {
    entry(row_kinds, column) = offer.type;
    entry(row_values, column) = offer.sp;
    entry(row_prices, column) = offer.cost;
    // Only gear has a level. Anything else leaves the column's last one, which means nothing without a gun or outfit.
    if (offer.is_gear()) entry(row_gear_levels, column) = offer.level;
}

void clear_kept_offer(int column) {
    // The price that it was kept at stays behind: without a kind, nothing reads it.
    entry(row_kinds, column) = offer_none;
    entry(row_values, column) = 0;
    entry(row_gear_levels, column) = -1;
}

Tier purchase_level(Gear gear) {
    const int level = whole(entry(row_purchase_levels, static_cast<int>(gear)));
    return static_cast<Tier>(std::clamp<int>(level, tier_c, tier_x));
}

void set_purchase_level(Gear gear, int level) { entry(row_purchase_levels, static_cast<int>(gear)) = level; }

void reset_shop_state() {
    // The gear levels of kept offers stay: without their kinds they stand for nothing.
    std::fill(&entry(row_kinds, 0), &entry(row_gear_levels, 0), -1);
    set_purchase_level(Gear::guns, tier_c);
    set_purchase_level(Gear::outfits, tier_c);
}

}  // namespace td
