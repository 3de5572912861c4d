#pragma once

#include "runtime/instance.h"

namespace td {

/// The browser over every gun, boss, outfit and treasure.
class sys_dic final : public Instance {
public:
    enum class Tab { guns, bosses, outfits, items };

    explicit sys_dic(Tab first) : type(first) {}

    Tab type;
};

sys_dic& open_dictionary(sys_dic::Tab tab);

}  // namespace td
