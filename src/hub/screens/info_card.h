#pragma once

#include "runtime/instance.h"

namespace td {

/// The card that shows an outfit, a boss or a treasure on a turning stage.
class ui_3dinfo final : public Instance {
public:
    enum class Kind { outfit, boss, item };

    ui_3dinfo(Kind shown, int id) : kind(shown), type(id) {}

    const Kind kind;
    const int type;  ///< The id of what is shown.
};

// Each opens its card over everything, without a sound.

ui_3dinfo& open_outfit_card(int outfit);
ui_3dinfo& open_boss_card(int boss);
ui_3dinfo& open_item_card(int item);

}  // namespace td
